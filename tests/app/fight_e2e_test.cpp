// The demo's fight, as a person starts it: the walk onto the sample map's marked place makes the
// demo server start a fight; the world freezes, the entry wipe plays, and the field shows the
// player, its two followers and the three monsters on their cells, compared with its golden once
// the wipe has ended. Then the server's turn plays: the player runs to the Wolf and strikes it,
// the damage numbers and the miss float, the Wolf falls and lies, and the server ends the fight.
#include <gtest/gtest.h>

#include <algorithm>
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
// The field's background in the top right corner, clear of the status bar and its fight
// layout: the earth of the first row's thirteenth square, of the first square's shade.
constexpr uint32_t FieldEarthRgb = 0x4A3A28;
constexpr int32_t FieldEarthX = 780, FieldEarthY = 4;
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

// The bounding box of a colour's pixels in an area of a shot; empty when none shows.
TRect BoxOf(const TRgbImage& shot, const TRect& area, uint32_t rgb) {
  TRect box{area.Right, area.Bottom, area.Left, area.Top};
  for (int32_t y = area.Top; y < area.Bottom; ++y)
    for (int32_t x = area.Left; x < area.Right; ++x)
      if (NearRgb(shot.At(x, y), rgb)) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

constexpr uint32_t PlayerBodyRgb = 0x3060E0;
// The Wolf's cell (1, 2) and the player's (2, 2), each with room for its figure above its point.
constexpr TRect WolfCellArea{213, 200, 333, 300};
constexpr TRect PlayerCellArea{480, 340, 600, 440};
// Where the player strikes the Wolf from: in front of it, toward the player's side.
constexpr TRect BesideWolfArea{280, 220, 420, 360};
// Where the numbers and words fly over the monsters' side.
constexpr TRect NumbersArea{100, 40, 480, 330};
// The damage digits and the letters of the miss.
constexpr uint32_t DamageRgb = 0xF03030;

class FightE2E : public SampleGameE2E {
 protected:
  // Logs in, walks onto the marked place and waits for the field with its monsters.
  void OpenTheFight(uint64_t& main) {
    EnterWorld(main);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] { return Shows(main, FightArrivalX, FightArrivalY, 0x3060E0); }))
        << "no figure on the sample map";
    ClickGame(main, PlaceX(), PlaceY());
    RestPointer(main);
    ASSERT_TRUE(WaitFor([&] { return FieldShown(input_.CaptureWindow(main)); }))
        << "no fight field with its monsters";
  }
  static int32_t PlaceX() {
    return (SampleFightPlace.Left + SampleFightPlace.Right) / 2 - FightViewX;
  }
  static int32_t PlaceY() {
    return (SampleFightPlace.Top + SampleFightPlace.Bottom) / 2 - FightViewY;
  }
  static bool FieldShown(const TRgbImage& screen) {
    return NearRgb(screen.At(FieldEarthX, FieldEarthY), FieldEarthRgb) &&
           ShowsIn(screen, FightersArea, SampleWolfRgb) &&
           ShowsIn(screen, FightersArea, SampleBoarRgb) &&
           ShowsIn(screen, FightersArea, SampleCrowRgb);
  }
};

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
  // The player and its followers enter: they come onto their cells from behind them.
  const auto sideOn = [&](const TRgbImage& screen) {
    return fieldShown(screen) && ShowsIn(screen, FightersArea, 0x3060E0) &&
           ShowsIn(screen, FightersArea, 0xE0B030) && ShowsIn(screen, FightersArea, 0x806040);
  };
  const bool entered = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return sideOn(shot);
  });
  if (!entered) Keep(shot, "demo_fight");
  EXPECT_TRUE(ShowsIn(shot, FightersArea, 0x3060E0)) << "the player's body is not on the field";
  EXPECT_TRUE(ShowsIn(shot, FightersArea, 0xE0B030)) << "Wen is not on the field";
  EXPECT_TRUE(ShowsIn(shot, FightersArea, 0x806040)) << "Red Hare is not on the field";
  if (MatchGolden(main, FightersArea, "demo_fight", sideOn)) GTEST_SKIP() << "golden written";
}

// The turn's strike is seen as the player standing at the Wolf, and the numbers as the red
// digits and letters over the monsters' side; both move, so the golden is of the still field
// after the turn: everyone back on its cell but the Wolf, which lies where it fell.
TEST_F(FightE2E, TheTurnPlaysTheStrikesTheNumbersAndTheFallAndTheFightEndsInTheWorld) {
  uint64_t main = 0;
  OpenTheFight(main);
  if (HasFatalFailure()) return;

  TRgbImage shot;
  const bool struck = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return ShowsIn(shot, BesideWolfArea, PlayerBodyRgb);
  });
  if (!struck) Keep(shot, "demo_fight_strike");
  ASSERT_TRUE(struck) << "the player never ran to the Wolf";
  const bool floated = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return ShowsIn(shot, NumbersArea, DamageRgb);
  });
  if (!floated) Keep(shot, "demo_fight_numbers");
  ASSERT_TRUE(floated) << "no number floated over the monsters";

  // The Wolf lies (its figure wider than tall on its cell), the player stands on its own.
  const auto fallen = [](const TRgbImage& screen) {
    const TRect wolf = BoxOf(screen, WolfCellArea, SampleWolfRgb);
    return wolf.Right - wolf.Left > wolf.Bottom - wolf.Top && wolf.Right > wolf.Left &&
           ShowsIn(screen, PlayerCellArea, PlayerBodyRgb) &&
           !ShowsIn(screen, BesideWolfArea, PlayerBodyRgb) &&
           !ShowsIn(screen, NumbersArea, DamageRgb) && FieldShown(screen);
  };
  const bool lies = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return fallen(shot);
  });
  if (!lies) Keep(shot, "demo_fight_fallen");
  ASSERT_TRUE(lies) << "the Wolf did not fall, or the player did not come back";
  const bool written = MatchGolden(main, FightersArea, "demo_fight_turn", fallen);

  // The server ends the fight: the player walks off, the exit wipe, the world with the player
  // where it stood. The world's view comes back centred on the player: its body by the middle
  // of the screen.
  const bool world = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return !NearRgb(shot.At(FieldEarthX, FieldEarthY), FieldEarthRgb) &&
           ShowsIn(shot, TRect{400 - 120, 300 - 80, 400 + 40, 300 + 60}, PlayerBodyRgb);
  });
  if (!world) Keep(shot, "demo_fight_end");
  EXPECT_TRUE(world) << "the fight did not end in the world";
  if (written) GTEST_SKIP() << "golden written";
}
}  // namespace
