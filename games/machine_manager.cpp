// The lotto drawing machine: each ball rolls down its two shadow moves with a burst after each,
// and lands in its place on the row at the top; the next one starts three seconds later.
#include "games/machine_manager.h"

#include <algorithm>

#include "core/body_reader.h"
#include "games/lotto_machine_main.h"
#include "games/sport_manage.h"
#include "media/light.h"
#include "media/number_strips.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"

TMachineManager* MachineManager = nullptr;

namespace {
constexpr int32_t MachineBurst = 10000;
constexpr int32_t MachineFrames = 5;
constexpr int32_t MachineFrameHeight = 228;
constexpr uint32_t MachineNextBallMs = 3000;

void MachineShadowMove(TLight& ball, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  ball.StartByName("Lottosball", 2000, 1, 1, 1, 4, fromX, fromY, 255, true, 0, toX, toY, 0.2, 1);
}

void MachineBurstAt(TLight& ball, int32_t x, int32_t y) {
  ball.Start(MachineBurst, 40, 1, 2, 4, 2, x, y, 255, true, 0, 0, 0, 0.36, 1);
}

// A number right-aligned to x: it starts 10 pixels per digit before it.
void MachineNumberTo(int32_t x, int32_t y, int32_t value, uint8_t strip) {
  const int32_t digits = int32_t(std::to_string(std::llabs(int64_t{value})).size());
  DrawNumber(x - 10 * digits, y, value, strip, 9, false, true);
}
}  // namespace

TMachineManager::TMachineManager() {
  if (LottoMachineMain) LottoMachineMain->Show();
  BackIndex = SportPicture("LOGround02", PackKindJpeg);
  BallIndex = LottoBallPictures();
  MachineIndex = SportPicture("machine", PackKindBitmap);
  for (size_t t = 1; t < TableIndex.size(); ++t)
    TableIndex[t] = SportPicture("LTable0" + std::to_string(t), PackKindBitmap);
  MachineStamp = Now();
}

TMachineManager::~TMachineManager() {
  BallEffect.reset();
  if (LottoMachineMain) LottoMachineMain->Hide();
}

void TMachineManager::RevBetRecord(const std::string& data) {
  LottoStoreBet(Bets, BetCount, data);
}

void TMachineManager::RevPrize(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t k = in.U8();
  const int32_t winners = in.I32(), amount = in.I32();
  if (k < 1 || k > Prizes.size()) return;
  TLottoPrize& prize = Prizes[k - 1];
  prize.Winners = winners;
  prize.Amount = amount;
  // The total wraps as the server's 32-bit sum would rather than overflow.
  PrizeTotal = int32_t(uint32_t(PrizeTotal) + uint32_t(amount));
  // INT_MIN by -1 cannot happen: the share is taken only for winners above 0.
  prize.Share = winners > 0 ? amount / winners : 0;
}

void TMachineManager::RevDrawnNumbers(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  for (uint8_t& slot : Drawn) {
    const uint8_t n = in.U8();
    if (n >= 1 && n <= LottoBallCount) slot = n;
  }
  StartBall();
}

void TMachineManager::StartBall() {
  if (!BallEffect) BallEffect = std::make_unique<TLight>();
  MachineShadowMove(*BallEffect, 200, 190, 415, 275);
  EffectState = 1;
  ShowDrawn = true;
  MachineInterval = 100;
}

void TMachineManager::StepMachine() {
  if (MillisecondsSince(MachineStamp) >= MachineInterval) {
    MachineStamp = Now();
    MachineInterval = std::max(MachineInterval - 5, 30);
    MachineFrame = MachineFrame % MachineFrames + 1;
  }
  if (MachineIndex != -1)
    PicDB->DrawColorKeyRect(
        MachineIndex, 80, 160,
        TRect{0, (MachineFrame - 1) * MachineFrameHeight, 462, MachineFrame * MachineFrameHeight});
}

// Each step waits for the running move or burst to end.
void TMachineManager::StepBall() {
  TLight& ball = *BallEffect;
  ball.Update();
  ball.Draw(true);
  if (ball.Active != 0) return;
  switch (EffectState) {
    case 1:
      EffectState = 2;
      break;
    case 2:
      MachineBurstAt(ball, 415, 320);
      EffectState = 3;
      break;
    case 3:
      MachineShadowMove(ball, 415, 320, 500, 278);
      EffectState = 4;
      break;
    case 4:
      MachineBurstAt(ball, 500, 323);
      EffectState = 5;
      break;
    case 5:
      MachineBurstAt(ball, 260 + 50 * ShownCount, 125);
      if (ShownCount < Drawn.size()) ++ShownCount;
      ShownStamp = Now();
      EffectState = 6;
      break;
    default:
      break;
  }
}

// The strip of a bet's number once all six are out: the winning numbers red, the special one
// white, the first equal slot deciding.
uint8_t TMachineManager::DigitsOf(uint8_t n) const {
  if (ShownCount < Drawn.size() || n == 0) return LottoPlainDigits;
  const auto at = std::find(Drawn.begin(), Drawn.end(), n);
  if (at == Drawn.end()) return LottoPlainDigits;
  return at - Drawn.begin() < 5 ? LottoWinningDigits : LottoSpecialDigits;
}

void TMachineManager::DrawPrizes() const {
  for (size_t k = 1; k <= Prizes.size(); ++k) {
    const int32_t y = 425 + 20 * int32_t(k);
    const TLottoPrize& prize = Prizes[k - 1];
    MachineNumberTo(395, y, prize.Amount, 2);
    MachineNumberTo(450, y, prize.Winners, 2);
    MachineNumberTo(525, y, prize.Share, 0);
  }
  MachineNumberTo(495, 402, PrizeTotal, 0);
}

void TMachineManager::Draw() {
  if (!PicDB) return;
  if (BackIndex != -1) PicDB->DrawJpeg(BackIndex, 0, 0, 0);
  if (TableIndex[1] != -1) PicDB->DrawColorKey(TableIndex[1], 565, 30);
  if (TableIndex[2] != -1) PicDB->DrawColorKey(TableIndex[2], 250, 400);
  StepMachine();
  LottoDrawBets(Bets, BetCount, [this](uint8_t n) { return DigitsOf(n); });
  if (BallEffect) StepBall();
  if (ShownCount > 0 && ShownCount < Drawn.size() &&
      MillisecondsSince(ShownStamp) >= MachineNextBallMs) {
    ShownStamp = Now();
    StartBall();
  }
  if (ShowDrawn)
    for (size_t i = 1; i <= ShownCount; ++i)
      LottoDrawBall(BallIndex, Drawn[i - 1], i == 6 ? 3 : 1, 195 + 50 * int32_t(i), 50);
  DrawPrizes();
}
