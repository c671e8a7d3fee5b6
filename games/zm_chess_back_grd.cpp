#include "games/zm_chess_back_grd.h"

TOy_ZMChessBackGrd* Oy_ZMChessBackGrd = nullptr;
