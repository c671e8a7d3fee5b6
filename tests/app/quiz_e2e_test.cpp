// The demo's quiz as a newcomer meets it: some time after coming into the world (a minute in the
// demo, made short here) the server poses its check question in the question panel; a click on
// the third answer sends its number, which the server receives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The question panel's fill, and the outer edge and the margin of the answers' panel inside it.
constexpr uint32_t AskFillRgb = 0x384828, ChoiceEdgeRgb = 0xC4D4E4, ChoiceMarginRgb = 0x708090;

class QuizE2E : public SampleGameE2E {
 protected:
  // The minute's wait cut to a few seconds; the answer shown when the server stops.
  QuizE2E() : SampleGameE2E({"--long-waits", "3000", "--show", "1001:2:4"}) {}

  // The top left corner of the answers' panel, where the question panel holds it.
  bool FindChoices(uint64_t window, TPoint& at) {
    const TRgbImage shot = input_.CaptureWindow(window);
    for (int32_t y = 60; y < 560; ++y)
      for (int32_t x = 100; x < 700; ++x)
        if (NearRgb(shot.At(x, y), ChoiceEdgeRgb) && NearRgb(shot.At(x, y + 10), ChoiceEdgeRgb) &&
            NearRgb(shot.At(x + 10, y), ChoiceEdgeRgb) &&
            NearRgb(shot.At(x + 4, y + 4), ChoiceMarginRgb) &&
            NearRgb(shot.At(x - 3, y + 3), AskFillRgb)) {
          at = {x, y};
          return true;
        }
    return false;
  }
};

TEST_F(QuizE2E, TheServersQuestionComesAndTheChosenAnswerReachesIt) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  PointerAway(main);
  // The panel opens by steps: its place is taken once two shots agree.
  TPoint corner{-1, -1};
  const bool posed = WaitFor([&] {
    TPoint now;
    if (!FindChoices(main, now)) return false;
    const bool still = now == corner;
    corner = now;
    return still;
  });
  if (!posed) Keep(input_.CaptureWindow(main), "quiz_question");
  ASSERT_TRUE(posed) << "no question came";
  // The third answer's row: the list stands 8 pixels into the panel, 20 pixels a row. Its
  // text is there once the panel has opened.
  const TRect row{corner.X + 6, corner.Y + 8 + 2 * 20, corner.X + 80, corner.Y + 8 + 3 * 20};
  TPoint text;
  const bool shown = WaitFor([&] { return FindRgb(main, row, 0xFFFFFF, text); });
  if (!shown) Keep(input_.CaptureWindow(main), "quiz_answers");
  ASSERT_TRUE(shown) << "no answers shown";
  ClickGame(main, text.X, (row.Top + row.Bottom) / 2);
  RestPointer(main);
  const bool answered =
      WaitFor([&] { return server_.Log().find("seen 1001:2:4") != std::string::npos; });
  if (!answered) Keep(input_.CaptureWindow(main), "quiz_answer");
  ASSERT_TRUE(answered) << "no answer came";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 1001:2:4 03 00 00 00"), std::string::npos) << log;
}
}  // namespace
