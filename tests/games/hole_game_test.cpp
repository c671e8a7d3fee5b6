// The hole game over the scripted server's socket: opened by the server (23/80), its holes
// clicked on the display with the coin and bag refusals, one 23/55 per dug hole and a new deal
// after the 25th, and 23/56 when the player closes it or a fight starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/hole_game.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/games/services_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/pack_writer.h"

namespace hole_game_test {
namespace {
using namespace services_fixture;
constexpr int32_t HoleOwnId = 7711;
constexpr uint32_t HoleGround = 0x305030, HoleShut = 0x806040, HoleOpen = 0x202020;
// The opened hole's three frames, each of its own colour; the first is HoleOpen.
constexpr uint32_t HoleOpenFrames[3] = {HoleOpen, 0x602020, 0x206020};

std::vector<uint8_t> HoleOpenStrip() {
  BmpPicture strip;
  strip.width = 127;
  strip.height = 3 * 64;
  for (int32_t y = 0; y < strip.height; ++y)
    for (int32_t x = 0; x < strip.width; ++x) strip.pixels.push_back(HoleOpenFrames[y / 64]);
  return EncodeBmp(strip);
}

class HoleGame : public ServicesTest {
 protected:
  HoleGame() : ServicesTest(HoleOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    ServicesTest::Prepare();
    TRecordFileWriter items = ItemFile();
    items.Add(Item(THx_HoleGame::ChristmasCoin).Name("coin").Category(38));
    for (uint16_t n = 0; n < 25; ++n)
      items.Add(Item(uint16_t(FirstGoods + n)).Name("goods" + std::to_string(n + 1)));
    folder_.Write("Data/Item.Dat", items.Bytes());
    std::vector<PackMember> pictures = {
        {"PicHole1.bmp", EncodeSolidBmp(800, 600, HoleGround)},
        {"Icon_BHole.bmp", HoleOpenStrip()},
        {"btn_Close.bmp", EncodeSolidBmp(70, 75, 0x606060)},
    };
    // The holes are buttons: a frame for each state, the pointer's among them.
    for (int32_t v = 1; v <= 3; ++v)
      for (int32_t k = 1; k <= 3; ++k)
        pictures.push_back({"Icon_hole" + std::to_string(v) + std::to_string(k) + ".bmp",
                            EncodeSolidBmp(127, 3 * 63, HoleShut)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  THx_HoleGame& W() { return *Hx_HoleGame; }
  void Open() {
    server_->Reply(TBodyBuilder(23, 80));
    ASSERT_TRUE(Settled([this] { return W().Visible; }));
    Frame();
  }
  void Dig(int32_t n) { ClickOn(*W().Holes[size_t(n)], 63, 31); }
  uint16_t HolePixel(int32_t n) {
    const TPoint at = W().Holes[size_t(n)]->GetScreenPos();
    Frame();
    return Shown().Pixel(at.X + 63, at.Y + 31);
  }
};

TEST_F(HoleGame, EachDugHoleSendsItsRequestUntilTheTwentyFifthDealsANewGrid) {
  Open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(HolePixel(1), Rgb565(HoleShut));
  ClearPanel();
  Dig(1);
  EXPECT_EQ(Panel(), cp874("ท่านไม่มีเหรียญคริสมาสต์"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_EQ(HolePixel(1), Rgb565(HoleShut)) << "without a coin nothing is dug";
  Give(THx_HoleGame::ChristmasCoin);
  ClearPanel();
  Dig(1);
  EXPECT_EQ(Panel(), "");
  EXPECT_EQ(HolePixel(1), Rgb565(HoleOpen)) << "dug at once, before the server answers";
  Dig(1);
  EXPECT_EQ(Requests(23, 55).size(), 1u) << "a dug hole takes no second click";
  for (int32_t n = 2; n <= 24; ++n) Dig(n);
  EXPECT_EQ(HolePixel(24), Rgb565(HoleOpen));
  EXPECT_EQ(Requests(23, 55).size(), 24u);
  Dig(25);
  const std::vector<std::string> sent = Requests(23, 55);
  ASSERT_EQ(sent.size(), 25u);
  for (const std::string& r : sent) EXPECT_EQ(r, std::string("\x17\x37", 2));
  for (int32_t n : {1, 13, 25})
    EXPECT_EQ(HolePixel(n), Rgb565(HoleShut)) << "hole " << n << " in the new deal";
  EXPECT_TRUE(W().Visible);
  EXPECT_TRUE(Requests(23, 56).empty());
}

TEST_F(HoleGame, ADugHoleOpensInThreeFramesTwoHundredMillisecondsApartAndStaysOpen) {
  Give(THx_HoleGame::ChristmasCoin);
  Open();
  if (HasFatalFailure()) return;
  // Taken before the click, so that the hole's own stamp is no earlier.
  uint32_t since = GetTickCount();
  Dig(3);
  EXPECT_EQ(HolePixel(3), Rgb565(HoleOpenFrames[0]));
  // Each frame follows the one before once 200 ms have passed on the clock, and only then.
  for (int32_t f = 1; f <= 2; ++f) {
    int32_t steps = 0;
    while (HolePixel(3) == Rgb565(HoleOpenFrames[f - 1]) && steps++ < 100) clock_->Advance(10);
    EXPECT_EQ(HolePixel(3), Rgb565(HoleOpenFrames[f])) << "frame " << f;
    EXPECT_GE(TickDiff(since, GetTickCount()), 200u) << "frame " << f;
    since = GetTickCount();
  }
  clock_->Advance(1000);
  EXPECT_EQ(HolePixel(3), Rgb565(HoleOpenFrames[2])) << "the last frame stays";
}

TEST_F(HoleGame, AFullBagIsRefusedAndSendsNothing) {
  Give(THx_HoleGame::ChristmasCoin);
  for (uint16_t n = 0; n < 24; ++n) Give(uint16_t(FirstGoods + n));
  Open();
  if (HasFatalFailure()) return;
  ClearPanel();
  Dig(7);
  EXPECT_EQ(Panel(), cp874("โปรดเคลียร์ที่ว่างก่อน,จึงจะแลกของขวัญได้"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_EQ(HolePixel(7), Rgb565(HoleShut));
  EXPECT_TRUE(Requests(23, 55).empty());
}

TEST_F(HoleGame, TheCloseButtonAndAFightLeaveTheGameAtTheServer) {
  Open();
  if (HasFatalFailure()) return;
  ClickOn(*W().CloseButton, 35, 12);
  EXPECT_FALSE(W().Visible);
  EXPECT_EQ(Requests(23, 56), std::vector<std::string>{std::string("\x17\x38", 2)});
  Open();
  if (HasFatalFailure()) return;
  server_->Reply(FightStartMessage(3, 0, {CellCombatant(1, 2, HoleOwnId, 2, 2, 90)}));
  ASSERT_TRUE(FramesUntil([this] { return !W().Visible; }));
  EXPECT_EQ(Requests(23, 56).size(), 2u);
}
}  // namespace
}  // namespace hole_game_test
