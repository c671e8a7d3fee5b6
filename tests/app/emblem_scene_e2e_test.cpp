// The demo's army emblems and demonstration scene as a newcomer meets them: on the first run the
// client asks for the emblems with no ids and the Lions' shield then shows beside Walker's and
// Stander's army name; after a restart it shows at once from the emblem file and nothing is asked.
// The chat line "scene" plays the demonstration scene over the world for five seconds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The Lions' shield is yellow over red in a white rim; the scene's stage a dark red curtain.
constexpr uint32_t ShieldYellowRgb = 0xFFFF00, StageRgb = 0x502020, CurtainRgb = 0x702828;

class EmblemSceneE2E : public SampleGameE2E {
 protected:
  EmblemSceneE2E() : SampleGameE2E({"--long-waits", "never", "--show", "2713:2:4"}) {}

  // How many shields stand on the screen: solid 6 x 6 squares of the yellow half, counted once
  // each by their top-left corner.
  int32_t Shields(uint64_t window) {
    const TRgbImage shot = input_.CaptureWindow(window);
    const auto yellow = [&](int32_t x, int32_t y) {
      return NearRgb(shot.At(x, y), ShieldYellowRgb);
    };
    int32_t n = 0;
    for (int32_t y = 1; y < 590; ++y)
      for (int32_t x = 1; x < 790; ++x) {
        if (!yellow(x, y) || yellow(x - 1, y) || yellow(x, y - 1)) continue;
        bool solid = true;
        for (int32_t dy = 0; dy < 6 && solid; ++dy)
          for (int32_t dx = 0; dx < 6 && solid; ++dx) solid = yellow(x + dx, y + dy);
        n += solid;
      }
    return n;
  }
  int32_t StagePixels(uint64_t window) {
    const TRgbImage shot = input_.CaptureWindow(window);
    int32_t n = 0;
    for (int32_t y = 0; y < 600; y += 4)
      for (int32_t x = 0; x < 800; x += 4)
        n += NearRgb(shot.At(x, y), StageRgb) || NearRgb(shot.At(x, y), CurtainRgb);
    return n;
  }
  size_t EmblemRequests() { return SeenInLog(server_.Log(), "2713:2:4"); }
};

TEST_F(EmblemSceneE2E, TheShieldIsAskedForOnceAndTheSceneEndsOnItsOwn) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  PointerAway(main);
  const bool shown = WaitFor([&] { return Shields(main) >= 2; });
  ASSERT_TRUE(shown) << "no shields beside Walker and Stander; drawn: " << Shot(main, "shields");
  EXPECT_TRUE(WaitFor([&] { return EmblemRequests() == 1; })) << "the first run asks";

  // The scene: the stage covers the world, and goes after five seconds.
  RestPointer(main);
  TypeText("scene");
  PressKey("Return");
  const bool staged = WaitFor([&] { return StagePixels(main) > 15000; });
  ASSERT_TRUE(staged) << "no demonstration scene; drawn: " << Shot(main, "scene");
  EXPECT_EQ(Shields(main), 0) << "the world's labels are hidden under the scene";
  const bool ended = WaitFor([&] { return StagePixels(main) < 2000; });
  ASSERT_TRUE(ended) << "the scene did not end; drawn: " << Shot(main, "scene_end");
  EXPECT_TRUE(WaitFor([&] { return Shields(main) >= 2; })) << "the world is back";

  StopClient();
  if (HasFatalFailure()) return;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Shields(main) >= 2; }))
      << "the shields from the file; drawn: " << Shot(main, "shields_again");
  // The list and its answer come in one frame: a request would have been seen by now.
  const std::string log = server_.Stop();
  EXPECT_EQ(SeenInLog(log, "2713:2:4"), 1u)
      << "after the restart the file holds the Lions: " << log;
}
}  // namespace
