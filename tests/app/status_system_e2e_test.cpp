// The newcomer's status window and system menu in the demo, as a person uses them: the status
// bar's status button opens the status window, with the newcomer's portrait and figure (the
// portrait compared with its golden), whose raise button of strength spends one of the
// five free points (8/1 at the demo server, whose answer raises strength to 11 and leaves 4
// points); the chat bar's system button opens the system menu, whose log out, confirmed, goes
// back to the server list, where the quit button ends the program. From the world the system
// menu's quit, confirmed, ends the program too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The status bar's status button, and the status window at (50, 80): a point of its own
// picture clear of its texts, the raise button of strength behind the row's text "10", and
// the rows of the free points and the six attributes.
constexpr int32_t SsStatusButtonX = 35, SsStatusButtonY = 51;
constexpr TPoint SsStatusPicture{50 + 8, 80 + 470};
constexpr int32_t SsRaiseAtkX = 50 + 8 * 2 + 85 + 1, SsRaiseAtkY = 80 + 284 + 13;
constexpr TRect SsAttributeRows{50 + 80, 80 + 260, 50 + 200, 80 + 362};
constexpr uint32_t SsStatusRgb = 0x284038, SsRaiseRgb = 0xB09020, SsFigureButtonRgb = 0x405070;
// The newcomer's portrait, its head and shoulders standing on (50, 110) in the window, and its
// whole figure on (107, 170): a point of the portrait's face and of the figure's blue trunk.
constexpr TRect SsPortrait{50 + 30, 80 + 84, 50 + 70, 80 + 128};
constexpr TPoint SsPortraitFace{50 + 50, 80 + 110 - 8}, SsFigureTrunk{50 + 107, 80 + 170};
constexpr uint32_t SsFaceRgb = 0xF0D0B0, SsBodyRgb = 0x3060E0;
// The chat bar's system button, and the system menu at (572, 0): its log out and quit buttons.
constexpr int32_t SsSystemButtonX = 648 + 30 * 4, SsSystemButtonY = 565 + 7;
constexpr int32_t SsLogOutX = 572 + 130, SsLogOutY = 42 + 35 * 4;
constexpr int32_t SsQuitX = 572 + 130, SsQuitY = 42 + 35 * 5;
constexpr uint32_t SsFunctionRgb = 0x505068, SsSystemRgb = 0x385068;
// The question's OK button, wherever the question's width puts it.
constexpr TRect SsQuestionArea{100, 40, 700, 500};
constexpr uint32_t SsOkRgb = 0x287828;

class StatusSystemE2E : public SampleGameE2E {
 protected:
  StatusSystemE2E() : SampleGameE2E({"--show", "0801:0:10"}) {}

  TPngImage Area(uint64_t window, const TRect& r) { return Crop(input_.CaptureWindow(window), r); }

  // The system menu opened from the chat bar, and one of its buttons clicked; then the
  // question's OK, found by its colour.
  void ConfirmSystemButton(uint64_t main, int32_t x, int32_t y) {
    ClickButton(main, SsSystemButtonX, SsSystemButtonY, 24, 24, SsFunctionRgb);
    if (HasFatalFailure()) return;
    ClickButton(main, x, y, 70, 25, SsSystemRgb);
    if (HasFatalFailure()) return;
    RestPointer(main);
    TPoint ok{-1, -1};
    ASSERT_TRUE(WaitFor([&] {
      const TRgbImage shot = input_.CaptureWindow(main);
      for (int32_t sy = SsQuestionArea.Top; sy < SsQuestionArea.Bottom && ok.X < 0; ++sy)
        for (int32_t sx = SsQuestionArea.Left; sx < SsQuestionArea.Right; ++sx)
          if (NearRgb(shot.At(sx, sy), SsOkRgb) && NearRgb(shot.At(sx + 20, sy + 10), SsOkRgb)) {
            ok = {sx, sy};
            break;
          }
      return ok.X >= 0;
    })) << "no question; drawn: "
        << Shot(main, "system_question");
    // The first pixel of the fill lies inside the button's one-pixel border.
    ClickButton(main, ok.X - 1, ok.Y - 1, 70, 25, SsOkRgb);
  }
};

TEST_F(StatusSystemE2E, AFreePointRaisesStrengthAndLoggingOutLeadsToTheServerList) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  ClickButton(main, SsStatusButtonX, SsStatusButtonY, 26, 26, SsFigureButtonRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, SsStatusPicture.X, SsStatusPicture.Y, SsStatusRgb);
  })) << "no status window; drawn: "
      << Shot(main, "status_window");
  ASSERT_TRUE(WaitFor([&] { return Shows(main, SsRaiseAtkX + 3, SsRaiseAtkY + 3, SsRaiseRgb); }))
      << "no raise button for the free points; drawn: " << Shot(main, "status_raise");
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, SsPortraitFace.X, SsPortraitFace.Y, SsFaceRgb) &&
           Shows(main, SsFigureTrunk.X, SsFigureTrunk.Y, SsBodyRgb);
  })) << "no portrait and figure; drawn: "
      << Shot(main, "status_portrait");
  bool written = MatchGolden(main, SsPortrait, "status_portrait");
  const TPngImage before = Area(main, SsAttributeRows);
  ClickButton(main, SsRaiseAtkX, SsRaiseAtkY, 17, 12, SsRaiseRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 0801:0:10") != std::string::npos; }))
      << "no raise reached the server";
  ASSERT_TRUE(WaitFor([&] { return !(Area(main, SsAttributeRows) == before); }))
      << "the answer changed nothing; drawn: " << Shot(main, "status_raised");
  written = MatchGolden(main, SsAttributeRows, "status_strength_raised") || written;

  ConfirmSystemButton(main, SsLogOutX, SsLogOutY);
  if (HasFatalFailure()) return;
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 187 + 20 + 4, 80 + 17 + 4, 0x6040A0); }))
      << "no server list; drawn: " << Shot(main, "system_logged_out");
  EXPECT_TRUE(running_);
  ClickGame(main, 187 + 178 + 35, 80 + 261 + 12);
  ASSERT_TRUE(WaitFor([&] { return !running_.load(); })) << "the program did not end";
  EXPECT_EQ(ExitCode(), 0);
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 0801:0:10 08 01 00 00 1C 01 00 00 00 00"), std::string::npos) << log;
  if (written) GTEST_SKIP() << "goldens written";
}

TEST_F(StatusSystemE2E, TheSystemMenusQuitEndsTheProgram) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  ConfirmSystemButton(main, SsQuitX, SsQuitY);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return !running_.load(); })) << "the program did not end";
  EXPECT_EQ(ExitCode(), 0);
}
}  // namespace
