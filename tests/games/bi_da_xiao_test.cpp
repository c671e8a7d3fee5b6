// The big/small dice game over the scripted server's socket: started by the server (57/1 kind
// 1), staked and played by clicks on the table and the stake dialog, the throw's request at the
// server, the server's dice through the dispatcher, the outcome told and booked once, and leaving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "games/back_ground.h"
#include "games/bet.h"
#include "games/bi_da_xiao.h"
#include "games/bi_da_xiao_help.h"
#include "games/sport_manage.h"
#include "media/light.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jpeg_writer.h"
#include "tools/pack_writer.h"
#include "ui/editor.h"
#include "world/player/player.h"

namespace bi_da_xiao_test {
namespace {
constexpr int32_t DiceOwnId = 7801;
constexpr uint32_t DiceTable = 0x206030, DiceCup = 0xA04020, DiceFace = 0xE0E0F0,
                   DiceRolling = 0x30C0F0, DiceCoin = 0xF0D000, DiceCounterFrame = 0x604828,
                   DiceCounterLabel = 0x4878A0;
constexpr const char* DiceNoStake = "โปรดตั้งค่าอีกครั้งเงินพนัน";

std::string DiceBytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

class DiceGame : public ItemsSocketTest {
 protected:
  DiceGame() : ItemsSocketTest(DiceOwnId) {}
  void Prepare() override {
    JpegPicture back;
    back.width = 800;
    back.height = 600;
    back.pixels.assign(size_t(800) * 600, DiceTable);
    folder_.Write("pic/map31.Jmg", DiceBytes(EncodePack({{"BiDaXiao.jpg", EncodeJpeg(back)}})));
    folder_.Write(
        "pic/images.Bmg",
        DiceBytes(EncodePack({{"BiDaXiao_Crust.bmp", EncodeSolidBmp(120, 90, DiceCup)},
                              {"GdMoney3.bmp", EncodeSolidBmp(16, 10, DiceCoin)},
                              {"L10251.bmp", EncodeSolidBmp(20, 400, DiceRolling)},
                              {"L10252.bmp", EncodeSolidBmp(20, 120, DiceFace)},
                              {"panel16.bmp", EncodeSolidBmp(120, 21, DiceCounterFrame)},
                              {"icon_price1.bmp", EncodeSolidBmp(30, 16, DiceCounterLabel)},
                              {"icon_price2.bmp", EncodeSolidBmp(30, 16, DiceCounterLabel)},
                              {"icon_price3.bmp", EncodeSolidBmp(30, 16, DiceCounterLabel)},
                              {"icon_price4.bmp", EncodeSolidBmp(12, 16, DiceCounterLabel)}})));
  }
  TOy_BiDaXiao& Game() { return *Oy_BiDaXiao; }
  void Start() {
    SetRandSeed(102);
    Deliver(TBodyBuilder(57, 1).U8(1).U8(1), [] { return SportManage->Kind == 1; });
    ASSERT_NE(Oy_BiDaXiao, nullptr);
    ASSERT_TRUE(Oy_BackGround->Visible);
  }
  // Frames on the fake clock until `done`.
  template <typename F>
  bool Run(F done) {
    for (int32_t i = 0; i < 400 && !done(); ++i) {
      clock_->Advance(20);
      ReadSocket();
      Frame();
    }
    return done();
  }
  void GiveMoney(int32_t amount) {
    const int32_t before = Player->Money;
    Deliver(TBodyBuilder(26, 1).I32(amount), [&] { return Player->Money == before + amount; });
  }
  // The stake typed into the dialog and taken with OK.
  void Stake(const std::string& amount) {
    ClickOn(Oy_BackGround->StakeButton, 20, 10);
    ASSERT_TRUE(Oy_Bet->Visible);
    Type(amount);
    ClickOn(*Oy_Bet->OkButton);
  }
  void Type(const std::string& amount) {
    ClickOn(*Oy_Bet->AmountEditor, 30, 10);
    for (int i = 0; i < 10; ++i) Input().Key(vkBack);
    Input().Text(amount);
    Frame();
  }
  std::vector<std::string> Sent(uint8_t code) {
    return ReceivedUpToFence(
        [code](const std::string& b) { return !b.empty() && uint8_t(b[0]) == code; });
  }
  uint16_t At(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  // The table's JPEG colour, within what the coding changes.
  bool Table(int32_t x, int32_t y) {
    const uint16_t got = At(x, y), want = Rgb565(DiceTable);
    return std::abs((got >> 11) - (want >> 11)) <= 1 &&
           std::abs(((got >> 5) & 63) - ((want >> 5) & 63)) <= 2 &&
           std::abs((got & 31) - (want & 31)) <= 1;
  }
};

TEST(DiceCoins, TheStakeShowsItsCoins) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {9, 0},   {10, 1},  {99, 1},  {100, 2},  {300, 2},  {301, 3},
      {500, 3}, {501, 4}, {999, 4}, {1000, 5}, {1001, 0}, {-100, 0}};
  for (const auto& [amount, coins] : cases)
    EXPECT_EQ(TOy_BiDaXiao::CoinsFor(amount), coins) << amount;
}

TEST_F(DiceGame, ARoundStakedOnTheTableIsThrownByTheServerToldAndBookedOnce) {
  GiveMoney(5000);
  Start();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Run([this] { return Game().Stage == 1; })) << "the cup comes down";
  Frame();
  // The table's picture fills the screen; the cup rests with its bottom at 245.
  EXPECT_TRUE(Table(5, 5));
  EXPECT_EQ(At(337 + 60, 244), Rgb565(DiceCup));
  EXPECT_TRUE(Table(337 + 60, 246));

  ClearPanel();
  ClickOn(Oy_BackGround->BigButton, 100, 100);
  EXPECT_EQ(Panel(), cp874(DiceNoStake)) << "no stake yet";
  EXPECT_EQ(Game().Side, 0);

  Stake("100");
  EXPECT_FALSE(Oy_Bet->Visible);
  // The table waiting for a side: the cup down over the rolling dice, the counters below with
  // the stake of 100 and the 5000 carried.
  ClearPanel();
  Frame();
  Frame();
  // The three counters' frames at 320, 480 and 640, each with its label before it.
  for (const int32_t x : {320, 480, 640}) {
    EXPECT_EQ(At(x + 60, 520 + 18), Rgb565(DiceCounterFrame)) << x;
    EXPECT_EQ(At(x - 20, 520 + 10), Rgb565(DiceCounterLabel)) << x;
  }
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) pixels.push_back(At(x, y));
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/games/golden/bi_da_xiao_staked.png";
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 800 * 2, 800, 600, false), golden))
    GTEST_SKIP() << "wrote " << golden;
  ClickOn(Oy_BackGround->BigButton, 100, 100);
  ASSERT_TRUE(Run([this] { return Game().Stage == 4; }));
  EXPECT_EQ(Panel(), cp874("เปิด!"));
  ASSERT_TRUE(Run([this] { return Game().BetSent == 1; }));
  EXPECT_EQ(Sent(58), (std::vector<std::string>{TBodyBuilder(58, 1).I32(100)}));
  // The coins lie on the big side while the throw is out.
  Frame();
  bool coinSeen = false;
  for (int32_t x = 190; x < 276 && !coinSeen; ++x) coinSeen = At(x, 380) == Rgb565(DiceCoin);
  EXPECT_TRUE(coinSeen);

  // Leaving while the throw is pending does nothing.
  ClickOn(Oy_BackGround->QuitButton);
  EXPECT_EQ(Game().Stage, 4);
  EXPECT_TRUE(Sent(57).empty());

  const int32_t money = Player->Money;
  server_->Reply(TBodyBuilder(58, 1).U8(1).U8(2).U8(6).U8(0).I32(100));
  ASSERT_TRUE(Run([this] { return Game().Stage == 6; }));
  EXPECT_EQ(Panel(), "9" + cp874("คะแนน ") + cp874("เล็ก!"));
  // The cup is up: the dice show their faces.
  for (size_t i = 1; i <= 3; ++i) {
    const TLight& die = *Game().Dice[i];
    EXPECT_EQ(At(die.X, die.Y - 3), Rgb565(DiceFace)) << i;
  }
  // A second answer to the one request changes nothing.
  server_->Reply(TBodyBuilder(58, 1).U8(6).U8(6).U8(6).U8(1).I32(1000));
  ASSERT_TRUE(Run([this] { return Game().Stage == 0 || Game().Stage == 9; }));
  EXPECT_EQ(Player->Money, money - 100) << "booked once";
  EXPECT_EQ(Game().DiceTotal, 9);

  ASSERT_TRUE(Run([this] { return Game().Stage == 1; }));
  ClearPanel();
  ClickOn(Oy_BackGround->QuitButton);
  ASSERT_TRUE(Run([this] { return Game().Active == 0; }));
  EXPECT_EQ(Panel(), cp874("ขอบคุณที่มาเยือน!"));
  EXPECT_EQ(Sent(57), (std::vector<std::string>{TBodyBuilder(57, 1)}));
  Deliver(TBodyBuilder(57, 2), [] { return SportManage->Kind == 0; });
  EXPECT_FALSE(Oy_BackGround->Visible);
}

// Each stage a throw enters, with the fake-clock time it came after the previous one and the
// frames it took.
struct TDiceStep {
  uint8_t from, to;
  uint32_t leastMs, mostMs;  // on the fake clock
};

TEST_F(DiceGame, AThrowRunsItsStagesInOrderOnTheClock) {
  GiveMoney(5000);
  Start();
  if (HasFatalFailure()) return;
  std::vector<std::pair<uint8_t, uint32_t>> entered;  // stage, tick
  const auto record = [&] {
    if (entered.empty() || entered.back().first != Game().Stage)
      entered.push_back({Game().Stage, clock_->Tick()});
  };
  const auto run = [&](auto done) {
    for (int32_t i = 0; i < 400 && !done(); ++i) {
      clock_->Advance(20);
      ReadSocket();
      Frame();
      record();
    }
    return done();
  };
  record();
  ASSERT_TRUE(run([this] { return Game().Stage == 1; }));
  // The player takes a while to stake and choose: stage 1 waits.
  clock_->Advance(5000);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Game().Stage, 1);
  Stake("1000");
  ClickOn(Oy_BackGround->SmallButton, 100, 100);
  record();
  ASSERT_TRUE(run([this] { return Game().BetSent == 1; }));
  // No answer yet: the throw waits in stage 4 however long it takes.
  for (int i = 0; i < 50; ++i) {
    clock_->Advance(100);
    Frame();
  }
  EXPECT_EQ(Game().Stage, 4);
  EXPECT_EQ(Sent(58), (std::vector<std::string>{TBodyBuilder(58, 2).I32(1000)}));
  server_->Reply(TBodyBuilder(58, 1).U8(6).U8(5).U8(4).U8(1).I32(1000));
  ASSERT_TRUE(run([this] { return Game().Stage == 0 || Game().Stage == 9; }));
  ASSERT_TRUE(run([this] { return Game().Stage == 1; }));

  // The cup's 245 pixels of way (its 90 and the rest's 245 less 90) take 17 frames of 15 pixels
  // each way; the panel's texts and the outcome last their 1000 ms, the counters 1020 ms. Stage 0
  // passes within the frame that enters it.
  const std::vector<TDiceStep> want = {
      {9, 1, 16 * 20, 25 * 20}, {1, 4, 5000, 20000}, {4, 5, 5000, 30000}, {5, 6, 16 * 20, 25 * 20},
      {6, 7, 1000, 1600},       {7, 12, 1000, 1600}, {12, 9, 1020, 1100}, {9, 1, 16 * 20, 25 * 20}};
  std::string seen;
  for (const auto& [stage, tick] : entered)
    seen += std::to_string(stage) + "@" + std::to_string(tick) + " ";
  ASSERT_EQ(entered.size(), want.size() + 1) << seen;
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entered[i].first, want[i].from);
    EXPECT_EQ(entered[i + 1].first, want[i].to);
    const uint32_t ms = entered[i + 1].second - entered[i].second;
    EXPECT_GE(ms, want[i].leastMs);
    EXPECT_LE(ms, want[i].mostMs);
  }
  EXPECT_EQ(Player->Money, 6000) << "the win of 1000 booked once";
}

struct TDiceStakeCase {
  const char* name;
  int32_t carried;
  const char* typed;
  int32_t ups, downs;
  const char* shown;    // the amount after the arrows
  const char* refusal;  // OK's refusal, nullptr when taken
};

TEST_F(DiceGame, TheStakeDialogStepsWithinTheCarriedMoneyAndOkChecksTheStake) {
  const std::vector<TDiceStakeCase> cases = {
      {"up to the carried money", 50, "45", 1, 0, "50", nullptr},
      {"down from 10 stays", 5000, "10", 0, 1, "10", nullptr},
      {"down from 15", 5000, "15", 0, 1, "5", DiceNoStake},
      {"nine", 5000, "9", 0, 0, "9", DiceNoStake},
      {"the most", 5000, "1000", 0, 0, "1000", nullptr},
      {"above the most", 5000, "1001", 0, 0, "1001", DiceNoStake},
      {"one step to the most", 5000, "990", 1, 0, "1000", nullptr},
      {"short of money", 50, "60", 0, 0, "60", "เงินสดไม่พอ!"},
      {"the purse would overflow", 9999500, "600", 0, 0, "600", "เงินพนันมากเกินไป"},
  };
  Start();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Run([this] { return Game().Stage == 1; }));
  for (const TDiceStakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (Player->Money != c.carried) {
      const int32_t diff = c.carried - Player->Money;
      const uint8_t sub = diff > 0 ? 1 : 2;
      Deliver(TBodyBuilder(26, sub).I32(std::abs(diff)),
              [&] { return Player->Money == c.carried; });
    }
    Frame();
    ClickOn(Oy_BackGround->StakeButton, 20, 10);
    ASSERT_TRUE(Oy_Bet->Visible);
    Type(c.typed);
    for (int32_t i = 0; i < c.ups; ++i) ClickOn(*Oy_Bet->UpArrow, 4, 4);
    for (int32_t i = 0; i < c.downs; ++i) ClickOn(*Oy_Bet->DownArrow, 4, 4);
    EXPECT_EQ(Oy_Bet->AmountEditor->Text, c.shown);
    ClearPanel();
    ClickOn(*Oy_Bet->OkButton);
    if (c.refusal) {
      EXPECT_EQ(Panel(), cp874(c.refusal));
      EXPECT_TRUE(Oy_Bet->Visible);
      ClickOn(*Oy_Bet->CancelButton);
    } else {
      EXPECT_EQ(Panel(), "");
      EXPECT_EQ(Game().Bet, std::atoi(c.shown));
      EXPECT_EQ(Oy_Bet->LastStake, std::atoi(c.shown));
    }
    EXPECT_FALSE(Oy_Bet->Visible);
  }
  // The dialog opens at the last stake taken.
  ClickOn(Oy_BackGround->StakeButton, 20, 10);
  EXPECT_EQ(Oy_Bet->AmountEditor->Text, "1000");
}

TEST_F(DiceGame, RulesOpenFromTheTable) {
  Start();
  if (HasFatalFailure()) return;
  ClickOn(Oy_BackGround->ReadmeButton);
  EXPECT_TRUE(Oy_BiDaXiaoHelp->Visible);
  EXPECT_EQ(Oy_BiDaXiaoHelp->MemoText.substr(0, Oy_BiDaXiaoHelp->MemoText.find('\r')),
            cp874(" คำอธิบายพนันใหญ่เล็ก:"));
}
}  // namespace
}  // namespace bi_da_xiao_test
