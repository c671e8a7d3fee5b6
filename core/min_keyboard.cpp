/*
 * Holds the keyboard window's global pointer, null until it is assigned.
 */
#include "core/min_keyboard.h"

TPx_MinKeyboard* Px_MinKeyboard = nullptr;
