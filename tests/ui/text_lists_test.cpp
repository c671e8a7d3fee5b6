/*
 * Checks the text lists by the pixels they paint, the lines they report and how far they scroll.
 * Tests put a list, at times with a linked scroll bar, at a fixed place, drive it with mouse, keys
 * and wheel, then read back its state and callbacks. HoverRow counts rows on the screen while
 * GetItemIndex counts lines, and the two differ by TopIndex. Several effects, such as finding the
 * hovered row or following the bar, show up after a frame, so the calls to FrameAt and their order
 * matter. The wrapping lists also need Form1 with an open word-break handle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window.h"
#include "platform/text_output.h"
#include "platform/thai_break.h"
#include "tests/kit/input_driver.h"
#include "tests/ui/lists_fixture.h"
#include "ui/img_list_box.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"
#include "ui/select_text_plus.h"

namespace ui_test {
namespace {

// A list at screen (110, 110), 200 x 100: five rows of 20 pixels.
class Lists : public ListsTest {
 protected:
  template <class List>
  List* MakeList(int32_t lines) {
    auto* list = new List(window);
    list->SetBounds(10, 10, 200, 100);
    for (int32_t i = 0; i < lines; ++i) list->Add("line " + std::to_string(i));
    return list;
  }
  // Stands 10 pixels to the right of the list, whose right edge is at 210 in the window, and has
  // the same height. Reset runs last, once the pictures and end sizes are set.
  TPx_ScrollButton* MakeBar() {
    auto* bar = new TPx_ScrollButton(window);
    bar->Setup("rail", 220, 10, 12, 100, true, 0, 0, 12, 40);
    bar->SetPicture("thumb", 0, 0, 8, 30);
    bar->SetEndSizes(10, 4);
    bar->Reset();
    return bar;
  }
  // The middle of visible row r, right of any text.
  static int32_t RowY(int32_t r) { return 110 + r * 20 + 8; }
  static uint16_t Canvas(uint32_t colour) { return TextPixel(colour, false); }
};

TEST_F(Lists, TheRowUnderTheMouseIsHighlightedAndSelectsItsLine) {
  auto* list = MakeList<TPx_SelectText>(3);
  std::vector<int32_t> selected, hovered;
  list->OnSelect = [&](int32_t i) { selected.push_back(i); };
  list->OnHover = [&](int32_t i) { hovered.push_back(i); };
  FrameAt(150, RowY(1));
  EXPECT_EQ(list->HoverRow, 1);
  // The first frame finds the row under the mouse; the highlight is looked for after a second one.
  FrameAt(150, RowY(1));
  // x 300 is inside the list, which ends at 310, but beyond the short texts, so the pixel shows
  // the bare row fill. The frame is checked at 109, one pixel outside the left edge.
  EXPECT_EQ(Px(300, RowY(1)), Canvas(list->SelectColor));
  EXPECT_EQ(Px(300, RowY(0)), 0);
  EXPECT_EQ(Px(109, 120), Canvas(list->FrameColor)) << "the hover frame";
  ClickAt(150, RowY(1));
  EXPECT_EQ(selected, std::vector<int32_t>{1});
  EXPECT_EQ(hovered, (std::vector<int32_t>{1, 1})) << "one for each move onto the line";
}

TEST_F(Lists, AHoverRowPastTheEndSelectsNothingUnlessTheSelectionIsKept) {
  auto* list = MakeList<TPx_SelectText>(3);
  int fired = 0;
  // One counter behind all three callbacks, so a selection by click, double click or Enter would
  // show.
  list->OnSelect = list->OnClickSelect = list->OnDblSelect = [&](int32_t) { ++fired; };
  FrameAt(150, RowY(4));
  EXPECT_EQ(list->HoverRow, -1);
  EXPECT_EQ(list->GetItemIndex(), -1);
  EXPECT_EQ(list->ItemIndex, -1);
  MoveTo(150, RowY(4));
  input.DoubleClick(150, RowY(4));
  Key(13);
  EXPECT_EQ(fired, 0) << "neither the mouse nor Enter selects past the last line";

  list->KeepSelection = true;
  // Row 4 is below the three lines. With KeepSelection the row is held to the last line, 2, and
  // stays there when the mouse goes to (600, 500), outside the list.
  FrameAt(150, RowY(4));
  EXPECT_EQ(list->HoverRow, 2) << "the last line";
  FrameAt(600, 500);
  EXPECT_EQ(list->HoverRow, 2) << "kept when the mouse leaves";
  EXPECT_EQ(Px(300, RowY(2)), Canvas(list->SelectColor));
  Key(13);
  EXPECT_EQ(fired, 1);
}

TEST_F(Lists, LinesKeepTheirOwnColoursAndEmptyTextsAddNothing) {
  auto* list = MakeList<TPx_SelectText>(0);
  list->Add("");
  list->AddColored("", 5);
  EXPECT_EQ(list->GetCount(), 0);
  // Add and Insert give a line this colour, while AddColored brings its own.
  list->SetTextColor(7);
  list->Add("a");
  list->AddColored("b", 0xF800);
  list->Insert(1, "c");
  // An index past the end is ignored, both here and in Delete(5) below. Lines and Colors must keep
  // the same length throughout.
  list->Insert(9, "far");
  EXPECT_EQ(list->Lines, (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(list->Colors, (std::vector<uint16_t>{7, 7, 0xF800}));
  EXPECT_EQ(list->GetText(), "a\r\nc\r\nb\r\n");
  list->SetAllColors(9);
  EXPECT_EQ(list->Colors, (std::vector<uint16_t>{9, 9, 9}));
  list->SetText("x\r\ny");
  EXPECT_EQ(list->Lines, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(list->IndexOf("y"), 1);
  list->Delete(5);
  list->Delete(0);
  EXPECT_EQ(list->Lines, std::vector<std::string>{"y"});
  EXPECT_EQ(list->Colors.size(), 1u);
}

TEST_F(Lists, TheWheelScrollsOneLineAndDragsTheLinkedBarAlong) {
  auto* list = MakeList<TPx_SelectText>(10);
  TPx_ScrollButton* bar = MakeBar();
  list->SetScrollBar(bar);
  EXPECT_EQ(bar->Total, 10);
  EXPECT_EQ(bar->Page, 5);
  // The wheel goes to the focused object, so the list needs the focus first.
  Dev().FFocusedObject = list;
  Wheel(true);
  EXPECT_EQ(list->TopIndex, 1);
  EXPECT_EQ(bar->Position, 1);
  EXPECT_GT(bar->ThumbPos, 0);
  // Ten lines on five rows leave 10 - 5 = 5 as the highest TopIndex. The extra turns must stop
  // there, with the thumb at the end of its travel.
  for (int i = 0; i < 10; ++i) Wheel(true);
  EXPECT_EQ(list->TopIndex, 5) << "stops with the last line on the bottom row";
  EXPECT_EQ(bar->ThumbPos, bar->Travel);
  Wheel(false);
  EXPECT_EQ(list->TopIndex, 4);

  int scrolled = 0;
  list->OnScroll = [&] { ++scrolled; };
  bar->SetPosition(2);
  // Moving the bar does not scroll the list by itself in this check; the list takes over the
  // position during the frame and reports the change once.
  FrameAt(600, 500);
  EXPECT_EQ(list->TopIndex, 2) << "the list follows its bar";
  EXPECT_EQ(scrolled, 1);
}

TEST_F(Lists, KeysMoveTheHighlightAndScrollingByKeyOrIndexSticks) {
  auto* list = MakeList<TPx_SelectText>(8);
  TPx_ScrollButton* bar = MakeBar();
  list->SetScrollBar(bar);
  list->KeepSelection = true;
  Dev().FFocusedObject = list;
  for (int i = 0; i < 4; ++i) Key(40);
  EXPECT_EQ(list->HoverRow, 4);
  Key(40);
  EXPECT_EQ(list->TopIndex, 1);
  // The list follows its bar on a frame. Had the keys left the bar at 0, this frame would pull the
  // list back to the top.
  FrameAt(600, 500);
  EXPECT_EQ(list->TopIndex, 1) << "the bar moved with the keys";
  EXPECT_EQ(list->GetItemIndex(), 5);
  list->SetItemIndex(7);
  EXPECT_EQ(list->TopIndex, 3);
  EXPECT_EQ(list->HoverRow, 4);
  FrameAt(600, 500);
  EXPECT_EQ(list->TopIndex, 3);
  list->SetItemIndex(0);
  EXPECT_EQ(list->TopIndex, 0);
  EXPECT_EQ(list->HoverRow, 0);
  Key(38);
  EXPECT_EQ(list->TopIndex, 0) << "not above the first line";
  list->SetItemIndex(-7);
  EXPECT_EQ(list->TopIndex, 0);
}

TEST_F(Lists, EventsWaitWhileAnotherWindowIsModal) {
  auto* list = MakeList<TPx_SelectText>(3);
  // Gives the list the registry in which the other window is made modal below.
  list->SetHandler(&Reg());
  int fired = 0;
  list->OnSelect = [&](int32_t) { ++fired; };
  auto* other = new TPx_FixedForm;
  other->Setup("", 600, 400, 50, 50);
  Reg().Add(other);
  FrameAt(150, RowY(0));
  Dev().FFocusedObject = list;
  Reg().SetModalForm(true, other);
  Key(13);
  // These bring the list to six lines, one more than its rows, so ScrollDown has somewhere to go.
  // With three lines a TopIndex of 0 would prove nothing.
  list->AddColored("4", 1);
  list->AddColored("5", 1);
  list->AddColored("6", 1);
  list->ScrollDown();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(list->TopIndex, 0);
  Reg().SetModalForm(false, other);
  Key(13);
  EXPECT_EQ(fired, 1);
}

// The message lists wrap through the Thai word breaker of the main window.
class WrappedLists : public Lists {
 protected:
  // Form1 must point at a form with an open break handle before a message list wraps text.
  // TearDown closes the handle before it clears the pointer.
  void SetUp() override {
    Lists::SetUp();
    Form1 = &form;
    form.BreakHandle = InitTEBreak();
  }
  void TearDown() override {
    CloseTEBreak(form.BreakHandle);
    form.BreakHandle = nullptr;
    Form1 = nullptr;
    Lists::TearDown();
  }
  TForm1 form;
};

TEST_F(WrappedLists, TheHundredAndFirstMessageForgetsTheOldestButItsLinesStay) {
  auto* list = MakeList<TPx_SelectTextPlus>(0);
  // Adds m0 to m100, which is 101 messages for a store of 100. m0 is dropped together with its
  // MessageInfo entry, so the first Value is 1, but its line is still shown.
  for (int i = 0; i <= 100; ++i) list->AddText("m" + std::to_string(i), 0x1234, false, i);
  ASSERT_EQ(list->Messages.size(), 100u);
  EXPECT_EQ(list->Messages.front(), "m1");
  EXPECT_EQ(list->MessageInfo.front().Value, 1);
  EXPECT_EQ(list->MessageInfo.back().Colour, 0x1234);
  EXPECT_EQ(list->GetCount(), 101);
  EXPECT_EQ(list->Colors.back(), 0x1234) << "lines take their message's colour";
  // A new size rebuilds the lines from the kept messages, and the line of m0 disappears with that.
  list->SetBounds(10, 10, 300, 100);
  EXPECT_EQ(list->GetCount(), 100) << "a re-wrap shows only the kept messages";
  EXPECT_EQ(list->GetLine(0), "m1");
}

TEST_F(WrappedLists, ResizingReWrapsEveryKeptMessageIndented) {
  auto* list = new TPx_SelectTextPlus(window);
  list->SetBounds(10, 10, 96, 100);  // 12 characters, wrapped at 11
  ASSERT_EQ(list->WrapChars, 12);
  // "alpha beta" is 10 characters and fits the limit of 11; adding "gamma" would make 16, so that
  // word starts a second line.
  list->AddText("alpha beta gamma", 7, false, 0);
  list->AddText("one", 8, false, 0);
  EXPECT_EQ(list->Lines, (std::vector<std::string>{"alpha beta", "gamma", "one"}));
  EXPECT_EQ(list->MessageInfo[0].LineCount, 2);
  list->SetBounds(10, 10, 200, 100);
  EXPECT_EQ(list->Lines, (std::vector<std::string>{"alpha beta gamma", "one"}));
  // The re-wrap indents continued lines by four spaces, which the first wrap did not. The indented
  // word takes 9 characters and still fits.
  list->SetBounds(10, 10, 96, 100);
  EXPECT_EQ(list->Lines, (std::vector<std::string>{"alpha beta", "    gamma", "one"}));
  EXPECT_EQ(list->Colors, (std::vector<uint16_t>{7, 7, 8}));
  // Deleting a line lowers the LineCount of the message it belongs to, here from 2 to 1. When the
  // next Delete takes the last line, the message itself goes too.
  list->Delete(1);
  EXPECT_EQ(list->MessageInfo[0].LineCount, 1) << "the line was the first message's";
  list->Delete(0);
  EXPECT_EQ(list->Messages, std::vector<std::string>{"one"});
}

TEST_F(Lists, AMessageListTakesTheMouseOnlyInItsLeftBandWithPixelTestsOff) {
  auto* list = MakeList<TPx_SelectTextPlus>(0);
  // The point is inside the list's bounds but is not taken while pixel tests are on. With them
  // off, the band runs from the left edge at 110 up to but not including 160, 50 pixels wide.
  EXPECT_FALSE(list->HitTest(120, 120));
  list->PixelHitTest = false;
  EXPECT_TRUE(list->HitTest(159, 209));
  EXPECT_FALSE(list->HitTest(160, 120));
}

TEST_F(Lists, PictureListKeepsItsSelectionAndPicturesInStep) {
  auto* list = MakeList<TQe_ImgListBox>(0);
  list->AddWithPicture("first", "thumb");
  list->AddWithPicture("second", "rail");
  // An empty text adds neither a line nor a picture, otherwise the two lists would fall out of
  // step.
  list->AddWithPicture("", "rail");
  ASSERT_EQ(list->Pictures.size(), 2u);
  list->SetItemIndex(1);
  list->SetItemIndex(5);
  EXPECT_EQ(list->SelectedIndex, 1) << "out of range keeps the selection";
  FrameAt(600, 500);
  FrameAt(600, 500);
  EXPECT_EQ(list->SelectedRow, 1);
  EXPECT_EQ(Px(110, 110), P(ThumbColour[0])) << "the picture of row 0";
  EXPECT_EQ(Px(110, 130), P(RailTop)) << "the picture of row 1";
  // y 133 is in row 1, the selected one; y 155 is in row 2, below the last line, and must stay
  // unfilled.
  EXPECT_NE(Px(300, 110 + 20 - 2 + 5), 0) << "the selected row's fill";
  EXPECT_EQ(Px(300, 110 + 40 + 5), 0);
  list->Delete(0);
  EXPECT_EQ(list->Pictures[0].Index, PicDB->GetIndex("rail"));
  list->ClearSelection();
  EXPECT_EQ(list->SelectedIndex, -1);
  list->WheelEnabled = false;
  // One line is left, so six more make seven, enough to scroll on five rows. TopIndex staying at 0
  // is then due to WheelEnabled.
  for (int i = 0; i < 6; ++i) list->Add("more");
  Dev().FFocusedObject = list;
  Wheel(true);
  EXPECT_EQ(list->TopIndex, 0);
}

TEST_F(Lists, ThePictureListsHoverFillPulsesBetweenZeroAndItsMaximum) {
  auto* list = MakeList<TQe_ImgListBox>(3);
  list->SetHighlightPulse(200, 10, 0);
  FrameAt(150, RowY(1));  // the mouse is found over the list
  std::vector<int32_t> alphas;
  std::vector<uint16_t> fills;
  for (int i = 0; i < 45; ++i) {
    // Read before the frame, so alphas[i] belongs to the fill painted in frame i.
    alphas.push_back(list->PulseAlpha);
    FrameAt(150, RowY(1));
    fills.push_back(Px(300, RowY(1)));
  }
  std::vector<int32_t> expected;
  // 21 values going up from 0 to 200, 20 coming down to 0, then 10 to 40 again make the 45
  // samples. Neither turning point is repeated. Index 10 is alpha 100 and index 20 is alpha 200.
  for (int a = 0; a <= 200; a += 10) expected.push_back(a);
  for (int a = 190; a >= 0; a -= 10) expected.push_back(a);
  for (int a = 10; expected.size() < 45; a += 10) expected.push_back(a);
  EXPECT_EQ(alphas, expected);
  EXPECT_EQ(fills[0], 0) << "no fill at alpha 0";
  EXPECT_NE(fills[20], 0);
  // Shifting an RGB565 pixel right by 11 leaves its five red bits.
  EXPECT_GT(fills[20] >> 11, fills[10] >> 11) << "brighter red at 200 than at 100";
  FrameAt(150, RowY(4));
  FrameAt(150, RowY(4));
  EXPECT_EQ(Px(300, RowY(4)), 0) << "no fill below the last line";
}

// Lists clicked through the display's own input, one after the other at
// one place: the plain list selects nothing below its last line, the
// picture list the last line.
class ListInput : public Lists {
 protected:
  void SetUp() override {
    Lists::SetUp();
    RouteToInputDevice(draw);
  }
  std::vector<int32_t> ClickAt(TPx_SelectText& list, int32_t x, int32_t y) {
    std::vector<int32_t> selected;
    list.OnSelect = [&](int32_t i) { selected.push_back(i); };
    list.OnClickSelect = [&](int32_t i) { selected.push_back(100 + i); };
    input.Move(x, y);
    FrameAt(x, y);
    input.Press();
    input.Release();
    // Hidden so that the next list, built at the same place, gets the mouse.
    list.SetVisible(false);
    return selected;
  }
  TInputDriver input{draw};
};

TEST_F(ListInput, AReleaseBelowTheLastLineSelectsItOnlyInThePictureList) {
  EXPECT_EQ(ClickAt(*MakeList<TPx_SelectText>(3), 150, RowY(4)), std::vector<int32_t>{});
  EXPECT_EQ(ClickAt(*MakeList<TQe_ImgListBox>(3), 150, RowY(4)), (std::vector<int32_t>{102, 2}))
      << "the click, then the release";
  EXPECT_EQ(ClickAt(*MakeList<TQe_ImgListBox>(3), 150, RowY(1)), (std::vector<int32_t>{101, 1}));
  EXPECT_EQ(ClickAt(*MakeList<TQe_ImgListBox>(0), 150, RowY(0)), std::vector<int32_t>{})
      << "an empty list selects nothing";
}

}  // namespace
}  // namespace ui_test
