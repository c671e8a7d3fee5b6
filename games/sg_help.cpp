/*
 * Defines the rules window's global pointer, null until it is assigned.
 */
#include "games/sg_help.h"

TOy_SGHelp* Oy_SGHelp = nullptr;
