// The demo's fight, as a person starts it: the walk onto the sample map's marked place makes the
// demo server start a fight; the world freezes, the entry wipe plays, and the field shows the
// player, its two followers and the three monsters on their cells, compared with its golden once
// the wipe has ended.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;

// The view's origin where the player arrives at (700, 500), and a point of the player's body
// there.
constexpr int32_t FightViewX = 300, FightViewY = 200;
constexpr int32_t FightArrivalX = 400, FightArrivalY = 304;
// The field's background at the left edge below the status bar: the earth of the square two
// below its first, which is of the first square's colour.
constexpr uint32_t FieldEarthRgb = 0x4A3A28;
constexpr int32_t FieldEarthX = 4, FieldEarthY = 132;
// The fighters on their cells, their names over them: the monsters on row 1 (cells (1, 1) to
// (1, 3), about (340, 248) to (206, 314)) and the player with its followers on row 2 (cells
// (2, 0) to (2, 2), about (674, 354) to (540, 420)); above the chat lines.
constexpr TRect FightersArea{150, 150, 720, 440};

// Whether a colour shows anywhere in an area of a shot.
bool ShowsIn(const TRgbImage& shot, const TRect& area, uint32_t rgb) {
  for (int32_t y = area.Top; y < area.Bottom; ++y)
    for (int32_t x = area.Left; x < area.Right; ++x)
      if (NearRgb(shot.At(x, y), rgb)) return true;
  return false;
}

class FightE2E : public SampleGameE2E {};

TEST_F(FightE2E, TheWalkOntoTheMarkedPlaceOpensTheFieldWithItsFighters) {
  uint64_t main = 0;
  EnterWorld(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, FightArrivalX, FightArrivalY, 0x3060E0); }))
      << "no figure on the sample map";

  const TRect& place = SampleFightPlace;
  ClickGame(main, (place.Left + place.Right) / 2 - FightViewX,
            (place.Top + place.Bottom) / 2 - FightViewY);
  RestPointer(main);
  // The field replaces the frozen world once the wipe has ended: its earth in the corner and
  // the three monsters' bodies on their side.
  const auto fieldShown = [](const TRgbImage& screen) {
    return NearRgb(screen.At(FieldEarthX, FieldEarthY), FieldEarthRgb) &&
           ShowsIn(screen, FightersArea, SampleWolfRgb) &&
           ShowsIn(screen, FightersArea, SampleBoarRgb) &&
           ShowsIn(screen, FightersArea, SampleCrowRgb);
  };
  TRgbImage shot;
  const bool shown = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return fieldShown(shot);
  });
  if (!shown) Keep(shot, "demo_fight");
  ASSERT_TRUE(shown) << "no fight field with its monsters";
  EXPECT_TRUE(ShowsIn(shot, FightersArea, 0x3060E0)) << "the player's body is not on the field";
  EXPECT_TRUE(ShowsIn(shot, FightersArea, 0xE0B030)) << "Wen is not on the field";
  EXPECT_TRUE(ShowsIn(shot, FightersArea, 0x806040)) << "Red Hare is not on the field";
  if (MatchGolden(main, FightersArea, "demo_fight", fieldShown)) GTEST_SKIP() << "golden written";
}
}  // namespace
