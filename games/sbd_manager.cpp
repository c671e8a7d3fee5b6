// The three-dice game: every dice message starts a new roll of the three dice, which shake in
// four ever slower, ever calmer rounds before each shows its face; the outcome shows the banner
// and frees the stake for the next game.
#include "games/sbd_manager.h"

#include "core/body_reader.h"
#include "core/protocol.h"
#include "games/shi_ba_do_main.h"
#include "games/shi_ba_dou_help.h"
#include "games/sport_manage.h"
#include "games/stakes_moeny.h"
#include "media/light.h"
#include "media/number_strips.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

TSBDManager* SBDManager = nullptr;

namespace {
constexpr int32_t SbdRollingDie = 10251;
constexpr int32_t SbdDieFaces = 10252;
constexpr int32_t SbdFaceWidth = 74, SbdFaceHeight = 59;
constexpr int32_t SbdLeastStake = 100, SbdMostStake = 10000;
constexpr int64_t SbdMostMoney = 9999999;
constexpr double SbdSpeed = 0.36;
// How far below its point each die is drawn: less while it first tumbles in.
constexpr uint16_t SbdFirstDrop = 30, SbdDrop = 50;
// The letter pictures of the banner: red (Word_LR, Word_SR) for a win, blue (Word_LB, Word_SB)
// for a loss.
constexpr uint8_t SbdWinLetters = 0, SbdLoseLetters = 4;

void SbdSay(const char* utf8) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), 1200);
}

void SbdShowDiceButton(bool shown) {
  if (ShiBaDoMain) ShiBaDoMain->DiceButton.Visible = shown;
}

void SbdHide(TPx_GrBasic* window) {
  if (window) window->Hide();
}

// The rounds after the first, by the stage that ends: the first frame's spread, the frame
// interval and the shaking range after it.
struct TSbdRound {
  int32_t FirstSpread;
  uint32_t Interval;
  uint8_t RangeAfter;
};
constexpr std::array<TSbdRound, 4> SbdRounds{
    {{5, 20, 40}, {8, 40, 30}, {11, 60, 20}, {10, 80, 10}}};
}  // namespace

TSBDManager::TSBDManager() {
  BackIndex = SportPicture("ShiBaDo", PackKindJpeg);
  if (ShiBaDoMain) ShiBaDoMain->Show();
  Turn = 2;
  LastTurn = 2;
  Result = 0;
  BannerScale = 0;
  Winnings = 0;
  Stake = 0;
  for (size_t i = 0; i < GoldIndex.size(); ++i)
    GoldIndex[i] = SportPicture("GdMoney" + std::to_string(i + 3), PackKindBitmap);
  FaceIndex = SportPicture("L" + std::to_string(SbdDieFaces), PackKindBitmap);
  JitterRange = 40;
}

TSBDManager::~TSBDManager() {
  for (auto& effect : DiceEffects) effect.reset();
  SbdHide(Nz_ShiBaDouHelp);
  SbdHide(StakesMoeny);
  SbdHide(ShiBaDoMain);
}

void TSBDManager::Update() {
  Money = Player ? Player->Money : 0;
}

int32_t TSBDManager::Jitter(int32_t v, int32_t range) {
  return Random(100) < 50 ? v + Random(range) : v - Random(range);
}

std::vector<TSBDManager::TPile> TSBDManager::GoldPiles(int32_t stake) {
  if (stake >= 100 && stake <= 999) return {{0, {200, 400}}};
  if (stake >= 1000 && stake <= 3000) return {{1, {200, 400}}};
  if (stake >= 3001 && stake <= 5000) return {{2, {200, 400}}};
  if (stake >= 5001 && stake <= 9999) return {{1, {200, 400}}, {1, {223, 405}}};
  if (stake == 10000) return {{1, {221, 400}}, {2, {242, 400}}};
  return {};
}

void TSBDManager::Roll() {
  if (Turn != 2) return;
  if (!Playing) {
    // Only the first roll of a game stakes money; a re-roll goes on with it.
    const int64_t money = Player ? Player->Money : 0;
    if (money < SbdLeastStake) return SbdSay("เงินทองบนตัวท่านไม่พอแล้ว!");
    if (money < Stake) return SbdSay("เงินพนันไม่พอ แทงให้น้อยหน่อยเถอะ");
    if (money + 4 * int64_t(Stake) >= SbdMostMoney) return SbdSay("จำนวนเงินเกินขีดจำกัด");
  }
  if (Stake < SbdLeastStake || Stake > SbdMostStake) return SbdSay("โปรดลงเงินพนันใหม่");
  if (FConnect) FConnect->Send(59, 1);
  ShowPlayerDice = false;
  SbdHide(StakesMoeny);
}

void TSBDManager::RevTurn(const std::string& data) {
  const uint8_t turn = BodyAt(data, 2).U8();
  if (turn == 1 || turn == 2) Turn = turn;
}

void TSBDManager::RevDice(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  std::array<int32_t, 3> dice{};
  for (int32_t& die : dice) die = r.U8();
  const uint8_t code = r.U8();
  // A roll that cannot be shown is dropped whole: the table, its turn and its button stay.
  for (int32_t die : dice)
    if (die < 1 || die > 6) return;
  if (code >= 8) return;

  if (LastTurn == 2 && Turn == 1) ShowPlayerDice = true;
  SbdShowDiceButton(false);
  LastTurn = Turn;
  TSide& side = Sides[LastTurn];
  side.Dice = dice;
  side.ResultCode = code;

  SbdSay(LastTurn == 2 ? "ผู้เล่นทอดลูกเต๋า!" : "คอมพิวเตอร์ทอดลูกเต๋า!");
  Playing = true;
  Result = 0;
  Winnings = 0;
  BannerScale = 0;
  for (size_t i = 0; i < DiceEffects.size(); ++i) {
    DiceEffects[i].reset();
    DiceStage[i] = 0;
  }
  for (size_t i = 0; i < DiceEffects.size(); ++i) {
    DiceEffects[i] = std::make_unique<TLight>();
    const int32_t x = Jitter(DiceX[i], JitterRange);
    const int32_t y = Jitter(DiceY[i], JitterRange);
    DiceEffects[i]->Start(SbdRollingDie, 40, 1, 4, 20, 2, x, y, 255, true, SbdFirstDrop, 0, 0,
                          SbdSpeed, 1);
  }
}

void TSBDManager::RevOutcome(const std::string& data) {
  const uint8_t outcome = BodyAt(data, 2).U8();
  if (outcome < 1 || outcome > 3) return;
  Result = outcome;
  if (Playing) Winnings = outcome == 1 ? -Stake : outcome == 2 ? 2 * Stake : 4 * Stake;
  Playing = false;
  BannerScale = 0;
  SbdShowDiceButton(true);
}

void TSBDManager::StartDie(size_t die, uint32_t interval, uint8_t first, int32_t x, int32_t y,
                           uint16_t drop) {
  TLight& effect = *DiceEffects[die];
  const bool face = first == 0;
  const uint8_t value = uint8_t(Sides[LastTurn].Dice[die]);
  if (face)
    effect.Start(SbdDieFaces, interval, value, value, 6, 1, x, y, 255, true, drop, 0, 0, SbdSpeed,
                 1);
  else
    effect.Start(SbdRollingDie, interval, first, 20, 20, 2, x, y, 255, true, drop, 0, 0, SbdSpeed,
                 1);
}

void TSBDManager::DrawDie(size_t die) {
  TLight& effect = *DiceEffects[die];
  uint8_t& stage = DiceStage[die];
  if (stage < 3) {
    effect.X = Jitter(DiceX[die], JitterRange);
    effect.Y = Jitter(DiceY[die], JitterRange);
  }
  effect.Draw(true);
  if (effect.Active != 0) return;
  const int32_t x = effect.X, y = effect.Y;
  if (stage < SbdRounds.size()) {
    const TSbdRound& round = SbdRounds[stage];
    StartDie(die, round.Interval, uint8_t(5 + Random(round.FirstSpread)), x, y, SbdDrop);
    JitterRange = round.RangeAfter;
  } else if (stage == SbdRounds.size()) {
    StartDie(die, 4000, 0, x, y, SbdDrop);
    // Without a score the player must roll again.
    const int32_t code = Sides[2].ResultCode;
    if (code < 1 || code > 7) SbdShowDiceButton(true);
  }
  if (stage <= SbdRounds.size()) ++stage;
}

void TSBDManager::DrawPlayerDice() const {
  const TSide& player = Sides[2];
  if (!ShowPlayerDice || FaceIndex == -1 || player.ResultCode < 1 || player.ResultCode > 6) return;
  for (int32_t i = 1; i <= 3; ++i) {
    const int32_t v = player.Dice[size_t(i - 1)];
    PicDB->DrawColorKeyRect(FaceIndex, 30 + 30 * i, 463,
                            TRect{0, (v - 1) * SbdFaceHeight, SbdFaceWidth, v * SbdFaceHeight});
  }
}

void TSBDManager::DrawBanner() {
  if (Result == 0) return;
  if (BannerScale < 2.0) BannerScale += 0.2;
  // A triple needs no banner: the dice say it.
  if (Result == 1)
    DrawLetterText(420, 100, "You Lose!", SbdLoseLetters, float(BannerScale), 50, 0, true, true);
  else if (Result == 2)
    DrawLetterText(420, 100, "You Win!", SbdWinLetters, float(BannerScale), 50, 0, true, true);
}

void TSBDManager::Draw() {
  if (!PicDB) return;
  if (BackIndex != -1) PicDB->DrawJpeg(BackIndex, 0, 0, 0);
  for (const TPile& pile : GoldPiles(Stake))
    if (GoldIndex[pile.Gold] != -1) PicDB->DrawColorKey(GoldIndex[pile.Gold], pile.At.X, pile.At.Y);
  for (size_t i = 0; i < DiceEffects.size(); ++i)
    if (DiceEffects[i]) DrawDie(i);
  DrawPlayerDice();
  DrawBanner();
}
