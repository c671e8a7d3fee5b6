/*
 * Defines a global THuman pointer, null until other code assigns it.
 */
#include "world/human.h"

THuman* InfoHuman = nullptr;
