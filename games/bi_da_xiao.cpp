// The big/small dice game: one throw runs through its stages, one step each frame from the
// table's drawing; the request leaves once per throw and only the reply to it moves the throw on.
#include "games/bi_da_xiao.h"

#include <algorithm>
#include <cstdlib>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "games/back_ground.h"
#include "games/bet.h"
#include "games/bi_da_xiao_help.h"
#include "games/sport_manage.h"
#include "media/light.h"
#include "media/number_strips.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

TOy_BiDaXiao* Oy_BiDaXiao = nullptr;

namespace {
constexpr int32_t BdxCupStep = 15;
constexpr int32_t BdxCupRest = 245;  // the cup's bottom on the table
constexpr int32_t BdxRollingDie = 10251;
constexpr int32_t BdxDieFaces = 10252;
constexpr int32_t BdxMostMoney = 9999999;

void BdxSay(const std::string& text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms);
}

// The message panel doubles as a timer for the throw: stages 4, 6 and 7 hold while it is visible.
// With no panel this is false, so they do not wait for a message.
bool BdxPanelShown() {
  return Px_MsgPanel && Px_MsgPanel->Visible;
}

double BdxMsSince(TDateTime stamp) {
  return (Now() - stamp) * MSecsPerDay;
}

int32_t BdxSigned(int32_t n) {
  return Random(2) == 0 ? n : -n;
}

void BdxHide(TPx_Form* window) {
  if (window) window->Hide();
}
}  // namespace

TOy_BiDaXiao::TOy_BiDaXiao() {
  BackIndex = -1;
  // Slot 0 stays null because the dice are numbered from 1; loops and the sort must skip it.
  for (size_t i = 1; i <= 3; ++i) Dice[i] = std::make_unique<TLight>();
  CupIndex = SportPicture("BiDaXiao_Crust", PackKindBitmap);
  CupX = 337;
  CoinIndex = SportPicture("GdMoney3", PackKindBitmap);
  Start();
}

TOy_BiDaXiao::~TOy_BiDaXiao() {
  BdxHide(Oy_BackGround);
  BdxHide(Oy_BiDaXiaoHelp);
  BdxHide(Oy_Bet);
}

void TOy_BiDaXiao::Start() {
  if (BackIndex == -1) BackIndex = SportPicture("BiDaXiao", PackKindJpeg);
  Cash = Player ? Player->Money : 0;
  Bet = 0;
  if (Oy_BackGround) Oy_BackGround->Show();
  Stage = 0;
  Active = 1;
}

void TOy_BiDaXiao::Update() {
  Cash = Player ? Player->Money : 0;
}

int32_t TOy_BiDaXiao::CupHeight() const {
  return PicDB && CupIndex != -1 ? PicDB->GetHeight(CupIndex) : 0;
}

// Gives one to five coins for 10 to 1000 and none outside that range. Stage 12 passes the
// shrinking payout, so a win of 1000 starts with five coins and shows four after its first step,
// at 970.
int32_t TOy_BiDaXiao::CoinsFor(int32_t amount) {
  if (amount >= 10 && amount <= 99) return 1;
  if (amount >= 100 && amount <= 300) return 2;
  if (amount >= 301 && amount <= 500) return 3;
  if (amount >= 501 && amount <= 999) return 4;
  return amount == 1000 ? 5 : 0;
}

// Tests the limits in order and shows the first refusal that fits. The third test keeps cash plus
// stake within 9999999: with 9999500 carried, a stake of 600 makes 10000100 and is refused.
bool TOy_BiDaXiao::CheckBet(int32_t amount) const {
  const char* refusal = nullptr;
  if (amount < 10 || amount > 1000)
    refusal = "โปรดตั้งค่าอีกครั้งเงินพนัน";
  else if (amount > Cash)
    refusal = "เงินสดไม่พอ!";
  else if (int64_t(amount) + Cash > BdxMostMoney)
    refusal = "เงินพนันมากเกินไป";
  if (!refusal) return true;
  BdxSay(cp874(refusal), 1000);
  return false;
}

void TOy_BiDaXiao::SendBet() const {
  if (FConnect) FConnect->Send(58, Side);
}

// Sets the flag that TakeEntry clears, which gives a stage one frame for set-up work, such as a
// message or a time stamp, before its waiting begins.
void TOy_BiDaXiao::EnterStage(uint8_t stage) {
  Stage = stage;
  StageEntered = 1;
}

bool TOy_BiDaXiao::TakeEntry() {
  if (StageEntered == 0) return false;
  StageEntered = 0;
  return true;
}

// The result goes into the money through the money handlers, as a server's would.
void TOy_BiDaXiao::Book() {
  if (FConnect)
    FConnect->Receive(
        26, std::string(1, char(Won ? 1 : 2)) + TFConnect::LongToStr4(uint32_t(Settlement)));
}

void TOy_BiDaXiao::RevDice(const std::string& data) {
  // Only the throw the client asked for has an answer; a stray or repeated one would book a
  // result twice or lift a cup that never came down.
  if (Stage != 4 || BetSent == 0) return;
  // Dice closer than 15 on both axes are pushed apart before they show faces, because each one
  // stops where it rolled. With X at 400 and 405 the second goes to 420; at equal X it goes left.
  for (const auto& [a, b] : {std::pair{1, 2}, {1, 3}, {2, 3}, {2, 1}}) {
    TLight& first = *Dice[size_t(a)];
    TLight& second = *Dice[size_t(b)];
    if (std::abs(first.X - second.X) < 15 && std::abs(first.Y - second.Y) < 15)
      second.X += second.X > first.X ? 15 : -15;
  }
  TBodyReader r = BodyAt(data, 2);
  DiceTotal = 0;
  for (size_t i = 1; i <= 3; ++i) {
    DiceValues[i] = r.U8();
    DiceTotal = uint8_t(DiceTotal + DiceValues[i]);
    // A face outside the die's six is shown as the nearest one.
    const uint8_t face = uint8_t(std::clamp<int32_t>(DiceValues[i], 1, 6));
    TLight& die = *Dice[i];
    die.Start(BdxDieFaces, 100, face, face, 6, 0, die.X, die.Y, 255, true, 0, 0, 0, 0, 0);
  }
  Won = r.U8();
  Settlement = r.I32();
  // Leaving stage 4 makes the check at the top turn away a second reply to the same throw.
  EnterStage(5);
}

// Each die not showing a face rolls on: ever slower restarts at its spot until the result.
void TOy_BiDaXiao::RollDice() {
  for (size_t i = 1; i <= 3; ++i) {
    TLight& die = *Dice[i];
    if (die.Active != 0) continue;
    uint8_t& phase = DicePhase[i];
    if (phase == 0) {
      const int32_t x = 400 + BdxSigned(Random(30));
      const int32_t y = 215 + BdxSigned(Random(20));
      die.Start(BdxRollingDie, 20, uint8_t(6 + Random(7)), 20, 20, 2, x, y, 255, false, 0, 0, 0, 0,
                0);
      // Once all three dice have a spot they are ordered by Y, then X, so dice lower on the table
      // are drawn over those behind them.
      if (i == 3)
        std::sort(Dice.begin() + 1, Dice.end(), [](const auto& a, const auto& b) {
          return a->Y != b->Y ? a->Y < b->Y : a->X < b->X;
        });
    } else if (phase <= 4) {
      die.Start(BdxRollingDie, uint32_t(20 + 10 * phase), uint8_t(6 + Random(7 + phase)), 20, 20, 2,
                die.X, die.Y, 255, false, 0, 0, 0, 0, 0);
    }
    // The phase climbs to 5, where no restart is made, then drops to 4 for another roll at 20 + 10
    // * 4 = 60. It swings between 4 and 5 while no reply comes.
    if (phase <= 4)
      ++phase;
    else
      --phase;
  }
  for (size_t i = 1; i <= 3; ++i) Dice[i]->Draw(true);
}

void TOy_BiDaXiao::Draw() {
  // Without the picture store this returns before StepStage, so the throw stands still too.
  if (Active != 1 || !PicDB) return;
  if (BackIndex != -1) PicDB->DrawJpeg(BackIndex, 0, 0, 0);
  RollDice();
  if (CupIndex != -1) PicDB->DrawColorKey(CupIndex, CupX, CupY);
  if (Oy_BackGround) {
    for (TPx_FixedButton* b : {&Oy_BackGround->BigButton, &Oy_BackGround->SmallButton})
      if (b->ButtonState != 0 && b->PictureIndex != -1)
        PicDB->DrawLightAlpha(b->PictureIndex, b->Left, b->Top, 50);
  }
  const int32_t coins = (Stage >= 3 && Stage <= 7) ? CoinsFor(Bet)
                        : Stage == 12              ? CoinsFor(std::abs(Payout))
                                                   : 0;
  if (CoinIndex != -1)
    for (int32_t i = 1; i <= coins; ++i)
      PicDB->DrawColorKey(CoinIndex, CoinX[size_t(i)], CoinY[size_t(i)]);
  // Stepping comes last, so a stage change shows from the next frame and the outcome text of stage
  // 7 lies over the table.
  StepStage();
}

void TOy_BiDaXiao::StepStage() {
  switch (Stage) {
    case 0:
      // Bet is not reset with the rest, so this step carries the stake over to the next throw;
      // Start clears it.
      Side = Won = BetSent = 0;
      Payout = Settlement = 0;
      CupY = -CupHeight();
      for (size_t i = 1; i <= 3; ++i) {
        Dice[i]->Active = 0;
        DicePhase[i] = 0;
      }
      EnterStage(9);
      break;
    case 9:
      // The cup's bottom starts at 0 and falls 15 a frame: the 17th frame would bring it to 255,
      // so it is set back to 245.
      CupY += BdxCupStep;
      if (CupY + CupHeight() >= BdxCupRest) {
        CupY = BdxCupRest - CupHeight();
        EnterStage(1);
      }
      break;
    case 1:
      if (Side == 0) break;
      for (size_t i = 1; i <= 5; ++i) {
        CoinX[i] = (Side == 1 ? 190 : 540) + Random(70);
        CoinY[i] = (Side == 1 ? 370 : 380) + 7 * int32_t(i);
      }
      EnterStage(4);
      break;
    case 4:
      if (TakeEntry()) BdxSay(cp874("เปิด!"), 1000);
      // The request waits for the message to close, and BetSent holds it to one per throw. The way
      // on to stage 5 is in RevDice.
      if (!BdxPanelShown() && BetSent == 0) {
        SendBet();
        BetSent = 1;
      }
      break;
    case 5:
      CupY -= BdxCupStep;
      if (CupY <= -CupHeight()) {
        BetSent = 0;
        EnterStage(6);
      }
      break;
    case 6:
      if (TakeEntry()) {
        std::string text = std::to_string(DiceTotal) + cp874("คะแนน ");
        if (DiceTotal >= 3 && DiceTotal <= 10)
          text += cp874("เล็ก!");
        else if (DiceTotal >= 11 && DiceTotal <= 18)
          text += cp874("ใหญ่!");
        BdxSay(text, 1000);
      } else if (!BdxPanelShown()) {
        EnterStage(7);
      }
      break;
    case 7:
      if (TakeEntry() || BdxPanelShown()) {
        // Restamping while the total is still on show makes the outcome text's second begin once
        // the panel has closed.
        StageStamp = Now();
        break;
      }
      if (BdxMsSince(StageStamp) < 1000) {
        DrawLetterText(400, 80, Won ? "You Win" : "You Lose", Won ? 0 : 2, 3.0f, 60, 0, true, true);
        break;
      }
      Book();
      // Cleared after booking so that stage 11 does not book the same result again.
      Settlement = 0;
      Payout = Won ? Bet : -Bet;
      EnterStage(12);
      break;
    case 12:
      if (TakeEntry()) {
        StageStamp = StepStamp = Now();
        // Whole-number division: a stake of 100 gives steps of 3, and 33 steps at 30 ms leave 1
        // over. A stake of 10 gives a step of 0, so all of it moves at the end.
        PayoutStep = Payout / 33;
      }
      if (BdxMsSince(StageStamp) < 1020) {
        if (BdxMsSince(StepStamp) >= 30) {
          StepStamp = Now();
          // Counter 1 runs to 0 from either side; the money line is the player's own.
          Payout = Payout > 0 ? std::max(0, Payout - PayoutStep) : std::min(0, Payout - PayoutStep);
          Cash = std::max(0, Cash + PayoutStep);
        }
        break;
      }
      // Adds what the steps left over, whether from rounding or from slow frames.
      Cash += Payout;
      Payout = 0;
      EnterStage(0);
      break;
    case 11:
      if (BetSent != 0) break;
      // A result received but not yet booked, as when leaving from stage 6, is booked before the
      // game quits.
      if (Settlement != 0) {
        Book();
        Settlement = 0;
      } else {
        BdxSay(cp874("ขอบคุณที่มาเยือน!"), 1000);
      }
      if (SportManage) SportManage->QuitGame();
      Active = 0;
      break;
    default:
      break;
  }
}
