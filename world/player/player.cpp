#include "world/player/player.h"

TPlayer* Player = nullptr;
