#include "games/bi_da_xiao_help.h"

TOy_BiDaXiaoHelp* Oy_BiDaXiaoHelp = nullptr;
