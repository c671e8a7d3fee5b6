// The rest at the demo's inn as a person takes it: a walk to the map's north-west, a click on
// the Innkeeper, whose offer asks the price, and Yes. The server starts the rest at once and sends
// the keeper's thanks, the price paid and the player's full HP and SP right behind it: the map
// darkens and the status bar's HP and SP stay as they were while the player rests; once the rest
// is over the screen comes back and the bars are full.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample pictures' colours: the NPCs' bodies, the question's Yes and the status bar's HP and
// SP bars.
constexpr uint32_t InnNpcRgb = 0x30A050, InnYesRgb = 0x288850, InnHpRgb = 0xC03030,
                   InnSpRgb = 0x3050C0;
constexpr int32_t InnAskLeft = (800 - 228) / 2, InnAskTop = (600 - 154) / 2;
// The ends of the bars a full HP and SP reach, which 500 of 600 and 200 of 300 do not.
constexpr TRect InnFullHp{120, 86, 131, 94}, InnFullSp{120, 103, 131, 111};
// Ground of the map, away from the player, the roles and the windows.
constexpr TPoint InnGround[] = {{600, 350}, {520, 460}};

class InnRestE2E : public SampleGameE2E {
 protected:
  // The rest's request, and the talk's request and its end.
  InnRestE2E() : SampleGameE2E({"--show", "1F01:0:2", "--show", "1401:0:4"}) {}

  bool Has(uint64_t window, const TRect& box, uint32_t rgb) {
    TPoint at;
    return FindRgb(window, box, rgb, at);
  }
  bool Full(uint64_t window) {
    return Has(window, InnFullHp, InnHpRgb) && Has(window, InnFullSp, InnSpRgb);
  }
  // The ground darkened to two thirds of its green or less: half way through the darkening,
  // which a slow machine's frames may take a while to reach.
  bool Dark(uint64_t window) {
    for (const TPoint& p : InnGround) {
      const uint32_t c = input_.CapturePixel(window, p.X, p.Y);
      if ((c >> 16 & 0xFF) > 0x30 || (c >> 8 & 0xFF) > 0x38 || (c & 0xFF) > 0x30) return false;
    }
    return true;
  }
};

TEST_F(InnRestE2E, TheRestHoldsWhatFollowsItUntilTheScreenComesBack) {
  uint64_t main = 0;
  int32_t viewX = 0, viewY = 0;
  WalkToTheNorthWestRole(main, viewX, viewY, {255, 335, 286, 360}, InnNpcRgb, "inn_walk");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Has(main, {33, 86, 60, 94}, InnHpRgb); })) << "no HP bar";
  ASSERT_FALSE(Full(main)) << "the newcomer starts short of its full HP and SP";

  // The Innkeeper's offer: the question with Yes, pressed.
  bool asked = false;
  for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
    ClickGame(main, 270 - viewX, 330 - viewY + 4);
    RestPointer(main);
    asked =
        WaitFor([&] { return Shows(main, InnAskLeft + 46 + 3, InnAskTop + 115 + 3, InnYesRgb); });
  }
  if (!asked) Keep(input_.CaptureWindow(main), "inn_offer");
  ASSERT_TRUE(asked) << "no question\n" << server_.Log();
  ClickButton(main, InnAskLeft + 46, InnAskTop + 115, 44, 25, InnYesRgb);
  RestPointer(main);

  // The screen darkens; for the first seconds of the seven the bars stay as they were, although
  // everything behind the rest's start has come.
  const bool darkened = WaitFor([&] { return Dark(main); });
  if (!darkened) Keep(input_.CaptureWindow(main), "inn_rest");
  ASSERT_TRUE(darkened) << "the screen did not darken\n" << server_.Log();
  const auto dark = std::chrono::steady_clock::now();
  EXPECT_NE(server_.Log().find("seen 1F01"), std::string::npos) << "no rest asked for";
  // Sampled while the screen stays dark, over its first three seconds.
  bool early = false;
  WaitFor([&] {
    early = early || Full(main);
    return early || !Dark(main) ||
           std::chrono::steady_clock::now() - dark >= std::chrono::seconds(3);
  });
  EXPECT_FALSE(early) << "a message behind the rest was handled during it";

  // The screen comes back and then the messages are handled: the bars are full.
  ASSERT_TRUE(WaitFor([&] { return !Dark(main); })) << "the screen stayed dark";
  const bool full = WaitFor([&] { return Full(main); });
  if (!full) Keep(input_.CaptureWindow(main), "inn_after");
  ASSERT_TRUE(full) << "the messages behind the rest never came";
  EXPECT_GE(std::chrono::steady_clock::now() - dark, std::chrono::seconds(3));
  EXPECT_FALSE(Shows(main, InnAskLeft + 46 + 3, InnAskTop + 115 + 3, InnYesRgb))
      << "the question stayed";

  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 1401:0:4 14 01 07 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1F01:0:2 1F 01"), std::string::npos) << log;
}
}  // namespace
