// The player's skills in the demo, as a newcomer finds them: the status bar's skill button opens
// the skill window with Rock Throw, which the demo server taught on entering the world; the
// open window has expanded the shortcut bar, and Rock Throw dragged onto its first slot shows
// there and reaches the server as the slot's report (40/1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

constexpr int32_t SkillsLeft = 90, SkillsTop = 30;
constexpr uint32_t SkillsRgb = 0x303848, IconRgb = 0x805030, BarRgb = 0x2A3450;
// Inside the first skill button's icon, clear of its label and of its frame.
constexpr TPoint FirstSkill{SkillsLeft + 55 + 2 + 26, SkillsTop + 88 + 2 + 6};
constexpr TPoint FirstSkillMiddle{SkillsLeft + 55 + 18, SkillsTop + 88 + 18};
// The shortcut bar's first slot, expanded, and a point of its icon inside the frame.
constexpr TPoint FirstSlot{640 + 8 + 12, 467 + 29 + 12};
constexpr TPoint FirstSlotIcon{640 + 8 + 20, 467 + 29 + 4};

class SkillsE2E : public SampleGameE2E {
 protected:
  // The last slot report the client sent, shown when the server stops.
  SkillsE2E() : SampleGameE2E({"--show", "2801:0:6"}) {}

  void Pointer(uint64_t window, TPoint at) {
    TWindowGeometry g;
    ASSERT_TRUE(input_.Geometry(window, g));
    input_.MovePointer(g.X + at.X, g.Y + at.Y);
    input_.Sync();
  }
};

TEST_F(SkillsE2E, TheStatusBarOpensTheSkillWindowAndASkillDraggedOntoTheBarIsReported) {
  uint64_t main = 0;
  EnterWorld(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 400, 304, 0x3060E0); })) << "no sample map";
  ClickButton(main, 65, 4, 26, 26, 0x405070);
  if (HasFatalFailure()) return;
  TRgbImage shot;
  const bool open = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return NearRgb(shot.At(SkillsLeft + 260, SkillsTop + 200), SkillsRgb) &&
           NearRgb(shot.At(FirstSkill.X, FirstSkill.Y), IconRgb) &&
           NearRgb(shot.At(640 + 150, 467 + 90), BarRgb);
  });
  if (!open) Keep(shot, "skills_window");
  ASSERT_TRUE(open) << "no skill window with Rock Throw beside the expanded shortcut bar";

  // The pointer on Rock Throw until a frame has found it there (the button's frame lights up),
  // the press, and a frame after it (the carried icon's pressed frame is drawn where the button
  // was); then the pointer carried onto the first slot a few pixels at a time.
  constexpr TPoint FrameEdge{SkillsLeft + 55, SkillsTop + 88 + 10};
  Pointer(main, FirstSkillMiddle);
  ASSERT_TRUE(WaitFor([&] { return Shows(main, FrameEdge.X, FrameEdge.Y, 0xE0E060); }))
      << "the skill button never lit up";
  input_.Button(1, true);
  input_.Sync();
  ASSERT_TRUE(WaitFor([&] { return Shows(main, FrameEdge.X, FrameEdge.Y, 0x60A0E0); }))
      << "nothing dragged";
  const int32_t dx = FirstSlot.X - FirstSkillMiddle.X, dy = FirstSlot.Y - FirstSkillMiddle.Y;
  const int32_t steps = std::max(std::abs(dx), std::abs(dy)) / 12 + 1;
  for (int32_t i = 1; i <= steps; ++i)
    Pointer(main, {FirstSkillMiddle.X + dx * i / steps, FirstSkillMiddle.Y + dy * i / steps});
  // The carried icon drawn at the slot: a frame has found the slot under the pointer.
  ASSERT_TRUE(WaitFor([&] { return Shows(main, FirstSlot.X + 10, FirstSlot.Y - 14, IconRgb); }))
      << "the carried skill did not follow";
  const size_t before = server_.Requests();
  input_.Button(1, false);
  input_.Sync();
  Pointer(main, {700, 300});
  const bool placed = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return NearRgb(shot.At(FirstSlotIcon.X, FirstSlotIcon.Y), IconRgb);
  });
  if (!placed) Keep(shot, "skills_slot");
  ASSERT_TRUE(placed) << "Rock Throw is not in the first slot";
  ASSERT_TRUE(WaitFor([&] { return server_.Requests() > before; })) << "no report sent";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 2801:0:6 28 01 02 11 27 01"), std::string::npos) << log;
}
}  // namespace
