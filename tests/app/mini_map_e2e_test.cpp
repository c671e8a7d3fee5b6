// The demo's mini-map, as a person plays it: the sample map's second door
// leads to the garden, a map of scene mode 2, where the mini-map frame shows
// what the player has seen; its gate leads on to the lake map, and the
// client, started anew in the same folder, shows the garden's explored
// cells again as soon as the player arrives there.

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;
namespace fs = std::filesystem;

// The sample map's second door at (760..799, 660..679), the view at (300, 200).
constexpr int32_t SecondDoorX = 780 - 300, SecondDoorY = 670 - 200;
// The garden, where the player arrives at (800, 600), the view at (400, 300): its lawn and the
// lines of its cells, a screen point of lawn, and the point (1120, 610) short of its gate at
// (1160..1239, 600..619), from where one step of the right arrow ends in the gate (a click on
// the gate itself would go through it without the walk).
constexpr uint32_t LawnRgb = 0x3A7A30, LawnLineRgb = 0x468A3A;
constexpr int32_t LawnX = 50, LawnY = 250;
constexpr int32_t BeforeGateX = 1120 - 400, BeforeGateY = 610 - 300;
// The mini-map frame at the top right: a 100 x 75 image of the garden, centred in the frame's
// inner area of 154 x 124 inside its 3-pixel border. Image point (40, 30) is on the screen where
// the player arrives; (90, 40) is east of it, seen only on the walk toward the gate.
constexpr int32_t ImageLeft = 640 + 3 + 27, ImageTop = 3 + 24;
constexpr int32_t SeenX = ImageLeft + 40, SeenY = ImageTop + 30;
constexpr int32_t EastX = ImageLeft + 90, EastY = ImageTop + 40;
// The lake map's ground.
constexpr uint32_t LakeGroundRgb = 0x6A7A3A;

bool Lawn(uint32_t p) {
  return NearRgb(p, LawnRgb) || NearRgb(p, LawnLineRgb);
}

class MiniMapE2E : public SampleGameE2E {
 protected:
  uint32_t At(uint64_t window, int32_t x, int32_t y) {
    return input_.CaptureWindow(window).At(x, y);
  }
  // The walk into the sample map's second door ends in the garden with its mini-map.
  void EnterGarden(uint64_t main) {
    ClickGame(main, SecondDoorX, SecondDoorY);
    RestPointer(main);
    ASSERT_TRUE(WaitFor([&] { return Lawn(At(main, LawnX, LawnY)); })) << "no garden";
    ASSERT_TRUE(WaitFor([&] { return Lawn(At(main, SeenX, SeenY)); }))
        << "the mini-map does not show where the player stands";
  }
};

TEST_F(MiniMapE2E, TheGardensMiniMapKeepsWhatThePlayerSawAcrossARestart) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  EnterGarden(main);
  if (HasFatalFailure()) return;
  EXPECT_EQ(At(main, EastX, EastY) & 0xF0F0F0, 0u) << "east of the screen nothing is seen yet";

  // The walk east sees the garden's east; the gate leads on to the lake map. The garden can
  // show while the door's entry still holds the player's walks (for several seconds, also on a
  // quiet machine), and a click then is refused: the click is made again, every few seconds, until
  // the walk shows in the mini-map; a click on the same spot during the walk keeps its target.
  const auto eastSeen = [&] { return Lawn(At(main, EastX, EastY)); };
  bool seen = false;
  for (int click = 0; click < 30 && !seen && !HasFatalFailure(); ++click) {
    ClickGame(main, BeforeGateX, BeforeGateY);
    RestPointer(main);
    seen = WaitFor(eastSeen, 3);
  }
  ASSERT_TRUE(seen) << "the walk east did not show in the mini-map; drawn: "
                    << Shot(main, "garden_walk");
  // The click's walk (and the followers' joining on it) ends before the step: an arrow key
  // pressed while the player still walks only turns the walk. The lawn's lines below the
  // figures and above the garden's lower beds move as long as the view follows the walk; the
  // rows above the chat bar hold the announcements' ticker, which scrolls on its own for half a
  // minute after the entry.
  const auto lawnRow = [&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    std::vector<uint32_t> row;
    for (int32_t x = 20; x < 520; ++x) row.push_back(shot.At(x, 372));
    return row;
  };
  std::vector<uint32_t> lastRow;
  int32_t still = 0;
  ASSERT_TRUE(WaitFor([&] {
    std::vector<uint32_t> row = lawnRow();
    still = row == lastRow ? still + 1 : 0;
    lastRow = std::move(row);
    return still >= 10;
  })) << "the walk to the gate did not end; drawn: "
      << Shot(main, "garden_walk_end");
  // The key is held until the step has begun: the lawn's lines move with the view.
  input_.Key("Right", true);
  input_.Sync();
  const bool stepped = WaitFor([&] { return lawnRow() != lastRow; });
  input_.Key("Right", false);
  input_.Sync();
  ASSERT_TRUE(stepped) << "the right arrow did not walk; drawn: " << Shot(main, "garden_step");
  const auto onLake = [&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    int32_t ground = 0;
    for (int32_t y = 0; y < 430; y += 4)
      for (int32_t x = 0; x < 400; x += 4) ground += NearRgb(shot.At(x, y), LakeGroundRgb);
    return ground >= 100;
  };
  ASSERT_TRUE(WaitFor(onLake)) << "the gate did not lead to the lake map; drawn: "
                               << Shot(main, "garden_gate");
  ASSERT_TRUE(WaitFor([&] { return fs::exists(game_.Path() / "user/Map/12501.MapData"); }))
      << "the garden's explored cells were not kept";

  StopClient();
  if (HasFatalFailure()) return;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  EnterGarden(main);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Lawn(At(main, EastX, EastY)))
      << "the garden's east, seen before the restart; drawn: " << Shot(main, "garden_again");
}
}  // namespace
