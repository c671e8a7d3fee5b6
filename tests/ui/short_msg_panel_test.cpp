/*
 * Follows a message panel through its life: ShowMessage wraps the text and works out the open
 * size, successive ticks roll the box open, and a timeout or a click rolls it shut and hides it.
 * While shown, the panel holds the keyboard focus and, for a modal message, the registry's
 * ModalForm; both are given back on hiding, and a closed handler runs after that hide. Time moves
 * only as the tests advance their clock, so frame counts stand for milliseconds at 30 per tick.
 * The Wrapping tests check the line breaking alone and need a word breaker reachable through
 * Form1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window.h"
#include "platform/thai_break.h"
#include "tests/ui/message_panel_fixture.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/item_object.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace ui_test {
namespace {

TEST_F(MessagePanel, RollsOpenInThreeFramesCentredAtItsTop) {
  // Time 0 keeps the message until a click. The two flags after it ask for a modal message and for
  // indented continuation lines.
  Panel().ShowMessage("hello", 0, false, false);
  ASSERT_EQ(Panel().Lines, std::vector<std::string>{"hello"});
  const int32_t w = Panel().OpenWidth, h = Panel().OpenHeight;
  EXPECT_GT(w, Small);
  EXPECT_LT(w, 170) << "no buttons: no minimum width";
  EXPECT_EQ(h, 20 + Small);
  EXPECT_EQ(Panel().OpenLeft, (800 - w) / 2);
  EXPECT_TRUE(Panel().Visible);

  Tick();
  EXPECT_EQ(Panel().Width, Small) << "a small box first";
  EXPECT_EQ(Panel().Height, Small);
  // The small box is centred inside the final rectangle on both axes, so the panel seems to grow
  // from its middle.
  EXPECT_EQ(Panel().Left, Panel().OpenLeft + (w - Small) / 2);
  EXPECT_EQ(Panel().Top, 120 + (h - Small) / 2);
  EXPECT_FALSE(Panel().Opened);

  Tick();
  EXPECT_EQ(Panel().Width, w) << "then the whole width, one box high";
  EXPECT_EQ(Panel().Left, Panel().OpenLeft);
  EXPECT_EQ(Panel().Height, Small);
  EXPECT_FALSE(Panel().Opened);

  Tick();
  EXPECT_EQ(Panel().Height, h);
  EXPECT_EQ(Panel().Top, 120);
  EXPECT_TRUE(Panel().Opened);
}

struct TimeCase {
  const char* name;
  int32_t time;
  // Kept less than two ticks short of the timeout: 1170 ms is 39 ticks, one before 1200, and 4980
  // ms is 166 ticks, the last whole one before 5000.
  int32_t stillShownAt;  // ms after showing
  bool closesByItself;
};

class DisplayTimes : public MessagePanel, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(DisplayTimes, ATimedTextClosesByItselfAndTimeZeroWaitsForAClick) {
  const TimeCase& c = GetParam();
  Panel().ShowMessage("notice", c.time, false, false);
  Tick(c.stillShownAt / 30);
  EXPECT_TRUE(Panel().Opened);
  if (c.closesByItself) {
    const int32_t frames = FramesToHide();
    EXPECT_GT(frames, 0);
    // The few frames allow for the timeout to pass and the box to roll shut. A larger count would
    // mean the panel closes late.
    EXPECT_LE(frames, 5);
    return;
  }
  // The clock jumps an hour in one step, so a zero or negative time treated as an already expired
  // limit would show up at once.
  clock_.Advance(3600000);
  Tick(3);
  EXPECT_TRUE(Panel().Opened) << "an hour later";
  ClickPanel();
  // The click only turns the direction of the roll. The panel stays visible until the closing
  // frames have run.
  EXPECT_FALSE(Panel().Opening);
  const int32_t frames = FramesToHide();
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, 5);
}

INSTANTIATE_TEST_SUITE_P(Times, DisplayTimes,
                         ::testing::Values(TimeCase{"timed_1200", 1200, 1170, true},
                                           TimeCase{"timed_5000", 5000, 4980, true},
                                           TimeCase{"zero", 0, 30000, false},
                                           TimeCase{"negative", -5, 30000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagePanel, AClickWhileRollingOpenRollsItShutWithoutShowingTheText) {
  Panel().ShowMessage("hello", 2000, false, false);
  Tick();
  ClickPanel();
  bool everOpened = false;
  int32_t frames = 0;
  // The frame limit ends the loop if the panel never hides, so the test fails instead of hanging.
  while (Panel().Visible && frames < 20) {
    Tick();
    everOpened = everOpened || Panel().Opened;
    ++frames;
  }
  EXPECT_FALSE(Panel().Visible);
  EXPECT_FALSE(everOpened);
  EXPECT_TRUE(Panel().Lines.empty());
}

TEST_F(MessagePanel, ASecondMessageReplacesTheFirstAndRollsOpenAgain) {
  Panel().ShowMessage("first", 0, false, false);
  Tick(3);
  ASSERT_TRUE(Panel().Opened);
  const int32_t firstWidth = Panel().OpenWidth;

  // Replacing a message goes back to the small box instead of resizing the open one, and the width
  // is worked out anew for the longer text.
  Panel().ShowMessage("a second and longer text", 0, false, false);
  EXPECT_EQ(Panel().Lines, std::vector<std::string>{"a second and longer text"});
  EXPECT_FALSE(Panel().Opened);
  EXPECT_GT(Panel().OpenWidth, firstWidth);
  Tick();
  EXPECT_EQ(Panel().Width, Small);
  Tick(2);
  EXPECT_TRUE(Panel().Opened);
  EXPECT_EQ(Panel().Width, Panel().OpenWidth);

  // Replacing a message that is rolling shut opens the new one.
  ClickPanel();
  Tick();
  Panel().ShowMessage("third", 0, false, false);
  Tick(10);
  EXPECT_TRUE(Panel().Visible);
  EXPECT_TRUE(Panel().Opened);
  EXPECT_EQ(Panel().Lines, std::vector<std::string>{"third"});
}

TEST_F(MessagePanel, AModalMessageTakesClicksAnywhereAndOtherWindowsStayVisible) {
  auto* other = new TPx_Form;
  // The window covers (0, 400) to (39, 439), so (20, 420) hits it and lies well away from the
  // panel.
  other->Setup("solid", 0, 400, 40, 40);
  int32_t otherClicks = 0;
  other->OnLeftUp = [&otherClicks] { ++otherClicks; };
  Reg().Add(other);
  other->Show();

  Panel().ShowMessage("modal", 0, true, false);
  EXPECT_EQ(Reg().ModalForm, Px_MsgPanel);
  Tick(3);
  EXPECT_EQ(Dev().FFocusedObject, Px_MsgPanel) << "keys go to the panel";
  EXPECT_NE(Px(20, 420), 0) << "the other window is still drawn";

  ClickAt(20, 420);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_FALSE(Panel().Opening) << "the click anywhere closes the message";
  EXPECT_GT(FramesToHide(), 0);
  EXPECT_EQ(Reg().ModalForm, nullptr);

  // Once the message has hidden, ModalForm is null and the same click reaches the window. The
  // earlier one was used up by closing the message and is not delivered late.
  ClickAt(20, 420);
  EXPECT_EQ(otherClicks, 1);
}

TEST_F(MessagePanel, ShowMessageThenRunsItsHandlerOnceAfterTheHide) {
  std::vector<bool> visibleAtCall;
  // Recording the visibility at each call checks three things at once: one entry means one run, an
  // empty list means not yet, and false means the panel was already hidden.
  Panel().ShowMessageThen(
      "then", 1200, [&visibleAtCall] { visibleAtCall.push_back(Px_MsgPanel->Visible); }, false,
      false);
  // 30 ticks are 900 ms, short of the 1200. The next 60 add 1800 ms, enough for the timeout and
  // the closing roll.
  Tick(30);
  EXPECT_TRUE(visibleAtCall.empty()) << "not before the time is up";
  Tick(60);
  EXPECT_EQ(visibleAtCall, std::vector<bool>{false});

  Panel().ShowMessage("plain", 1200, false, false);
  Tick(60);
  EXPECT_EQ(visibleAtCall.size(), 1u) << "cleared after its one run";
}

TEST_F(MessagePanel, AClosedHandlerMayShowTheNextMessageWithAHandlerOfItsOwn) {
  int32_t second = 0;
  Panel().ShowMessageThen("one", 1200, [&second] {
    // The handler starts a new message from inside the panel's own closing step. The panel must
    // not clear the handler or hide itself after this call, or "two" and its handler would be
    // lost.
    Px_MsgPanel->ShowMessageThen("two", 1200, [&second] { ++second; });
  });
  // 50 ticks are 1500 ms: past the first message's 1200, but well inside the second one's time.
  Tick(50);
  EXPECT_TRUE(Panel().Visible);
  EXPECT_EQ(Panel().Lines, std::vector<std::string>{"two"});
  Tick(60);
  EXPECT_FALSE(Panel().Visible);
  EXPECT_EQ(second, 1);
}

TEST_F(MessagePanel, TheEditorThatHadTheFocusGetsItBackEvenAfterAReplacedMessage) {
  auto* form = new TPx_Form;
  auto* editor = new TPx_Editor(form);
  Reg().Add(form);
  Dev().FFocusedObject = editor;
  Panel().ShowMessage("one", 0, false, false);
  EXPECT_EQ(Dev().FFocusedObject, Px_MsgPanel);
  Tick();
  // The panel itself has the focus at this point. If the second message remembered that as the
  // previous focus, the editor would not get it back.
  Panel().ShowMessage("two", 1200, false, false);
  Tick(60);
  ASSERT_FALSE(Panel().Visible);
  EXPECT_EQ(Dev().FFocusedObject, editor);
}

// An item icon is freed when its bag changes, which can happen while a
// notice is shown: the notice must not hand the focus back to it.
TEST_F(MessagePanel, AFocusedItemFreedWhileTheNoticeShowsDoesNotGetTheFocusBack) {
  auto* form = new TPx_Form;
  auto* item = new TPx_itemObject;
  form->AddChild(item);
  Reg().Add(form);
  Dev().FFocusedObject = item;
  Panel().ShowMessage("bag changed", 1200, false, false);
  // The item is freed while the panel may still remember it as the previous focus, so that
  // reference has to be dropped before the panel hides.
  delete item;
  Tick(60);
  ASSERT_FALSE(Panel().Visible);
  EXPECT_EQ(Dev().FFocusedObject, nullptr);
}

// The shown top is the larger of the configured top and a limit, which is 40 for fight states 1
// and 4 and 10 for state 0. So 39 becomes 40 and 3 becomes 10, while 200 and 20 stay.
struct TopCase {
  const char* name;
  uint8_t fightState;
  int32_t top;
  int32_t shownTop;
};

class TopLimits : public MessagePanel, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopLimits, ThePanelNeverRisesAboveItsLimit) {
  const TopCase& c = GetParam();
  Player = new TPlayer;
  Player->FightState = c.fightState;
  Panel().Setup("panel10", 250, c.top, 300, 145, true, 0, 0, 50, 50);
  Panel().ShowMessage("x", 0, false, false);
  Tick(3);
  EXPECT_EQ(Panel().OpenTop, c.shownTop);
  EXPECT_EQ(Panel().Top, c.shownTop);
}

INSTANTIATE_TEST_SUITE_P(Tops, TopLimits,
                         ::testing::Values(TopCase{"fight", 1, 20, 40},
                                           TopCase{"watching", 4, 39, 40},
                                           TopCase{"fight_low", 1, 200, 200},
                                           TopCase{"peace", 0, 20, 20},
                                           TopCase{"peace_high", 0, 3, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagePanel, TheBackdropIsBlendedIntoTheFrameBufferInsideTheBorder) {
  std::vector<uint16_t> buffer(800 * 600, 0);
  const uint16_t keptWidth = ScreenWidth, keptHeight = ScreenHeight;
  ScreenWidth = 800;
  ScreenHeight = 600;
  // StillBuf borrows the vector's memory, and the pixel lookup counts on rows of 800. The pointer
  // is cleared before the vector goes out of scope, and the screen size is put back for later
  // tests.
  StillBuf = buffer.data();
  Panel().ShowMessage("veil", 0, false, false);
  Tick(3);
  const TRect r = Panel().GetScreenRect();
  const auto at = [&buffer](int32_t x, int32_t y) { return buffer[size_t(y) * 800 + size_t(x)]; };
  // The border is two pixels wide: offset 1 from the left and Right - 2 stay untouched, while
  // offset 2 and Right - 3 are the first blended columns.
  EXPECT_NE(at(r.Left + 2, r.Top + 2), 0);
  EXPECT_NE(at(r.Right - 3, r.Bottom - 3), 0);
  EXPECT_EQ(at(r.Left + 1, r.Top + 5), 0);
  EXPECT_EQ(at(r.Right - 2, r.Top + 5), 0);
  EXPECT_EQ(at(r.Left + 5, r.Bottom - 2), 0);
  // Pixels are 5-6-5: the low five bits hold blue and the top five red.
  const uint16_t p = at(r.Left + 10, r.Top + 10);
  EXPECT_GT(p & 0x1F, 0) << "blue";
  EXPECT_EQ(p >> 11, 0) << "no red";
  StillBuf = nullptr;
  ScreenWidth = keptWidth;
  ScreenHeight = keptHeight;
}

class Wrapping : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = &form_;
    form_.BreakHandle = InitTEBreak();
    if (!form_.BreakHandle) GTEST_SKIP() << "libthai has no dictionary here";
  }
  // GoogleTest runs this after a skip in SetUp too. Form1 is cleared because form_ ends with the
  // fixture.
  void TearDown() override {
    CloseTEBreak(form_.BreakHandle);
    form_.BreakHandle = nullptr;
    Form1 = nullptr;
  }
  TForm1 form_;
};

TEST_F(Wrapping, AFortyOneCharacterTextBreaksIntoTwoLinesAtAWord) {
  const std::string text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh i";  // 41
  ASSERT_EQ(text.size(), 41u);
  TPx_ShortMsgPanel panel;
  panel.ShowMessage(text, 0, false, false);
  ASSERT_EQ(panel.Lines.size(), 2u);
  // The line has 39 characters: eight words of four and seven spaces. The space at the break
  // belongs to neither line.
  EXPECT_EQ(panel.Lines[0], "aaaa bbbb cccc dddd eeee ffff gggg hhhh");
  EXPECT_EQ(panel.Lines[1], "i");

  // The 40-character prefix ends in the space before "i", so it also shows that a trailing space
  // makes no second line.
  panel.ShowMessage(text.substr(0, 40), 0, false, true);
  EXPECT_EQ(panel.Lines.size(), 1u) << "40 characters fit";

  panel.ShowMessage(text, 0, false, true);
  ASSERT_EQ(panel.Lines.size(), 2u);
  EXPECT_EQ(panel.Lines[1], "    i") << "indented";
}

TEST_F(Wrapping, TextsLongerThanTheBreakerTakesAreCutNotOverrun) {
  std::string text;
  while (text.size() < 3000) text += "word ";
  const std::string wrapped = WrapText(text, 40);
  std::string kept = wrapped;
  // A break takes the place of a space, so turning the breaks back into spaces makes the result
  // comparable with the input byte by byte.
  for (char& ch : kept)
    if (ch == '\r') ch = ' ';
  EXPECT_LE(wrapped.size(), WrapTextMaxBytes);
  EXPECT_EQ(kept.substr(0, 2000), text.substr(0, 2000));
  EXPECT_EQ(WrapText("short", 40), "short");
  // A width of 0 means no wrapping, and the text comes back unchanged.
  EXPECT_EQ(WrapText("no breaker width", 0), "no breaker width");
}

}  // namespace
}  // namespace ui_test
