/*
 * Defines the global window pointer, which starts out as null.
 */
#include "core/twinkle.h"

TVu_Twinkle* Vu_Twinkle = nullptr;
