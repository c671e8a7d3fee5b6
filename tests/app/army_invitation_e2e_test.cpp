// The demo's army invitation as a newcomer meets it: some time after the quiz's question (made
// short here) Walker invites the player into its army; the question shows and, left alone, runs
// out after five seconds, which sends the answer 3; the status bar keeps its plain layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The question panel's fill, the outer edge and the margin of the quiz's answers, and the
// status bar's plain layout (the sample's "main_status_1").
constexpr uint32_t InviteAskFillRgb = 0x384828, InviteChoiceEdgeRgb = 0xC4D4E4,
                   InviteChoiceMarginRgb = 0x708090, PlainStatusRgb = 0x2A3450;

class ArmyInvitationE2E : public SampleGameE2E {
 protected:
  ArmyInvitationE2E()
      : SampleGameE2E({"--long-waits", "1000", "--show", "1001:2:4", "--show", "2703:6:1"}) {}

  bool FindQuizChoices(uint64_t window, TPoint& at) {
    const TRgbImage shot = input_.CaptureWindow(window);
    for (int32_t y = 60; y < 560; ++y)
      for (int32_t x = 100; x < 700; ++x)
        if (NearRgb(shot.At(x, y), InviteChoiceEdgeRgb) &&
            NearRgb(shot.At(x, y + 10), InviteChoiceEdgeRgb) &&
            NearRgb(shot.At(x + 10, y), InviteChoiceEdgeRgb) &&
            NearRgb(shot.At(x + 4, y + 4), InviteChoiceMarginRgb) &&
            NearRgb(shot.At(x - 3, y + 3), InviteAskFillRgb)) {
          at = {x, y};
          return true;
        }
    return false;
  }
  // The pixels of a colour on the screen.
  int32_t PixelsOf(uint64_t window, uint32_t rgb) {
    const TRgbImage shot = input_.CaptureWindow(window);
    int32_t n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (NearRgb(shot.At(x, y), rgb)) ++n;
    return n;
  }
  int32_t PanelPixels(uint64_t window) { return PixelsOf(window, InviteAskFillRgb); }
};

TEST_F(ArmyInvitationE2E, LettingTheInvitationRunOutAnswersThreeAndChangesNothing) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  PointerAway(main);
  // The quiz comes first; its third answer is chosen as in the quiz's own test.
  TPoint corner{-1, -1};
  ASSERT_TRUE(WaitFor([&] {
    TPoint now;
    if (!FindQuizChoices(main, now)) return false;
    const bool still = now == corner;
    corner = now;
    return still;
  })) << "no quiz came";
  const TRect row{corner.X + 6, corner.Y + 8 + 2 * 20, corner.X + 80, corner.Y + 8 + 3 * 20};
  TPoint text;
  ASSERT_TRUE(WaitFor([&] { return FindRgb(main, row, 0xFFFFFF, text); }));
  ClickGame(main, text.X, (row.Top + row.Bottom) / 2);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 1001:2:4") != std::string::npos; }));
  // The server can read the answer before the client has drawn a frame without the quiz: the
  // count to beat is taken once the quiz's panel is gone, or the quiz's own pixels would be in it.
  ASSERT_TRUE(WaitFor([&] {
    TPoint still;
    return !FindQuizChoices(main, still);
  })) << "the quiz stayed";
  // Twenty seconds on, Walker's invitation: the question panel, its figure Walker's.
  const int32_t before = PanelPixels(main);
  const bool asked = WaitFor([&] { return PanelPixels(main) > before + 20000; });
  if (!asked) Keep(input_.CaptureWindow(main), "army_invitation");
  ASSERT_TRUE(asked) << "no invitation came";
  const bool answered =
      WaitFor([&] { return server_.Log().find("seen 2703:6:1") != std::string::npos; });
  if (!answered) Keep(input_.CaptureWindow(main), "army_invitation_answer");
  ASSERT_TRUE(answered) << "the question's end sent nothing";
  ASSERT_TRUE(WaitFor([&] { return PanelPixels(main) < before + 20000; })) << "the question stayed";
  // The plain layout ("main_status_1", 273 pixels wide) still reaches past the army layout's 244.
  EXPECT_TRUE(Shows(main, 262, 50, PlainStatusRgb)) << "the status bar changed its layout";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 2703:6:1 03"), std::string::npos) << log;
  EXPECT_EQ(log.find("shown 2703:6:1 01"), std::string::npos) << log;
}
}  // namespace
