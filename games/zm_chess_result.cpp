#include "games/zm_chess_result.h"

TOy_ZMChessResult* Oy_ZMChessResult = nullptr;
