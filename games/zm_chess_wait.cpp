#include "games/zm_chess_wait.h"

TOy_ZMChessWait* Oy_ZMChessWait = nullptr;
