// The player's skills in the demo, as a newcomer finds them: the status bar's skill button opens
// the skill window with Rock Throw, which the demo server taught on entering the world; the
// open window has expanded the shortcut bar, and Rock Throw dragged onto its first slot shows
// there and reaches the server as the slot's report (40/1).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

class SkillsE2E : public SampleGameE2E {
 protected:
  // The last slot report the client sent, shown when the server stops.
  SkillsE2E() : SampleGameE2E({"--show", "2801:0:6"}) {}
};

TEST_F(SkillsE2E, TheStatusBarOpensTheSkillWindowAndASkillDraggedOntoTheBarIsReported) {
  uint64_t main = 0;
  EnterWorld(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 400, 304, 0x3060E0); })) << "no sample map";
  // The slot reports the server has seen: other requests (the emblems asked for after the
  // entry) may come while the skill is dragged.
  const auto reports = [&] { return SeenInLog(server_.Log(), "2801:0:6"); };
  const size_t before = reports();
  DragRockThrowOntoTheFirstSlot(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return reports() > before; })) << "no report sent";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 2801:0:6 28 01 02 11 27 01"), std::string::npos) << log;
}
}  // namespace
