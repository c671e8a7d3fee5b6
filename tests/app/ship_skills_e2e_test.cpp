// The demo's ship skills as a newcomer plays them: through the sample map's door to the lake and
// on through the lake's door to the sea, where the player boards its ship and sets sail for the
// island; the steering arms the ship with its volley, the raider south of the arrival sinks and
// comes back, and with the raider clicked F1 sends the volley (64/1) to the demo server, whose
// damage values and shot come back: the shells fly from the ship to the raider, then splash or
// float their damage numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The lake map's ground and lake with the player by the lake at (700, 500).
constexpr uint32_t ShipSkillsLakeGroundRgb = 0x6A7A3A, ShipSkillsLakeRgb = 0x2A5A9A;
// The sea, and the ships' deck and pennant.
constexpr uint32_t ShipSkillsSeaRgb = 0x2050A0, ShipSkillsDeckRgb = 0xC89858,
                   ShipSkillsPennantRgb = 0xE03030;
// The volley's shell, its first four frames (each 40 lighter in every channel; the last two are
// as light as the ship's sail).
constexpr uint32_t ShipSkillsShellFrames[] = {0x202020, 0x484848, 0x707070, 0x989898};
// The island's west edge lies at map x 820; the ship stops at the island with the view's top at
// map y 300; the raider stands at (600, 820).
constexpr int32_t ShipSkillsIslandX = 820, ShipSkillsViewY = 300;
constexpr int32_t ShipSkillsRaiderX = 600, ShipSkillsRaiderY = 820;

class ShipSkillsE2E : public SampleGameE2E {
 protected:
  // The volley's requests (64/1) are written to the server's log from the target kind on.
  ShipSkillsE2E() : SampleGameE2E({"--show", "4001:2:7"}) {}

  static int32_t Count(const TRgbImage& screen, const TRect& area, uint32_t rgb) {
    int32_t n = 0;
    for (int32_t y = std::max(area.Top, 0); y < std::min(area.Bottom, screen.Height); ++y)
      for (int32_t x = std::max(area.Left, 0); x < std::min(area.Right, screen.Width); ++x)
        n += NearRgb(screen.At(x, y), rgb);
    return n;
  }
  // The first pixel of the colour in the area, or none.
  static bool FirstOf(const TRgbImage& screen, const TRect& area, uint32_t rgb, TPoint& at) {
    for (int32_t y = std::max(area.Top, 0); y < std::min(area.Bottom, screen.Height); ++y)
      for (int32_t x = std::max(area.Left, 0); x < std::min(area.Right, screen.Width); ++x)
        if (NearRgb(screen.At(x, y), rgb)) {
          at = {x, y};
          return true;
        }
    return false;
  }
  // From the sample map's arrival to the sea: below the door at (580..619, 140..159), one step
  // of the up arrow into it, the lake map; one step of the right arrow into the lake's door at
  // its shore, the sea, where the player boards its ship.
  void SailToSea(uint64_t main) {
    ClickGame(main, 600 - 300, 230 - 200);
    if (HasFatalFailure()) return;
    RestPointer(main);
    int32_t viewX = 0, viewY = 0;
    ASSERT_TRUE(StillView(main, 202, 0, viewX, viewY)) << "the player did not walk below the door";
    HoldKeyForAStep("Up");
    const auto byTheLake = [this, main] {
      const TRgbImage screen = input_.CaptureWindow(main);
      return Count(screen, {0, 0, 400, 430}, ShipSkillsLakeGroundRgb) >= 1000 &&
             Count(screen, {600, 0, 800, 430}, ShipSkillsLakeRgb) >= 1000;
    };
    ASSERT_TRUE(WaitFor(byTheLake)) << "no lake map; drawn: " << Shot(main, "ship_skills_lake");
    HoldKeyForAStep("Right");
    const auto atSea = [this, main] {
      const TRgbImage screen = input_.CaptureWindow(main);
      return NearRgb(screen.At(310, 110), ShipSkillsSeaRgb) && SeaIslandLeft(screen) == 620;
    };
    ASSERT_TRUE(WaitFor(atSea)) << "no sea; drawn: " << Shot(main, "ship_skills_sea");
    const auto aboard = [this, main] {
      return Count(input_.CaptureWindow(main), {344, 244, 456, 356}, ShipSkillsPennantRgb) >= 20;
    };
    ASSERT_TRUE(WaitFor(aboard)) << "the player did not board; drawn: "
                                 << Shot(main, "ship_skills_aboard");
  }
};

TEST_F(ShipSkillsE2E, F1AtTheClickedRaiderFiresTheVolleyAndItsShellsFly) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  RestPointer(main);
  SailToSea(main);
  if (HasFatalFailure()) return;

  // Up sets sail for the island, where the ship comes to rest under way; its steering arms it
  // with the volley and its gunpowder, and starts the lake battle's course.
  const int32_t left = SailToTheIsland(main);
  ASSERT_GE(left, 0) << "the ship did not sail to the island; drawn: "
                     << Shot(main, "ship_skills_island");
  const int32_t viewX = ShipSkillsIslandX - left;
  const TRect raiderArea{ShipSkillsRaiderX - viewX - 60, ShipSkillsRaiderY - ShipSkillsViewY - 60,
                         ShipSkillsRaiderX - viewX + 60, ShipSkillsRaiderY - ShipSkillsViewY + 60};
  // The shells' frames, each a shade lighter, over the sea between the ship and the raider.
  const TRect seaBetween{std::min(raiderArea.Left, 340) - 80, 150, 480, raiderArea.Bottom + 60};
  const auto shells = [&] {
    const TRgbImage screen = input_.CaptureWindow(main);
    int32_t n = 0;
    for (const uint32_t rgb : ShipSkillsShellFrames) n += Count(screen, seaBetween, rgb);
    return n;
  };
  // The raider clicked, F1 sends the volley; the server's damage values and shot come back and
  // the shells fly. Six seconds after the first steering the server sinks the raider, which
  // comes back five seconds later: a target that sinks is dropped (F1 is then refused) and a
  // shot at it while it sinks shows nothing; after a volley F1 is refused for five seconds. So
  // the raider is clicked and F1 pressed until shells fly.
  const int32_t calm = shells();
  size_t fired = 0;
  bool flew = false;
  for (int attempt = 0; attempt < 12 && !flew; ++attempt) {
    TPoint deck{};
    if (!WaitFor([&] {
          return FirstOf(input_.CaptureWindow(main), raiderArea, ShipSkillsDeckRgb, deck);
        }))
      break;
    ClickGame(main, deck.X + 2, deck.Y + 2);
    if (HasFatalFailure()) return;
    RestPointer(main);
    PressKey("F1");
    if (!WaitFor([&] { return SeenInLog(server_.Log(), "4001:2:7") > fired; }, 6)) continue;
    fired = SeenInLog(server_.Log(), "4001:2:7");
    flew = WaitFor([&] { return shells() >= calm + 40; }, 6);
  }
  ASSERT_GE(fired, 1u) << "no volley at the server: " << server_.Log()
                       << "; drawn: " << Shot(main, "ship_skills_f1");
  ASSERT_TRUE(flew) << "no shell flew; drawn: " << Shot(main, "ship_skills_shells");
  // They come down, splashing beside the raider or floating their numbers over it.
  EXPECT_TRUE(WaitFor([&] { return shells() <= calm + 10; }))
      << "the shells never came down; drawn: " << Shot(main, "ship_skills_landed");
  server_.Stop();
}
}  // namespace
