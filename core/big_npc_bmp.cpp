#include "core/big_npc_bmp.h"

TLv_BigNpcBmp* Lv_BigNpcBmp = nullptr;
