#include <gtest/gtest.h>

#include "core/mouse_records.h"
#include "tests/ui/lists_fixture.h"
#include "ui/process_bar.h"
#include "ui/scroll_button.h"

namespace ui_test {
namespace {

// A vertical scroll bar at screen (110, 110), 12 wide, `length` long, thumb
// ends of 10 pixels, rail ends of 4.
class Bars : public ListsTest {
 protected:
  TPx_ScrollButton* MakeBar(int32_t length = 150) {
    auto* bar = new TPx_ScrollButton(window);
    bar->Setup("rail", 10, 10, 12, length, true, 0, 0, 12, 40);
    bar->SetPicture("thumb", 0, 0, 8, 30);
    bar->SetEndSizes(10, 4);
    bar->Reset();
    return bar;
  }
  TPx_ProcessBar* MakeProgress(int32_t length = 110) {
    auto* bar = new TPx_ProcessBar(window);
    bar->Setup("rail", 40, 10, 12, length, true, 0, 0, 12, 40);
    bar->SetPicture("thumb", 0, 0, 8, 30);
    bar->SetEndSizes(5, 4);
    return bar;
  }
};

// What a bar shows after its range and position are set. For the progress
// bar, total is the maximum and thumbPos the filled length.
struct BarCase {
  const char* name;
  bool progress;
  int32_t length, total, page, position;
  int32_t shrinkTo;  // SetTotal afterwards, 0 for none
  int32_t thumbLength, travel, thumbPos, finalPosition;
};

class BarGeometry : public Bars, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarGeometry, ThumbAndFillFollowRangeAndPosition) {
  const BarCase& c = GetParam();
  if (c.progress) {
    TPx_ProcessBar* bar = MakeProgress(c.length);
    bar->SetMax(c.total);
    EXPECT_EQ(bar->FilledLength, 10) << "empty until the first position";
    bar->SetPosition(c.position);
    EXPECT_EQ(bar->FilledLength, c.thumbPos);
    EXPECT_EQ(bar->Travel, c.travel);
    return;
  }
  TPx_ScrollButton* bar = MakeBar(c.length);
  int changes = 0;
  bar->OnChange = [&] { ++changes; };
  bar->SetRange(c.total, c.page);
  bar->SetPosition(c.position);
  if (c.shrinkTo) bar->SetTotal(c.shrinkTo);
  EXPECT_EQ(bar->ThumbLength, c.thumbLength);
  EXPECT_EQ(bar->Travel, c.travel);
  EXPECT_EQ(bar->ThumbPos, c.thumbPos);
  EXPECT_EQ(bar->Position, c.finalPosition);
  EXPECT_EQ(changes > 0, bar->Total > bar->Page) << "nothing fires with nothing to scroll";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarGeometry,
    ::testing::Values(
        BarCase{"ThumbRaisedToItsEnds", false, 150, 100, 10, 45, 0, 20, 130, 65, 45},
        BarCase{"ThirdOfTheTotal", false, 150, 30, 10, 10, 0, 50, 100, 50, 10},
        BarCase{"AllVisibleFillsTheBar", false, 150, 10, 10, 3, 0, 150, 0, 0, 0},
        BarCase{"TotalBelowPageIsRaised", false, 150, 4, 10, 0, 0, 150, 0, 0, 0},
        BarCase{"PastTheEndKeepsTheThumbOnTheRail", false, 150, 100, 10, 200, 0, 20, 130, 130, 200},
        BarCase{"ShrinkingPullsThePositionBack", false, 150, 100, 10, 80, 50, 30, 120, 120, 40},
        BarCase{"ProgressEmpty", true, 110, 100, 0, 0, 0, 0, 100, 10, 0},
        BarCase{"ProgressFull", true, 110, 100, 0, 100, 0, 0, 100, 110, 0},
        BarCase{"ProgressHalf", true, 110, 100, 0, 50, 0, 0, 100, 60, 0},
        BarCase{"ProgressWithoutMaximumShowsEmpty", true, 110, 0, 0, 7, 0, 0, 100, 10, 0},
        BarCase{"ProgressOverItsMaximumStopsAtTheEnd", true, 110, 100, 0, 150, 0, 0, 100, 110, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bars, RailEndsMiddleRepeatAndThumbStateColumnAreDrawn) {
  TPx_ScrollButton* bar = MakeBar();
  bar->SetRange(100, 10);
  bar->SetPosition(45);  // thumb at 65 .. 84
  FrameAt(600, 500);
  EXPECT_EQ(Px(110, 110), P(RailTop));
  EXPECT_EQ(Px(110, 259), P(RailBottom));
  EXPECT_EQ(Px(110, 114), P(RailMiddle(0)));
  EXPECT_EQ(Px(110, 146), P(RailMiddle(0))) << "the middle piece repeats every 32 rows";
  EXPECT_EQ(Px(110, 255), P(RailMiddle(13))) << "the last repeat is cut to 14 rows";
  EXPECT_EQ(Px(115, 180), P(ThumbColour[0]));
  EXPECT_EQ(Px(112, 180), P(ThumbColour[0])) << "the thumb is centred across the rail";
  EXPECT_EQ(Px(110, 180), P(RailMiddle((180 - 114) % 32)));
  FrameAt(115, 180);
  FrameAt(115, 180);
  EXPECT_EQ(bar->ThumbState, 1);
  EXPECT_EQ(Px(115, 180), P(ThumbColour[1])) << "mouse over";
}

TEST_F(Bars, HoldingTheRailPagesEveryHundredMillisecondsUntilTheThumbReachesThePointer) {
  TPx_ScrollButton* bar = MakeBar();
  bar->SetRange(100, 10);  // thumb 20 long, travel 130
  int pages = 0;
  bar->OnPageDown = [&] { ++pages; };
  MouseInfo->ButtonDown = 1;
  Press(115, 250);  // 140 along the bar, below the thumb
  EXPECT_TRUE(bar->PageDownHeld);
  std::vector<int32_t> positions;
  for (uint32_t t = 1000; t <= 2000; t += 25) {
    FrameTime = t;
    FrameAt(115, 250);
    positions.push_back(bar->Position);
  }
  // The press's own frame at 1000 took the repeat slot, so the pages come
  // at 1100, 1200 ...: 10, 20, 30 ... until the thumb (at
  // trunc(p / 90 x 130)) covers the pointer at 140.
  EXPECT_EQ(positions[3], 0) << "nothing before 100 ms have passed";
  EXPECT_EQ(positions[4], 10);
  EXPECT_EQ(positions[8], 20);
  EXPECT_EQ(bar->Position, 90);
  EXPECT_EQ(pages, 9);
  EXPECT_FALSE(bar->PageDownHeld) << "the thumb under the pointer ends the paging";
  EXPECT_EQ(bar->ThumbPos, bar->Travel);
}

TEST_F(Bars, TheThumbDragIsClampedAndGivesThePositionUnderThePointer) {
  TPx_ScrollButton* bar = MakeBar();
  bar->SetRange(100, 10);
  int changes = 0;
  bar->OnChange = [&] { ++changes; };
  MouseInfo->ButtonDown = 1;
  Press(115, 115);  // on the thumb at 0 .. 19
  ASSERT_TRUE(bar->ThumbDragging);
  input.Move(115, 180);  // 65 down
  EXPECT_EQ(bar->ThumbPos, 65);
  EXPECT_EQ(bar->Position, 45);
  EXPECT_EQ(changes, 1);
  input.Move(115, 110 + 140);
  EXPECT_EQ(bar->ThumbPos, 130) << "clamped to the travel";
  EXPECT_EQ(bar->Position, 90);
  // Off the bar the moves go elsewhere; the drawing follows the pointer.
  input.Move(300, 20);
  FrameAt(300, 20);
  EXPECT_EQ(bar->ThumbPos, 0);
  EXPECT_EQ(bar->Position, 0);
  MouseInfo->ButtonDown = 0;
  FrameAt(300, 400);
  EXPECT_FALSE(bar->ThumbDragging) << "the button came up off the bar";
  EXPECT_EQ(bar->Position, 0);
}

TEST_F(Bars, TheWheelStepsOneLineAndDoesNothingWithNothingToScroll) {
  TPx_ScrollButton* bar = MakeBar();
  int changes = 0;
  bar->OnChange = [&] { ++changes; };
  bar->SetRange(10, 10);
  Dev().FFocusedObject = bar;
  Wheel(true);
  EXPECT_EQ(bar->Position, 0);
  EXPECT_EQ(changes, 0);
  bar->SetRange(12, 10);
  Wheel(true);
  Wheel(true);
  Wheel(true);
  EXPECT_EQ(bar->Position, 2);
  Wheel(false);
  EXPECT_EQ(bar->Position, 1);
  window->SetVisible(false);
  Wheel(false);
  EXPECT_EQ(bar->Position, 1) << "not while the window is hidden";
}

TEST_F(Bars, SilentPagingMayStartTheLastPagePastTheEnd) {
  TPx_ScrollButton* bar = MakeBar();
  bar->SetRange(25, 10);
  int events = 0;
  bar->OnChange = bar->OnPageDown = [&] { ++events; };
  bar->PageDownSilently();
  bar->PageDownSilently();
  EXPECT_EQ(bar->Position, 20);
  EXPECT_EQ(bar->ThumbPos, bar->Travel);
  bar->PageDownSilently();
  EXPECT_EQ(bar->Position, 20) << "no page starts at or past the total";
  EXPECT_EQ(events, 0);
}

TEST_F(Bars, AnAdjustableBarTakesThePositionWhereItIsReleased) {
  TPx_ProcessBar* bar = MakeProgress();  // at screen (140, 110), 110 long
  bar->Adjustable = true;
  bar->SetMax(100);
  bar->SetPosition(30);
  std::vector<int32_t> changes;
  bar->OnChange = [&](int32_t p) { changes.push_back(p); };
  Press(145, 110 + 60);
  EXPECT_TRUE(bar->Dragging);
  input.Move(145, 110 + 35);
  EXPECT_EQ(bar->FilledLength, 35);
  EXPECT_EQ(bar->Position, 25);
  Release(145, 110);
  EXPECT_EQ(bar->FilledLength, 10) << "never shorter than its ends";
  EXPECT_EQ(bar->Position, 0);
  EXPECT_EQ(changes, std::vector<int32_t>{0});
  EXPECT_FALSE(bar->Dragging);

  bar->Adjustable = false;
  Press(145, 110 + 60);
  Release(145, 110 + 60);
  EXPECT_EQ(bar->Position, 0) << "a plain progress bar ignores the mouse";
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Bars, TheFillIsDrawnToItsLengthInTheHoverColumnUnderTheMouse) {
  TPx_ProcessBar* bar = MakeProgress();
  bar->SetMax(100);
  bar->SetPosition(50);  // 60 pixels
  FrameAt(600, 500);
  EXPECT_EQ(Px(140 + 3, 110 + 59), P(ThumbColour[0])) << "filled, one pixel right of centre";
  EXPECT_EQ(Px(140 + 3, 110 + 60), P(RailMiddle((60 - 4) % 32)));
  FrameAt(145, 200);
  FrameAt(145, 200);
  EXPECT_EQ(Px(140 + 3, 110 + 30), P(ThumbColour[1]));
}

}  // namespace
}  // namespace ui_test
