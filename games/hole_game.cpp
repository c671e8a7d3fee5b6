#include "games/hole_game.h"

THx_HoleGame* Hx_HoleGame = nullptr;
