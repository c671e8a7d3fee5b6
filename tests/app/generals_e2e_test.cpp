// The generals window in the demo, as a person uses it: the first walk east brings the general
// Wen and the horse Red Hare, Ctrl+T opens the window with a row for each, and Wen's name is
// typed anew in its row's editor and committed with Enter. The server receives the new name
// (15/6) and renames the general; the window opened again shows the server's name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"
#include "tests/kit/png_image.h"

namespace {
using namespace client_e2e;

// The window at (450, 0): its background, the expel buttons of the general rows and the name
// editor of the first.
constexpr uint32_t TeamFormRgb = 0x283040, TeamExpelRgb = 0x803838;
constexpr int32_t TeamLeft = 450;
constexpr TRect TeamFirstName{TeamLeft + 74, 83, TeamLeft + 74 + 86, 83 + 23};

class GeneralsE2E : public SampleGameE2E {
 protected:
  GeneralsE2E() : SampleGameE2E({"--show", "0F06:0:10"}) {}

  void CtrlT() {
    input_.Key("Control_L", true);
    PressKey("t");
    input_.Key("Control_L", false);
    input_.Sync();
  }
  bool Open(uint64_t window) { return Shows(window, TeamLeft + 10, 415, TeamFormRgb); }
  // Whether rows 1 and 2 show a general: each has its expel button.
  bool TwoGenerals(uint64_t window) {
    return Shows(window, TeamLeft + 285 + 3, 89 + 3, TeamExpelRgb) &&
           Shows(window, TeamLeft + 285 + 3, 89 + 34 + 3, TeamExpelRgb) &&
           !Shows(window, TeamLeft + 285 + 3, 89 + 68 + 3, TeamExpelRgb);
  }
  TPngImage Area(uint64_t window, const TRect& r) { return Crop(input_.CaptureWindow(window), r); }
  // The area once it has stood still for three shots.
  TPngImage StillArea(uint64_t window, const TRect& r) {
    TPngImage last;
    int same = 0;
    WaitFor([&] {
      const TPngImage now = Area(window, r);
      same = now == last ? same + 1 : 0;
      last = now;
      return same >= 2;
    });
    return last;
  }
};

TEST_F(GeneralsE2E, AGeneralRenamedInTheWindowIsRenamedByTheServer) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  // A walk east from where the player arrived: the followers join.
  ClickGame(main, ArrivalFigureX + 100, ArrivalFigureY);
  RestPointer(main);
  CtrlT();
  ASSERT_TRUE(WaitFor([&] { return Open(main); })) << "no generals window";
  const bool rows = WaitFor([&] { return TwoGenerals(main); });
  if (!rows) Keep(input_.CaptureWindow(main), "generals_rows");
  ASSERT_TRUE(rows) << "the window does not list the two followers";
  const TPngImage wen = StillArea(main, TeamFirstName);

  // Wen's editor clicked: its name cleared and a new one typed, then Enter.
  ClickGame(main, TeamFirstName.Left + 40, TeamFirstName.Top + 11);
  for (int k = 0; k < 6; ++k) PressKey("BackSpace");
  for (int k = 0; k < 6; ++k) PressKey("Delete");
  TypeText("Scholar");
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 0F06") != std::string::npos; }))
      << "no rename sent\n"
      << server_.Log();
  const TPngImage scholar = StillArea(main, TeamFirstName);
  EXPECT_FALSE(scholar == wen) << "the editor shows the name typed";

  // Closed and opened again, the window takes the names from the followers: the server's.
  CtrlT();
  ASSERT_TRUE(WaitFor([&] { return !Open(main); })) << "the window stayed";
  CtrlT();
  ASSERT_TRUE(WaitFor([&] { return Open(main) && TwoGenerals(main); })) << "no window again";
  const bool renamed = WaitFor([&] { return Area(main, TeamFirstName) == scholar; });
  if (!renamed) Keep(input_.CaptureWindow(main), "generals_renamed");
  EXPECT_TRUE(renamed) << "the follower kept its old name";

  const std::string log = server_.Stop();
  // Slot 1, then the name's bytes to the end of the body.
  EXPECT_NE(log.find("shown 0F06:0:10 0F 06 01 53 63 68 6F 6C 61 72"), std::string::npos) << log;
}
}  // namespace
