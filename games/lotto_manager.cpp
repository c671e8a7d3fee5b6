// The lotto betting screen: the board takes the mouse through the mini-game manager, the buttons
// of LottoMain act on the choice, and the whole screen is drawn each frame from the choice and
// what the server listed.
#include "games/lotto_manager.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "games/lotto_main.h"
#include "games/sport_manage.h"
#include "media/light.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

TLottoManager* LottoManager = nullptr;

TLottoManager::TLottoManager() {
  // The buttons live as long as this object: shown here and hidden in the destructor. LottoMain
  // must exist by now, as nothing here shows it later.
  if (LottoMain) LottoMain->Show();
  BlinkStamp = Now();
  TableIndex = SportPicture("LTable01", PackKindBitmap);
  BallIndex = LottoBallPictures();
  for (size_t d = 0; d < DigitIndex.size(); ++d)
    DigitIndex[d] = SportPicture("LNum" + std::to_string(d), PackKindBitmap);
  WordIndex[0] = -1;
  for (size_t w = 1; w < WordIndex.size(); ++w)
    WordIndex[w] = SportPicture("LWord0" + std::to_string(w), PackKindBitmap);
  BackIndex = SportPicture("LOGround01", PackKindJpeg);
}

TLottoManager::~TLottoManager() {
  if (LottoMain) LottoMain->Hide();
}

// The board covers x 120..519 and y 180..379. The point (205, 230) is in column 3, row 2, so on
// number 13, at (5, 10) inside the cell.
void TLottoManager::MouseMove(TShiftState, int32_t x, int32_t y) {
  const int32_t right = LottoBoardLeft + 10 * LottoCell - 1,
                bottom = LottoBoardTop + 5 * LottoCell - 1;
  if (x < LottoBoardLeft || x > right || y < LottoBoardTop || y > bottom) {
    HoverColumn = HoverRow = 0;
    return;
  }
  HoverRow = (y - LottoBoardTop) / LottoCell + 1;
  HoverColumn = (x - LottoBoardLeft) / LottoCell + 1;
  const int32_t left = LottoBoardLeft + (HoverColumn - 1) * LottoCell,
                top = LottoBoardTop + (HoverRow - 1) * LottoCell;
  HoverX = x - left;
  HoverY = y - top;
  // A point on the cell's left or top edge keeps the hover untested.
  if (HoverX <= 0 || HoverY <= 0) return;
  const int32_t n = (HoverRow - 1) * 10 + HoverColumn;
  // Cells 43 to 50 of the last row have no ball. They keep their hover, and ToggleNumber refuses
  // their numbers.
  if (n > LottoBallCount || !PicDB) return;
  const int32_t ball = BallIndex[size_t(n)];
  // The offsets lie within the first 40 rows of the strip, so the plain ball's shape decides even
  // when another row is drawn.
  if (ball != -1 && !PicDB->IsPixelNot(ball, HoverX, HoverY, 0)) HoverColumn = HoverRow = 0;
}

void TLottoManager::MouseDown(TMouseButton button, TShiftState, int32_t, int32_t) {
  if (button != mbLeft) return;
  // With no cell under the mouse this gives -10, which ToggleNumber ignores.
  ToggleNumber((HoverRow - 1) * 10 + HoverColumn);
}

bool TLottoManager::IsChosen(int32_t n) const {
  // The range test comes first because 0 would match an empty slot.
  return n >= 1 && n <= LottoBallCount && std::count(Chosen.begin(), Chosen.end(), uint8_t(n)) > 0;
}

void TLottoManager::ToggleNumber(int32_t n) {
  if (n < 1 || n > LottoBallCount) return;
  // Dropping leaves a gap that the next pick fills: 5, 9, 12 without 9 becomes 5, 0, 12, and
  // picking 30 then gives 5, 30, 12.
  if (auto slot = std::find(Chosen.begin(), Chosen.end(), uint8_t(n)); slot != Chosen.end()) {
    *slot = 0;
    --ChosenCount;
    return;
  }
  const auto empty = std::find(Chosen.begin(), Chosen.end(), uint8_t(0));
  // Both the count and the slots must have room, so the end iterator is never written through.
  if (ChosenCount + 1 > int32_t(Chosen.size()) || empty == Chosen.end()) {
    PanelMessage(cp874("ท่านเลือกหมายเลขมากเกินไปแล้ว!"), 1200);
    return;
  }
  *empty = uint8_t(n);
  ++ChosenCount;
}

void TLottoManager::ClearChosen() {
  Chosen.fill(0);
  ChosenCount = 0;
}

void TLottoManager::PickRandom() {
  ClearChosen();
  for (size_t slot = 0; slot < Chosen.size(); ++slot) {
    uint8_t n = 0;
    // Draws again while the number stands in an earlier slot. Five slots against 42 numbers always
    // leave a free one.
    do n = uint8_t(Random(LottoBallCount) + 1);
    while (std::find(Chosen.begin(), Chosen.begin() + ptrdiff_t(slot), n) !=
           Chosen.begin() + ptrdiff_t(slot));
    Chosen[slot] = n;
  }
  ChosenCount = uint8_t(Chosen.size());
}

void TLottoManager::Bet() {
  const char* refusal = nullptr;
  // The order of the tests decides which message appears when several refusals hold. Money is only
  // compared here, not taken. With 19 bets another may go out, with 20 it may not.
  if (!Player || Player->Money < LottoBetPrice)
    refusal = "เงินทองบนตัวท่านไม่พอแล้ว!";
  else if (PrizeState == 2)
    refusal = "โปรดแลกรางวัลของงวดก่อนแล้วจึงค่อยแทงใหม่";
  else if (BetCount + 1 > int32_t(LottoBetSlots))
    refusal = "ถึงขีดจำกัดแล้ว ซื้อไม่ได้อีกแล้วนะ!";
  else if (ChosenCount != Chosen.size())
    refusal = "หมายเลขยังไม่พอโปรดเลือกเพิ่ม!";
  if (refusal) {
    PanelMessage(cp874(refusal), 1200);
    return;
  }
  PlaceBet();
}

// The bet is listed only when the server sends its record.
void TLottoManager::PlaceBet() {
  // The request carries the chosen numbers, so it must go out before they are cleared.
  if (FConnect) FConnect->Send(61, 1);
  ClearChosen();
}

void TLottoManager::RevBetRecord(const std::string& data) {
  // The prize state is taken only from records that were stored; those past the 20th leave it as
  // it was.
  if (LottoStoreBet(Bets, BetCount, data)) PrizeState = BodyAt(data, 2).U8();
}

void TLottoManager::RevPoolAmount(const std::string& data) {
  PoolAmount = BodyAt(data, 2).I32();
}

void TLottoManager::RevBetResult(const std::string& data) {
  switch (BodyAt(data, 2).U8()) {
    case 1:
      PanelMessage(cp874("ปิดการรับแทงแล้ว โปรดมาอุดหนุนใหม่งวดหน้า!"), 1200);
      break;
    case 2:
      PanelMessage(cp874("การรับแทงล้มเหลว!"), 1200);
      break;
    case 3:
      // The server lists the period's bets again after an accepted one. The slots empty with
      // the count, so that a number picked meanwhile cannot leave a count below its slots.
      ClearChosen();
      // The records listed next fill the slots from the first again. Old ones stay in Bets but are
      // not drawn, as drawing stops at the count.
      BetCount = 0;
      PanelMessage(cp874("การรับแทงสำเร็จ ขอให้ถูกรางวัลใหญ่!"), 1200);
      break;
    default:
      break;
  }
}

void TLottoManager::DrawPool() const {
  // A minus sign would give an index outside the digit table, so a negative amount draws nothing.
  if (PoolAmount < 0) return;
  const std::string digits = std::to_string(PoolAmount);
  const int32_t last = int32_t(digits.size()) - 1;
  for (int32_t i = 0; i <= last; ++i) {
    const int32_t picture = DigitIndex[size_t(digits[size_t(i)] - '0')];
    // The last digit stays at x = 530 and the others go left by 28, so 1205 is drawn at 446, 474,
    // 502 and 530.
    if (picture != -1) PicDB->DrawColorKey(picture, 530 - 28 * (last - i), 38);
  }
}

void TLottoManager::Draw() {
  if (!PicDB) return;
  // Drawn first, because everything after it lies on top.
  if (BackIndex != -1) PicDB->DrawJpeg(BackIndex, 0, 0, 0);
  const int32_t hovered = (HoverRow - 1) * 10 + HoverColumn;
  for (int32_t n = 1; n <= LottoBallCount; ++n) {
    const int32_t c = (n - 1) % 10, r = (n - 1) / 10;
    // A chosen ball keeps row 3 even under the mouse.
    const int32_t row = IsChosen(n) ? 3 : n == hovered ? 2 : 1;
    LottoDrawBall(BallIndex, n, row, LottoBoardLeft + LottoCell * c, LottoBoardTop + LottoCell * r);
  }
  DrawPool();
  if (WordIndex[1] != -1) PicDB->DrawColorKey(WordIndex[1], 90, 36);
  if (MillisecondsSince(BlinkStamp) >= 1000) {
    BlinkStamp = Now();
    // 5 - 2 = 3 and 5 - 3 = 2, so the two words take turns. The stamp restarts from now, so a long
    // pause causes one change, not several.
    BlinkWord = uint8_t(5 - BlinkWord);
  }
  if (WordIndex[BlinkWord] != -1) PicDB->DrawColorKey(WordIndex[BlinkWord], 250, 100);
  if (TableIndex != -1) PicDB->DrawColorKey(TableIndex, 565, 30);
  LottoDrawBets(Bets, BetCount, [](uint8_t) { return LottoPlainDigits; });
  // The slots stand at x = 145 to 325. An empty one holds 0, which LottoDrawBall skips, so its
  // place stays bare.
  for (size_t i = 1; i <= Chosen.size(); ++i)
    LottoDrawBall(BallIndex, Chosen[i - 1], 3, 100 + 45 * int32_t(i), 450);
}
