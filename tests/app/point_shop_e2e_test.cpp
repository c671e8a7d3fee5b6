// The demo's point shop as a newcomer tries it: a walk to the map's north-west, a click on the
// Pointkeeper, whose answer opens the shop with the balance; the next-page arrow clicked twice at
// once asks for the page once; the empty sub-category shows its one placeholder row in red; a
// double click on a herb opens the amount dialog, whose OK sends the purchase.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample pictures' colours: the NPCs' bodies, the shop's form and the dialog's OK.
constexpr uint32_t PointsNpcRgb = 0x30A050, PointsFormRgb = 0x2C3C50, PointsOkRgb = 0x287828;
constexpr uint32_t PointsRedRgb = 0xF80000;

class PointShopE2E : public SampleGameE2E {
 protected:
  // The talk's request, the page requests and the purchase.
  PointShopE2E()
      : SampleGameE2E({"--show", "1401:0:4", "--show", "4202:0:5", "--show", "4201:0:9"}) {}
  static size_t Count(const std::string& log, const std::string& line) {
    size_t n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  }
};

TEST_F(PointShopE2E, TheShopOpensPagesOnceAndSendsThePurchase) {
  uint64_t main = 0;
  int32_t viewX = 0, viewY = 0;
  WalkToTheNorthWestRole(main, viewX, viewY, {185, 335, 216, 360}, PointsNpcRgb, "points_walk");
  if (HasFatalFailure()) return;
  bool open = false;
  for (int attempt = 0; attempt < 3 && !open; ++attempt) {
    ClickGame(main, 200 - viewX, 330 - viewY + 4);
    RestPointer(main);
    open = WaitFor([&] { return Shows(main, 600, 12, PointsFormRgb); });
  }
  if (!open) Keep(input_.CaptureWindow(main), "points_shop");
  ASSERT_TRUE(open) << "no shop\n" << server_.Log();

  // The next page, asked for once although clicked twice.
  ClickGame(main, 413, 464);
  ClickGame(main, 413, 464);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 4202") != std::string::npos; }))
      << server_.Log();
  // The empty sub-category: its placeholder row's name in red.
  ClickGame(main, 40 + 51 + 25, 85);
  TPoint at;
  const bool red = WaitFor([&] { return FindRgb(main, {100, 126, 300, 154}, PointsRedRgb, at); });
  if (!red) Keep(input_.CaptureWindow(main), "points_placeholder");
  EXPECT_TRUE(red) << "no placeholder row";
  // Back to sub-category 1, page 1: the first herb bought.
  ClickGame(main, 40 + 25, 85);
  PointerAway(main);
  DoubleClickGame(main, 200, 140);
  ClickButton(main, 350 + 20, 64 + 185, 70, 25, PointsOkRgb);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 4201") != std::string::npos; }))
      << server_.Log();

  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 1401:0:4 14 01 08 00"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "shown 4202:0:5 42 02 01 01 02"), 1u) << log;
  EXPECT_EQ(Count(log, "shown 4201:0:9 42 01 01 01 01 F5 01 15 00"), 1u) << log;
  EXPECT_EQ(Count(log, "shown 4202:0:5 42 02 01 02 01"), 1u) << "the empty sub-category" << log;
}
}  // namespace
