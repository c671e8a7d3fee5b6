#include "games/lotto_manager.h"

#include <algorithm>

#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"

TLottoManager* LottoManager = nullptr;

void TLottoManager::MouseMove(TShiftState, int32_t x, int32_t y) {
  const int32_t right = LottoBoardLeft + 10 * LottoCell - 1,
                bottom = LottoBoardTop + 5 * LottoCell - 1;
  if (x < LottoBoardLeft || x > right || y < LottoBoardTop || y > bottom) {
    HoverColumn = HoverRow = 0;
    return;
  }
  HoverRow = (y - LottoBoardTop) / LottoCell + 1;
  HoverColumn = (x - LottoBoardLeft) / LottoCell + 1;
}

void TLottoManager::MouseDown(TMouseButton button, TShiftState, int32_t, int32_t) {
  if (button != mbLeft) return;
  ToggleNumber((HoverRow - 1) * 10 + HoverColumn);
}

void TLottoManager::ToggleNumber(int32_t n) {
  if (n < 1 || n > 42) return;
  if (auto slot = std::find(Numbers.begin(), Numbers.end(), uint8_t(n)); slot != Numbers.end()) {
    *slot = 0;
    --ChosenCount;
    return;
  }
  const auto empty = std::find(Numbers.begin(), Numbers.end(), uint8_t(0));
  if (ChosenCount + 1 > int32_t(Numbers.size()) || empty == Numbers.end()) {
    PanelMessage(cp874("ท่านเลือกหมายเลขมากเกินไปแล้ว!"), 1200);
    return;
  }
  *empty = uint8_t(n);
  ++ChosenCount;
}
