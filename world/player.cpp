/*
 * Defines the shared pointer to the local player, initially null.
 */
#include "world/player.h"

TPlayer* Player = nullptr;
