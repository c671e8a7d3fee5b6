// The lotto screens over the scripted server's socket, as the server starts them (57/1 kinds 4
// and 6): balls picked and dropped by clicks on the board, the bet from the screen's button at
// the server, its refusals, the bet list and the pool read back from the display, and the drawing
// machine's six balls with the matches and the prize table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/lotto_machine_main.h"
#include "games/lotto_main.h"
#include "games/lotto_manager.h"
#include "games/machine_manager.h"
#include "games/sport_manage.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jpeg_writer.h"
#include "tools/pack_writer.h"
#include "world/player/player.h"

namespace lotto_test {
namespace {
constexpr int32_t LottoOwnId = 6101;
// Each picture gets a colour of its own, so one pixel read from the display tells which picture,
// or which row of a ball strip, was drawn there.
constexpr uint32_t LottoBack = 0x204060, MachineBack = 0x402010, BallPlain = 0x2080F0,
                   BallHover = 0x20F080, BallChosen = 0xF0F020, BetPlain = 0xC0C0C0,
                   BetWinning = 0xF02020, BetSpecial = 0xF0F0F0, PrizeBlue = 0x40F0F0,
                   PrizeRed = 0xF040F0, ButtonGrey = 0x808080;
// Panel texts are compared after cp874(), because the panel holds them in that code page.
constexpr const char* TooMany = "ท่านเลือกหมายเลขมากเกินไปแล้ว!";
constexpr const char* NoMoney = "เงินทองบนตัวท่านไม่พอแล้ว!";
constexpr const char* ClaimFirst = "โปรดแลกรางวัลของงวดก่อนแล้วจึงค่อยแทงใหม่";
constexpr const char* AtLimit = "ถึงขีดจำกัดแล้ว ซื้อไม่ได้อีกแล้วนะ!";
constexpr const char* TooFew = "หมายเลขยังไม่พอโปรดเลือกเพิ่ม!";

std::string LottoBytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

// A ball strip: three 40-pixel rows, each with a 6 x 6 top-left corner of the colour key.
std::vector<uint8_t> LottoBall() {
  // The strip's rows are plain, hovered and chosen, from top to bottom, so the colour found at a
  // ball's centre gives its state.
  BmpPicture ball;
  ball.width = 40;
  ball.height = 120;
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 40; ++x) {
      const uint32_t row = y < 40 ? BallPlain : y < 80 ? BallHover : BallChosen;
      // y % 40 repeats the keyed corner in each of the three rows, so the ball has the same
      // transparent corner in every state.
      ball.pixels.push_back(x < 6 && y % 40 < 6 ? 0x00FF00 : row);
    }
  return EncodeBmp(ball);
}

// The digit is coded in the red byte: 0 gives 0x18 and 9 gives 0xF0, which still fits. Neighbours
// are 0x18 apart, three steps of 5-bit red, so the one step that Near allows cannot confuse two
// digits.
uint32_t LottoDigit(int32_t d) {
  return uint32_t((d + 1) * 0x18) << 16 | 0xA0;
}

// JPEG is lossy, so a background pixel may come back slightly off this colour; Near's tolerance
// absorbs that.
std::vector<uint8_t> LottoJpeg(uint32_t colour) {
  JpegPicture back;
  back.width = 800;
  back.height = 600;
  back.pixels.assign(size_t(800) * 600, colour);
  return EncodeJpeg(back);
}

// One row of the refusal table: the money given, the number of bet records and the prize state
// they share, and how many balls are clicked before the bet button.
struct TBetCase {
  const char* name;
  int32_t money;
  uint8_t prizeState;
  int32_t records;
  int32_t chosen;
  const char* refusal;  // null: the bet goes out
};

class LottoScreens : public ItemsSocketTest {
 protected:
  LottoScreens() : ItemsSocketTest(LottoOwnId) {}
  void Prepare() override {
    folder_.Write("pic/map28.Jmg",
                  LottoBytes(EncodePack({{"LOGround01.jpg", LottoJpeg(LottoBack)},
                                         {"LOGround02.jpg", LottoJpeg(MachineBack)}})));
    // The number strips are one solid colour each, so a test sees which strip was used and how
    // many digits were drawn, but not which digits.
    std::vector<PackMember> pictures = {{"Number_MB2.bmp", EncodeSolidBmp(110, 12, BetPlain)},
                                        {"Number_MR2.bmp", EncodeSolidBmp(110, 12, BetWinning)},
                                        {"Number_MW2.bmp", EncodeSolidBmp(110, 12, BetSpecial)},
                                        {"Number_sb.bmp", EncodeSolidBmp(160, 17, PrizeBlue)},
                                        {"Number_sr.bmp", EncodeSolidBmp(160, 17, PrizeRed)},
                                        {"machine.bmp", EncodeSolidBmp(462, 1140, 0x606060)},
                                        {"Lottosball.bmp", EncodeSolidBmp(16, 16, 0xE0E0E0)},
                                        {"L10000.bmp", EncodeSolidBmp(20, 80, 0xF08000)}};
    for (const char* button : {"Btn_ClearN", "Btn_Sel", "Btn_Makebet", "Btn_LHelp", "Btn_Lexit"})
      pictures.push_back({std::string(button) + ".bmp", EncodeSolidBmp(90, 90, ButtonGrey)});
    // The 0 is a fixed part of the name and not padding: ball 9 is Ball09.bmp and ball 10 is
    // Ball010.bmp.
    for (int32_t n = 1; n <= 42; ++n)
      pictures.push_back({"Ball0" + std::to_string(n) + ".bmp", LottoBall()});
    // Unlike the strips above, these digits differ in colour, which lets the pool test read the
    // number itself.
    for (int32_t d = 0; d <= 9; ++d)
      pictures.push_back(
          {"LNum" + std::to_string(d) + ".bmp", EncodeSolidBmp(20, 30, LottoDigit(d))});
    folder_.Write("pic/images.Bmg", LottoBytes(EncodePack(pictures)));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A failed ASSERT in the base SetUp leaves just that function, so the failure has to be
    // checked here before the server is used.
    if (HasFatalFailure()) return;
    // The world is ready and the map's fade-in over: the board hears the clicks.
    server_->Reply(TBodyBuilder(5, 4));
    ASSERT_TRUE(Settled([] { return HumManage->WorldReady; }));
  }
  // Kind 4 brings up the betting board and kind 6 the drawing machine.
  void Start(uint8_t kind) {
    Deliver(TBodyBuilder(57, 1).U8(kind), [kind] { return SportManage->Kind == kind; });
  }
  // The amount in 26/1 is added to what the player has, so the wait is for the old sum plus the
  // amount, not for the amount alone.
  void GiveMoney(int32_t amount) {
    const int32_t before = Player->Money;
    Deliver(TBodyBuilder(26, 1).I32(amount), [&] { return Player->Money == before + amount; });
  }
  // A click on ball n of the board at the offset inside its cell.
  void ClickBall(int32_t n, int32_t dx = 20, int32_t dy = 20) {
    // Balls lie ten to a row in 40-pixel cells, counted from 1. Ball 17 is column 6, row 1 (from
    // 0), so its cell starts at 240, 40 from the board's corner; the default offset hits its
    // centre.
    ClickAt(LottoBoardLeft + 40 * ((n - 1) % 10) + dx, LottoBoardTop + 40 * ((n - 1) / 10) + dy);
  }
  uint16_t At(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  bool Near(int32_t x, int32_t y, uint32_t rgb) {
    // Both colours are compared as 5-6-5 values. Green has one bit more than red and blue, so it
    // may differ by 2 steps where they may differ by 1.
    const uint16_t got = At(x, y), want = Rgb565(rgb);
    return std::abs((got >> 11) - (want >> 11)) <= 1 &&
           std::abs(((got >> 5) & 63) - ((want >> 5) & 63)) <= 2 &&
           std::abs((got & 31) - (want & 31)) <= 1;
  }
  // The bet at the server once the button is clicked: the body after the code and sub-code.
  std::string BetAtServer() {
    // The count is taken before the click, so an earlier bet cannot be mistaken for this one. If
    // no new request arrives the result is an empty string, which fails the caller's comparison.
    const size_t before = ReceivedOf(61).size();
    ClickOn(LottoMain->BetButton, 20, 10);
    const std::vector<std::string> got = SentOf({61}, before + 1);
    return got.size() > before ? got.back() : std::string();
  }
  // The numbers keep the order given; the expected body is order-sensitive.
  std::string Bet(std::vector<uint8_t> numbers) {
    TBodyBuilder b(61, 1);
    for (uint8_t n : numbers) b.U8(n);
    return b.Bytes();
  }
  // A bet record of the period (61/1 or 61/7) with its prize state.
  void Record(uint8_t sub, uint8_t state, std::vector<uint8_t> numbers) {
    // The reply is sent without waiting for its effect; callers that depend on the record wait for
    // BetCount themselves.
    TBodyBuilder b(61, sub);
    b.U8(state);
    for (uint8_t n : numbers) b.U8(n);
    server_->Reply(b);
  }
  // The top-left pixel of bet k's number i (both from 1), its first digit.
  static std::pair<int32_t, int32_t> BetDigit(int32_t k, int32_t i) {
    // Bets are 20 pixels apart downwards and numbers 30 across; the final 2 steps inside the
    // digit. Bet 1, number 1 is read at 611, 56, and its second digit 10 pixels further right.
    return {579 + 30 * i + 2, 34 + 20 * k + 2};
  }
};

// The second click on 17 drops it and frees slot 2. Ball 8 then goes into that slot instead of
// behind 42, which gives 5, 8, 23, 31, 42.
TEST_F(LottoScreens, BallsFillTheFreedSlotAndTheBetCarriesTheSlotOrder) {
  // The bet needs at least 100 in money; with less, the refusal for money would come before
  // anything about the balls.
  GiveMoney(1000);
  Start(4);
  ASSERT_TRUE(LottoMain->Visible);
  for (int32_t n : {5, 17, 23, 31, 42}) ClickBall(n);
  ClickBall(17);
  ClickBall(8);
  // The chosen row of 8 at slot 2 of the choice line, and on the board.
  Frame();
  EXPECT_TRUE(Near(100 + 45 * 2 + 20, 470, BallChosen));
  EXPECT_TRUE(Near(LottoBoardLeft + 40 * 7 + 20, LottoBoardTop + 20, BallChosen));
  EXPECT_TRUE(Near(LottoBoardLeft + 40 * 6 + 20, LottoBoardTop + 40 + 20, BallPlain))
      << "17 is plain again";
  EXPECT_EQ(BetAtServer(), Bet({5, 8, 23, 31, 42}));
  Frame();
  EXPECT_TRUE(Near(100 + 45 + 20, 470, LottoBack)) << "the choice is cleared";
}

TEST_F(LottoScreens, ASixthBallIsRefusedAndMissesChooseNothing) {
  GiveMoney(1000);
  Start(4);
  ClickBall(41, 2, 2);                                                 // a transparent corner of 41
  // This cell would be number 45, past the last ball, 42.
  ClickAt(LottoBoardLeft + 40 * 4 + 20, LottoBoardTop + 4 * 40 + 20);  // row 5, column 5
  ClickAt(545, 250);                                                   // off the board
  // Emptying the panel first makes sure the text read next comes from the click that follows.
  ClearPanel();
  ClickOn(LottoMain->BetButton, 20, 10);
  EXPECT_EQ(Panel(), cp874(TooFew)) << "nothing was chosen";
  // These clicks also prove the misses: had the corner click chosen 41, clicking it here would
  // drop it and the bet at the end would lack it.
  for (int32_t n : {1, 2, 3, 4, 41}) ClickBall(n);
  Frame();
  ClearPanel();
  ClickBall(42);
  EXPECT_EQ(Panel(), cp874(TooMany));
  Frame();
  EXPECT_TRUE(Near(LottoBoardLeft + 40 + 20, LottoBoardTop + 4 * 40 + 20, BallHover))
      << "42 is under the mouse, not chosen";
  // The ball's transparent corner drops the hover; the cell's own top-left edge keeps it.
  const int32_t left42 = LottoBoardLeft + 40, top42 = LottoBoardTop + 4 * 40;
  // Offset 3, 3 lies inside the 6 x 6 transparent corner.
  Input().Move(left42 + 3, top42 + 3);
  Frame();
  EXPECT_TRUE(Near(left42 + 20, top42 + 20, BallPlain));
  // Offset 0, 0 is a keyed pixel too, yet it counts as on the ball. The ball was plain just
  // before, so the hover seen here is set by this move.
  Input().Move(left42, top42);
  Frame();
  EXPECT_TRUE(Near(left42 + 20, top42 + 20, BallHover));
  // The refused sixth ball has left the five chosen ones as they were.
  EXPECT_EQ(BetAtServer(), Bet({1, 2, 3, 4, 41}));
}

TEST_F(LottoScreens, TheRandomChoiceFillsFiveDifferentNumbers) {
  GiveMoney(1000);
  Start(4);
  // The fixed seed makes the drawn numbers the same on each run.
  SetRandSeed(7);
  ClickOn(LottoMain->RandomButton, 20, 10);
  const std::string sent = BetAtServer();
  // Seven bytes are the code 61, the sub-code 1 and five numbers, so the numbers start at index 2.
  ASSERT_EQ(sent.size(), 7u);
  std::vector<int32_t> seen;
  for (size_t i = 2; i < 7; ++i) {
    const int32_t n = uint8_t(sent[i]);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 42);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), n), 0) << n;
    seen.push_back(n);
  }
  ClickOn(LottoMain->ClearButton, 20, 10);
  ClearPanel();
  ClickOn(LottoMain->BetButton, 20, 10);
  EXPECT_EQ(Panel(), cp874(TooFew));
}

class LottoBetRefusals : public LottoScreens, public ::testing::WithParamInterface<TBetCase> {};

TEST_P(LottoBetRefusals, TheFirstRefusalThatHoldsIsShown) {
  const TBetCase& c = GetParam();
  if (c.money > 0) GiveMoney(c.money);
  Start(4);
  // The records differ in their first number and share the case's prize state.
  for (int32_t k = 1; k <= c.records; ++k) Record(1, c.prizeState, {uint8_t(k), 11, 12, 13, 14});
  ASSERT_TRUE(FramesUntil([&] { return LottoManager->BetCount == c.records; }));
  // The clicked balls are 21 upwards, so five of them give the bet 21 to 25.
  for (int32_t n = 1; n <= c.chosen; ++n) ClickBall(n + 20);
  ClearPanel();
  const size_t before = ReceivedOf(61).size();
  if (c.refusal) {
    ClickOn(LottoMain->BetButton, 20, 10);
    EXPECT_EQ(Panel(), cp874(c.refusal));
    Idle();
    EXPECT_EQ(ReceivedOf(61).size(), before) << "nothing was sent";
  } else {
    EXPECT_EQ(BetAtServer(), Bet({21, 22, 23, 24, 25}));
  }
}

// Each refused case meets the conditions checked before its own, which fixes the order money,
// unclaimed prize, limit, number of balls. Money passes at 100 and fails at 99; 19 records leave
// room for one more bet and 20 do not; prize state 2 blocks betting and 1 does not.
INSTANTIATE_TEST_SUITE_P(Order, LottoBetRefusals,
                         ::testing::Values(TBetCase{"no_money_before_all", 99, 2, 20, 5, NoMoney},
                                           TBetCase{"claim_before_limit", 100, 2, 20, 5,
                                                    ClaimFirst},
                                           TBetCase{"limit_before_choice", 100, 1, 20, 4, AtLimit},
                                           TBetCase{"four_numbers", 100, 1, 19, 4, TooFew},
                                           TBetCase{"five_numbers_go", 100, 1, 19, 5, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LottoScreens, TheBetListShowsTwoDigitsAndAnAcceptedBetEmptiesIt) {
  Start(4);
  Record(1, 1, {4, 9, 10, 13, 32});
  Record(1, 1, {1, 2, 3, 4, 5});
  ASSERT_TRUE(FramesUntil([] { return LottoManager->BetCount == 2; }));
  Frame();
  for (int32_t k : {1, 2})
    for (int32_t i = 1; i <= 5; ++i) {
      const auto [x, y] = BetDigit(k, i);
      EXPECT_TRUE(Near(x, y, BetPlain)) << k << "," << i << ": the first digit, 0 below 10";
      EXPECT_TRUE(Near(x + 10, y, BetPlain)) << k << "," << i;
    }
  const auto [x3, y3] = BetDigit(3, 1);
  EXPECT_TRUE(Near(x3, y3, LottoBack)) << "no third record";
  // 61/3 with value 3 is the accepted bet: it empties the list.
  Deliver(TBodyBuilder(61, 3).U8(3), [] { return LottoManager->BetCount == 0; });
  Frame();
  const auto [x1, y1] = BetDigit(1, 1);
  EXPECT_TRUE(Near(x1, y1, LottoBack)) << "the list is empty";
  EXPECT_EQ(Panel(), cp874("การรับแทงสำเร็จ ขอให้ถูกรางวัลใหญ่!"));
  // The new record must appear in the first row, at the pixel just seen empty, so the list starts
  // over from the top.
  Record(1, 1, {7, 8, 9, 10, 11});
  ASSERT_TRUE(FramesUntil([] { return LottoManager->BetCount == 1; }));
  Frame();
  EXPECT_TRUE(Near(x1, y1, BetPlain)) << "a new record after it";
}

TEST_F(LottoScreens, ThePoolEndsAtX530AndANegativeAmountDrawsNothing) {
  Start(4);
  Deliver(TBodyBuilder(61, 2).I32(1234567), [] { return LottoManager->PoolAmount == 1234567; });
  Frame();
  // Digits are 28 pixels apart and the last starts at 530 whatever the length. For 1234567 the 7
  // is read at 535 and the 1 at 530 - 168 + 5 = 367.
  for (int32_t i = 0; i < 7; ++i)
    EXPECT_TRUE(Near(530 - 28 * (6 - i) + 5, 40, LottoDigit(i + 1))) << "digit " << i + 1;
  EXPECT_TRUE(Near(530 - 28 * 7 + 5, 40, LottoBack)) << "seven digits only";
  Deliver(TBodyBuilder(61, 2).I32(0), [] { return LottoManager->PoolAmount == 0; });
  Frame();
  EXPECT_TRUE(Near(535, 40, LottoDigit(0)));
  EXPECT_TRUE(Near(530 - 28 + 5, 40, LottoBack)) << "one digit";
  // Zero was on display just before, so the blank last place shows that the old digit is gone as
  // well.
  Deliver(TBodyBuilder(61, 2).I32(-5), [] { return LottoManager->PoolAmount == -5; });
  Frame();
  EXPECT_TRUE(Near(535, 40, LottoBack));
  EXPECT_TRUE(Near(530 - 28 + 5, 40, LottoBack));
}

TEST_F(LottoScreens, TheLeaveButtonAsksAndTheEndThanks) {
  Start(4);
  const size_t before = ReceivedOf(57).size();
  ClickOn(LottoMain->ExitButton, 20, 10);
  const std::vector<std::string> got = SentOf({57}, before + 1);
  ASSERT_GT(got.size(), before);
  // The length is given explicitly: the request is the two bytes 57 and 1 with nothing after them.
  EXPECT_EQ(got.back(), std::string("\x39\x01", 2));
  EXPECT_EQ(SportManage->Kind, 4) << "the server ends the game";
  ClearPanel();
  // The screen closes on the server's 57/2, not on the click.
  Deliver(TBodyBuilder(57, 2), [] { return SportManage->Kind == 0; });
  EXPECT_FALSE(LottoMain->Visible);
  EXPECT_EQ(Panel(), cp874("ขอบคุณที่มาเยือน!"));
}

TEST_F(LottoScreens, TheMachineRollsSixBallsThenColoursTheMatches) {
  Start(6);
  ASSERT_NE(MachineManager, nullptr);
  ASSERT_TRUE(LottoMachineMain->Visible);
  // Against the draw 1, 2, 3, 4, 5 and 41, this bet has two numbers among the first five balls,
  // one equal to the sixth, and two that miss.
  Record(7, 0, {1, 2, 40, 41, 42});
  // A 61/8 body holds the prize class, the number of winners and the class's amount.
  server_->Reply(TBodyBuilder(61, 8).U8(1).I32(0).I32(500));
  server_->Reply(TBodyBuilder(61, 8).U8(2).I32(4).I32(1000));
  server_->Reply(TBodyBuilder(61, 8).U8(6).I32(4).I32(70000));
  Deliver(TBodyBuilder(61, 9).U8(1).U8(2).U8(3).U8(4).U8(5).U8(41),
          [] { return MachineManager->EffectState == 1; });
  // Until the sixth ball lands at its place, no number of the bet is coloured.
  const auto sixthShown = [this] { return Near(195 + 300 + 20, 70, BallChosen); };
  bool plainUntilSixth = true;
  // The loop is bounded at 3000 frames of 30 ms, 90 seconds on the test's clock, so a machine that
  // never finishes fails the ASSERT below instead of hanging.
  for (int32_t i = 0; i < 3000 && !sixthShown(); ++i) {
    // The bet is checked before the clock advances, so the frames sampled are those in which the
    // sixth ball is not yet at its place.
    for (int32_t b = 1; b <= 5; ++b) {
      const auto [x, y] = BetDigit(1, b);
      plainUntilSixth = plainUntilSixth && Near(x, y, BetPlain);
    }
    clock_->Advance(30);
    Frame();
  }
  ASSERT_TRUE(sixthShown());
  EXPECT_TRUE(plainUntilSixth);
  Frame();
  for (int32_t i = 1; i <= 5; ++i)
    EXPECT_TRUE(Near(195 + 50 * i + 20, 70, BallPlain)) << "ball " << i;
  // 1 and 2 win, 41 matches the sixth ball and gets the special colour, 40 and 42 stay plain.
  const std::vector<uint32_t> want = {BetWinning, BetWinning, BetPlain, BetSpecial, BetPlain};
  for (int32_t i = 1; i <= 5; ++i) {
    const auto [x, y] = BetDigit(1, i);
    EXPECT_TRUE(Near(x, y, want[size_t(i - 1)])) << "number " << i;
  }
  // Class 1: 500 among no winners shares 0; class 2: 1000 among 4 is 250 each; class 6 is no
  // class. The total 1500 ends at 495.
  EXPECT_TRUE(Near(395 - 30 + 2, 447, PrizeBlue));
  // The table's numbers end at fixed right edges with 10 pixels a digit: the amount at 395, the
  // winners at 450, the share at 525. Here the winners are the single digit 0.
  EXPECT_TRUE(Near(450 - 10 + 2, 447, PrizeBlue));
  EXPECT_TRUE(Near(525 - 10 + 2, 447, PrizeRed));
  EXPECT_FALSE(Near(525 - 20 + 2, 447, PrizeRed)) << "a share of one digit, 0";
  // Class 2 is one row, 20 pixels, lower; its share has three digits, so the first starts 30
  // pixels left of the edge.
  EXPECT_TRUE(Near(525 - 30 + 2, 467, PrizeRed)) << "250";
  EXPECT_TRUE(Near(495 - 40 + 2, 404, PrizeRed));
  // Class 6's 70000 would have made the total five digits long and coloured this place.
  EXPECT_FALSE(Near(495 - 50 + 2, 404, PrizeRed)) << "1500, not 71500";
}
}  // namespace
}  // namespace lotto_test
