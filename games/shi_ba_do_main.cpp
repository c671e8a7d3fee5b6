#include "games/shi_ba_do_main.h"

TShiBaDoMain* ShiBaDoMain = nullptr;
