#include "games/zm_chess_main.h"

TOy_ZMChessMain* Oy_ZMChessMain = nullptr;
