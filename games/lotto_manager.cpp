#include "games/lotto_manager.h"

TLottoManager* LottoManager = nullptr;
