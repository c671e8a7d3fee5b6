#include "games/shi_ba_dou_help.h"

TNz_ShiBaDouHelp* Nz_ShiBaDouHelp = nullptr;
