#include "games/back_ground.h"

TOy_BackGround* Oy_BackGround = nullptr;
