// The demo's three-dice game as a newcomer meets it: the chat line "three" brings up the table;
// the stake dialog takes its opening 100, the dice button rolls, the server receives the stake,
// and its dice, the banker's turn and the win end in the win banner over the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample's table fill, the stake dialog's fill, its OK button, the dice button and the red
// letters of the win banner.
constexpr uint32_t ThreeDiceTableRgb = 0x283060, ThreeDiceDialogRgb = 0x3A3050,
                   ThreeDiceOkRgb = 0x287828, ThreeDiceButtonRgb = 0xC02080,
                   ThreeDiceWinRgb = 0xF03030;

class ThreeDiceE2E : public SampleGameE2E {
 protected:
  ThreeDiceE2E() : SampleGameE2E({"--long-waits", "never", "--show", "3B01:2:4"}) {}
  int32_t TablePixels(uint64_t window) {
    const TRgbImage shot = input_.CaptureWindow(window);
    int32_t n = 0;
    for (int32_t y = 0; y < 560; y += 4)
      for (int32_t x = 0; x < 800; x += 4) n += NearRgb(shot.At(x, y), ThreeDiceTableRgb);
    return n;
  }
};

TEST_F(ThreeDiceE2E, ARoundStakedAndRolledEndsInTheWinBanner) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  RestPointer(main);
  TypeText("three");
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return TablePixels(main) > 10000; }))
      << "no three-dice table; drawn: " << Shot(main, "three_dice_table");

  // The stake area opens the dialog at (300, 400); OK takes the 100 it opens with.
  ClickGame(main, 500, 512);
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 300 + 150, 400 + 5, ThreeDiceDialogRgb); }))
      << "no stake dialog; drawn: " << Shot(main, "three_dice_stake");
  ClickButton(main, 300 + 25, 400 + 46, 70, 25, ThreeDiceOkRgb);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return !Shows(main, 300 + 150, 400 + 5, ThreeDiceDialogRgb); }))
      << "the dialog stays; drawn: " << Shot(main, "three_dice_staked");

  ClickButton(main, 620, 430, 42, 36, ThreeDiceButtonRgb);
  if (HasFatalFailure()) return;
  PointerAway(main);
  TPoint at;
  const bool won = WaitFor([&] { return FindRgb(main, {300, 95, 560, 200}, ThreeDiceWinRgb, at); });
  ASSERT_TRUE(won) << "no win banner; drawn: " << Shot(main, "three_dice_won");
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 3B01:2:4 64 00 00 00"), std::string::npos) << log;
}
}  // namespace
