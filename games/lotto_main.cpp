#include "games/lotto_main.h"

TLottoMain* LottoMain = nullptr;
