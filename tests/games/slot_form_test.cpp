// The slot machine over the scripted server's socket: opened by the server, its buttons clicked
// on the display with their refusals and requests, a win run on the fake clock from the fast
// phase through the slowing to the stop on the prize's cell and the clearing of the ring, the
// prize set and jackpots that wait for the stop, and the sound rules of its own channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/slot_form.h"
#include "items/thing_manage.h"
#include "media/sound.h"
#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/games/services_fixture.h"
#include "tools/body_builder.h"
#include "tools/program_folder.h"
#include "tools/wav_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"

namespace slot_form_test {
namespace {
using namespace services_fixture;
constexpr int32_t SlotOwnId = 7601;
constexpr int32_t SlotOtherId = 7602;

// Prize record k goes to ring cell k: goods k, k pieces.
std::string SlotPrizes(int32_t records = 16) {
  TBodyBuilder b(72, 1);
  for (int32_t k = 1; k <= records; ++k)
    b.U16(uint16_t(FirstGoods + k - 1)).U8(uint8_t(k)).U8(uint8_t(k));
  return b;
}

class SlotMachine : public ServicesTest {
 protected:
  SlotMachine() : ServicesTest(SlotOwnId) {}
  TNz_Slotform& Slot() { return *Nz_Slotform; }
  void Open() {
    server_->Reply(TBodyBuilder(72, 4));
    ASSERT_TRUE(FramesUntil([this] { return Slot().Visible; }));
  }
  void SetCoins(uint16_t n) {
    server_->Reply(TBodyBuilder(72, 6).U16(n));
    ASSERT_TRUE(FramesUntil([this, n] { return Slot().Coins == n; }));
  }
  void SendPrizes(const std::string& body = SlotPrizes()) {
    server_->Reply(body);
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes() && RevQueue->Count() == 0; }));
    Frame();
  }
  // The server's win on ring cell `cell`, the prize put in bag slots 3 and 4.
  void Win(uint8_t cell) {
    server_->Reply(
        TBodyBuilder(72, 2).U8(cell).U8(3).U8(4).U16(uint16_t(FirstGoods + cell - 1)).U8(cell));
    ASSERT_TRUE(FramesUntil([this] { return Slot().Spinning; }));
  }
  bool UntilIdle() {
    return FramesUntil([this] { return !Slot().Spinning && !Slot().Clearing; });
  }
  // The system announcements of the chat, in order, without the chat's prefix.
  static std::vector<std::string> Announcements() {
    std::vector<std::string> got;
    for (const TPx_CharMsg::TMessage& m : TalkMsgForm->List->Messages)
      if (m.Channel == 0 && m.SpeakerId == 0) got.push_back(m.Text.substr(m.Text.find("):") + 2));
    return got;
  }
  // The shown page's pixel at the middle of ring cell c.
  uint16_t CellPixel(int32_t c) {
    const TRect r = Slot().Cells[size_t(c)].GetScreenRect();
    const int32_t x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    return Shown().Pixel(x, y);
  }
};

struct TSlotRefusal {
  const char* name;
  uint16_t coins;
  uint8_t freeSlots;  // 25 = an empty bag; never grows from case to case
  int32_t state;      // 0 idle, 1 spinning, 2 clearing
  TPx_FixedButton TNz_Slotform::*button;
  const char* text;  // nullptr: no text
  int32_t ms;
  uint8_t sent;  // the sub-code sent, 0 nothing
};

TEST_F(SlotMachine, EachButtonRefusesInItsOrderAndSendsOnlyWhenEveryTestPasses) {
  using S = TNz_Slotform;
  constexpr const char* busy = "กำลังหมุน โปรดรอซักครู่";
  constexpr const char* coin = "โปรดหยอดเหรียญชิงโชค QX";
  constexpr const char* bag = "โปรดจัดช่องเก็บอุปกรณ์ของท่านก่อนค่อยเล่นวงล้อแห่งโชค อาจมีรางวัลที่คาดไม่ถึงด้วยนะ!";
  const std::vector<TSlotRefusal> cases = {
      {"insert", 0, 25, 0, &S::InsertButton, nullptr, 0, 4},
      {"exchange without coins", 0, 25, 0, &S::ExchangeButton, coin, 2000, 0},
      {"exchange", 1, 25, 0, &S::ExchangeButton, nullptr, 0, 1},
      {"exchange spinning", 2, 25, 1, &S::ExchangeButton, busy, 2000, 0},
      {"exchange clearing is silent", 2, 25, 2, &S::ExchangeButton, nullptr, 0, 0},
      {"play without coins", 0, 25, 0, &S::PlayButton, coin, 2000, 0},
      {"play spinning", 2, 25, 1, &S::PlayButton, busy, 2000, 0},
      {"play clearing", 2, 25, 2, &S::PlayButton, "กำลังเตรียมการอยู่ โปรดรอซักครู่", 2000, 0},
      {"double with one coin", 1, 25, 0, &S::DoubleButton, coin, 2000, 0},
      {"close spinning", 2, 25, 1, nullptr, busy, 2000, 0},
      {"double", 2, 2, 0, &S::DoubleButton, nullptr, 0, 3},
      {"double with one free slot", 2, 1, 0, &S::DoubleButton, bag, 1200, 0},
      {"play with one coin and one slot", 1, 1, 0, &S::PlayButton, nullptr, 0, 2},
      {"play with a full bag", 1, 0, 0, &S::PlayButton, bag, 1200, 0},
  };
  Open();
  if (HasFatalFailure()) return;
  SendPrizes();
  std::array<size_t, 5> sent{};
  uint8_t filled = 0;
  for (const TSlotRefusal& c : cases) {
    SCOPED_TRACE(c.name);
    while (25 - filled > c.freeSlots) Give(uint16_t(FirstGoods + filled++));
    SetCoins(c.coins);
    if (c.state != 0) {
      Win(1);
      if (c.state == 2) ASSERT_TRUE(FramesUntil([this] { return !Slot().Spinning; }));
    }
    ClearPanel();
    ClickOn(c.button ? Slot().*c.button : *Slot().CloseButton, 8, 8);
    if (c.text) {
      EXPECT_EQ(Panel(), cp874(c.text));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, uint32_t(c.ms));
    } else {
      EXPECT_EQ(Panel(), "");
    }
    if (c.state == 2) EXPECT_TRUE(Slot().Clearing) << "the click came while the ring cleared";
    if (c.sent != 0) ++sent[c.sent];
    for (uint8_t sub = 1; sub <= 4; ++sub)
      EXPECT_EQ(Requests(72, sub).size(), sent[sub]) << "72/" << int(sub);
    EXPECT_TRUE(Slot().Visible);
    ASSERT_TRUE(UntilIdle());
  }
  for (uint8_t sub = 1; sub <= 4; ++sub)
    for (const std::string& r : Requests(72, sub)) EXPECT_EQ(r, std::string(TBodyBuilder(72, sub)));
}

TEST_F(SlotMachine, AWinRunsFastThenSlowsStopsOnItsCellAndClearsTheRingBeforeTheNextSet) {
  SetRandSeed(4242);
  Open();
  if (HasFatalFailure()) return;
  // Records with cells outside the ring touch nothing.
  TBodyBuilder prizes(72, 1);
  for (int32_t k = 1; k <= 16; ++k)
    prizes.U16(uint16_t(FirstGoods + k - 1))
        .U8(uint8_t(k))
        .U8(uint8_t(k == 15   ? 0
                    : k == 16 ? 17
                              : k));
  SendPrizes(prizes);
  EXPECT_EQ(Slot().Cells[15].ItemId, 0u);
  EXPECT_EQ(Slot().Cells[16].ItemId, 0u);
  EXPECT_EQ(Slot().PrizeNames[1], "goods1");
  EXPECT_EQ(Slot().PrizeNames[6], "goods6");
  Frame();
  EXPECT_NE(CellPixel(2), CellPixel(5)) << "the first three prizes are lit";
  EXPECT_EQ(CellPixel(5), CellPixel(7));

  const size_t before = Announcements().size();
  Win(9);
  if (HasFatalFailure()) return;
  // The own jackpot waits for the stop.
  server_->Reply(TBodyBuilder(72, 5).I32(SlotOwnId).U16(FirstGoods).U8(1));
  EXPECT_FALSE(Px_EquipForm2->BagCells[3]->Visible) << "the prize is not seen before the stop";
  EXPECT_FALSE(Px_EquipForm2->BagCells[4]->Visible);
  // Fast: the cursor passes one cell for each step, 32..47 steps from the win (the frame that
  // took it ran some already).
  EXPECT_GE(Slot().SpinSteps, 28);
  EXPECT_LE(Slot().SpinSteps, 47);
  int32_t fast = 0;
  while (Slot().SpinSteps > 0 && fast++ < 60) {
    const int32_t steps = Slot().SpinSteps, cursor = Slot().Cursor;
    Frame();
    EXPECT_EQ((Slot().Cursor - cursor + 16) % 16, (steps - Slot().SpinSteps) % 16);
  }
  EXPECT_EQ(Slot().SpinSteps, 0);
  // The next set comes during the spin: it waits for the clearing.
  SendPrizes(SlotPrizes(4));
  EXPECT_EQ(Slot().Cells[9].ItemId, uint32_t(FirstGoods + 8));
  ASSERT_TRUE(Slot().Spinning);
  // Slow: the pace grows by 80 ms a cell from 8 to 10 cells before the target up to 750 ms.
  std::vector<int32_t> paces;
  int32_t lastCursor = Slot().Cursor;
  int32_t frames = 0;
  while (Slot().Spinning && frames++ < 2000) {
    Frame();
    if (Slot().Cursor != lastCursor) {
      EXPECT_EQ(Slot().Cursor, lastCursor % 16 + 1);
      lastCursor = Slot().Cursor;
      paces.push_back(Slot().SpinInterval);
    }
  }
  ASSERT_FALSE(Slot().Spinning);
  EXPECT_EQ(Slot().Cursor, 9);
  std::vector<int32_t> slowing;
  for (int32_t p : paces)
    if (p > 30) slowing.push_back(p);
  EXPECT_GE(slowing.size(), 9u);
  EXPECT_LE(slowing.size(), 11u);
  for (size_t i = 0; i < slowing.size(); ++i) {
    const int32_t was = i == 0 ? 30 : slowing[i - 1];
    EXPECT_EQ(slowing[i], was < 750 ? was + 80 : was) << i;
  }
  EXPECT_TRUE(Px_EquipForm2->BagCells[3]->Visible);
  EXPECT_TRUE(Px_EquipForm2->BagCells[4]->Visible);
  // The win notice, then the own jackpot, at the stop.
  const std::vector<std::string> said = Announcements();
  ASSERT_EQ(said.size(), before + 2);
  EXPECT_EQ(said[before], cp874("ขอแสดงความยินดีท่านได้รับ") + "goods99" + cp874(" อัน"));
  EXPECT_EQ(said[before + 1],
            cp874("ขอแสดงความยินดีMeได้รางวัลใหญ่จากวงล้อแห่งโชค") + "goods11" + cp874("อัน"));

  // Clearing: a cell every 100 ms backwards from the stop, the winning cell last; then the set
  // that waited.
  ASSERT_TRUE(Slot().Clearing);
  std::vector<int32_t> emptied;
  frames = 0;
  while (Slot().Clearing && frames++ < 200) {
    const uint8_t pos = Slot().ClearPos;
    Frame();
    if (Slot().Clearing && Slot().ClearPos != pos) emptied.push_back(Slot().ClearPos);
  }
  EXPECT_EQ(emptied.size(), 15u);
  if (!emptied.empty()) EXPECT_EQ(emptied.front(), 8);
  EXPECT_GE(frames, 15 * 100 / 30);
  for (int32_t c = 1; c <= 16; ++c)
    EXPECT_EQ(Slot().Cells[size_t(c)].ItemId, c <= 4 ? uint32_t(FirstGoods + c - 1) : 0u) << c;
  EXPECT_EQ(Slot().PrizeNames[5], "");
  Frame();
  EXPECT_NE(CellPixel(9), CellPixel(5)) << "the light rests on the cell the wheel stopped at";
  EXPECT_NE(CellPixel(1), CellPixel(5)) << "the new set's first prizes are lit";
}

TEST_F(SlotMachine, AnotherPlayersJackpotIsToldAtOnce) {
  Open();
  if (HasFatalFailure()) return;
  const size_t before = Announcements().size();
  server_->Reply(TBodyBuilder(72, 5).I32(SlotOtherId).U16(FirstGoods + 1).U8(3));
  ASSERT_TRUE(FramesUntil([&] { return Announcements().size() == before + 1; }));
  EXPECT_EQ(Announcements().back(),
            cp874("ขอแสดงความยินดีได้รางวัลใหญ่จากวงล้อแห่งโชค") + "goods23" + cp874("อัน"));
}

TEST_F(SlotMachine, AFightClosesTheWindowUnlessTheWheelTurns) {
  Open();
  if (HasFatalFailure()) return;
  SendPrizes();
  Win(2);
  if (HasFatalFailure()) return;
  Player->FightState = 1;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(Slot().Visible) << "spinning";
  EXPECT_TRUE(FramesUntil([this] { return !Slot().Spinning; }));
  Frame();
  EXPECT_FALSE(Slot().Visible);
  Player->FightState = 0;
}

TEST_F(SlotMachine, TheExchangeLimitAndShortBodiesChangeOnlyWhatTheyName) {
  Open();
  if (HasFatalFailure()) return;
  ClearPanel();
  server_->Reply(TBodyBuilder(72, 3).U8(2));
  ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  EXPECT_EQ(Panel(), cp874("เปลี่ยนเกินจำนวนครั้งที่กำหนดแล้ว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000u);
  // A win on a cell outside the ring still spins, and comes to rest where the fast run ends.
  server_->Reply(TBodyBuilder(72, 2).U8(40));
  ASSERT_TRUE(FramesUntil([this] { return Slot().Spinning; }));
  EXPECT_TRUE(UntilIdle());
  EXPECT_EQ(Slot().BagSlotA, 0);
  for (const std::string& body : {std::string("\x48\x01", 2), std::string("\x48\x02", 2),
                                  std::string("\x48\x05\x01", 3), std::string("\x48\x06", 2)})
    server_->Reply(body);
  server_->Reply(TBodyBuilder(11, 9));
  ASSERT_TRUE(FramesUntil([this] { return !server_->Owes() && RevQueue->Count() == 0; }));
  EXPECT_TRUE(UntilIdle());
  EXPECT_EQ(Slot().Coins, 0);
}

TEST_F(SlotMachine, BodiesCutAtEveryLengthTouchOnlyTheRing) {
  Open();
  if (HasFatalFailure()) return;
  SetCoins(2);
  TBodyBuilder lying(72, 1);
  for (int32_t k = 1; k <= 16; ++k)
    lying.U16(uint16_t(FirstGoods + k - 1)).U8(255).U8(uint8_t(k * 16));
  const std::string win = TBodyBuilder(72, 2).U8(16).U8(200).U8(26).U16(FirstGoods).U8(9);
  const std::string jackpot = TBodyBuilder(72, 5).I32(SlotOwnId).U16(FirstGoods).U8(9);
  for (const std::string& full : {SlotPrizes(), std::string(lying), win, jackpot}) {
    for (size_t cut = 2; cut <= full.size(); ++cut) server_->Reply(full.substr(0, cut));
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes() && RevQueue->Count() == 0; }));
    ASSERT_TRUE(UntilIdle());
  }
  // What the sanitizers watch: no write outside the ring; the coins stay as the server said.
  EXPECT_EQ(Slot().Coins, 2);
  for (int32_t c = 1; c <= 16; ++c) EXPECT_LE(Slot().Cells[size_t(c)].Value1, 16) << c;
}

TEST(SlotCellBefore, CountsBackAroundTheRing) {
  const std::vector<std::array<int32_t, 3>> cases = {
      {3, 8, 11}, {10, 8, 2}, {1, 1, 16}, {16, 1, 15}, {9, 8, 1}, {0, 1, 0}, {17, 3, 17}};
  for (const auto& [cell, n, want] : cases)
    EXPECT_EQ(TNz_Slotform::CellBefore(cell, n), want) << cell << " " << n;
}

// The slot sounds on the last effect channel of the headless mixer.
class SlotSound : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend(TBackendKind::Headless);
    SetHeadlessAudioDevice(true);
    clock_.emplace();
    folder_.emplace();
    InitSound(DXSound1_, MediaPlayer2_);
    ASSERT_EQ(SoundReady, 1);
    WavShape shape;
    shape.LengthMs = 1000;
    for (const char* f : {"sound\\WA0005.wav", "sound\\WA0094.wav"})
      folder_->Write(f, MakeWav(shape));
  }
  void TearDown() override {
    FreeSound();
    SoundReady = 0;
  }
  static TStreamWavePlayer& Last() { return *Sound->Channels[LastEffectChannel]; }
  std::optional<TFakeClock> clock_;
  std::optional<ProgramFolder> folder_;
  TDXSound DXSound1_;
  TMediaPlayer MediaPlayer2_;
};

TEST_F(SlotSound, AnIdleChannelPlaysTheSameFileRestartsAnotherIsLeftAlone) {
  TNz_Slotform::PlaySlotSound("sound\\WA0005.wav");
  ASSERT_TRUE(Last().Playing());
  EXPECT_EQ(Last().FileName(), AppPath + "sound\\WA0005.wav");
  for (int c = FirstEffectChannel; c < LastEffectChannel; ++c)
    EXPECT_FALSE(Sound->Channels[size_t(c)]->Playing()) << c;
  clock_->Advance(400);
  ASSERT_GE(Last().Position(), 300u);
  TNz_Slotform::PlaySlotSound("sound\\WA0005.wav");
  EXPECT_LT(Last().Position(), 100u) << "the same file starts again";
  clock_->Advance(400);
  const uint32_t at = Last().Position();
  TNz_Slotform::PlaySlotSound("sound\\WA0094.wav");
  EXPECT_EQ(Last().FileName(), AppPath + "sound\\WA0005.wav");
  EXPECT_EQ(Last().Position(), at);
  TNz_Slotform::PlaySlotSound("sound\\missing.wav");
  EXPECT_EQ(Last().FileName(), AppPath + "sound\\WA0005.wav");
  clock_->Advance(1000);
  EXPECT_FALSE(Last().Playing());
  TNz_Slotform::PlaySlotSound("sound\\WA0094.wav");
  EXPECT_EQ(Last().FileName(), AppPath + "sound\\WA0094.wav");
  EXPECT_TRUE(Last().Playing());
}
}  // namespace
}  // namespace slot_form_test
