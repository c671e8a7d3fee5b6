/*
 * Defines the global map pointer, null until a map is assigned.
 */
#include "world/map.h"

TMap* Map = nullptr;
