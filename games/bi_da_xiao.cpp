#include "games/bi_da_xiao.h"

TOy_BiDaXiao* Oy_BiDaXiao = nullptr;
