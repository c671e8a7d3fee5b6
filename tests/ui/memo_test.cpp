#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/virtual_keys.h"
#include "tests/kit/input_driver.h"
#include "tests/ui/lists_fixture.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"

namespace ui_test {
namespace {

// A memo at screen (110, 110). Width w gives (w - 8) / 8 characters a
// line; height h gives h / 20 rows.
class Memos : public ListsTest {
 protected:
  TPx_Memo* MakeMemo(int32_t w = 200, int32_t h = 100) {
    auto* memo = new TPx_Memo(window);
    memo->SetBounds(10, 10, w, h);
    return memo;
  }
  static void Type(TPx_Memo* memo, const std::string& bytes) {
    for (char c : bytes) memo->InputChar(uint8_t(c));
  }
};

struct LayoutCase {
  const char* name;
  int32_t width;
  std::string text;
  std::vector<std::string> lines;
};

class MemoLayout : public Memos, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MemoLayout, LinesBreakAtLineEndsAndAfterCharsPerLineNeverInsideAPair) {
  const LayoutCase& c = GetParam();
  TPx_Memo* memo = MakeMemo(c.width);
  memo->Text = c.text;
  memo->Layout();
  EXPECT_EQ(memo->Lines, c.lines);
  EXPECT_EQ(memo->LineCount, int32_t(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoLayout,
    ::testing::Values(LayoutCase{"LineEnds", 200, "ab\r\rcd\r", {"ab", "", "cd"}},
                      LayoutCase{"ExactlyFull", 40, "abcdefgh", {"abcd", "efgh"}},
                      LayoutCase{"PairAfterAFullLine", 40, "abcd\xA4\x40z", {"abcd", "\xA4\x40z"}},
                      LayoutCase{"PairThatWouldStraddle", 40, "abc\xA4\x40z", {"abc", "\xA4\x40z"}},
                      LayoutCase{"LoneLeadByteAtTheEnd", 40, "ab\xA4", {"ab\xA4"}},
                      LayoutCase{"NoWrapWhenTooNarrow", 15, "abcdefgh", {"abcdefgh"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Memos, ALeadByteWaitsForItsSecondByteAndThePairGoesInTogether) {
  TPx_Memo* memo = MakeMemo();
  Type(memo, "a");
  memo->InputChar(0xA4);
  EXPECT_EQ(memo->Text, "a");
  EXPECT_TRUE(memo->PendingLead);
  memo->InputChar(0x40);
  EXPECT_EQ(memo->Text, "a\xA4\x40");
  EXPECT_EQ(memo->CaretCol, 3);
  EXPECT_FALSE(memo->PendingLead);
  Type(memo, "\t\x1B\x08\r");
  EXPECT_EQ(memo->Text, "a\xA4\x40") << "control bytes are not typed";
}

TEST_F(Memos, DigitsOnlyAndTheMaximumLengthRefuseInput) {
  TPx_Memo* memo = MakeMemo();
  memo->InputKind = 1;
  Type(memo, "1a2\xA4\x40 3");
  EXPECT_EQ(memo->Text, "123");

  memo = MakeMemo();
  memo->MaxLength = 200;
  Type(memo, std::string(199, 'x'));
  Type(memo, "\xA4\x40");
  EXPECT_EQ(memo->Text.size(), 199u) << "a pair that does not fit is refused whole";
  Type(memo, "yz");
  EXPECT_EQ(memo->Text.size(), 200u);
  EXPECT_EQ(memo->Text.back(), 'y') << "the 201st byte is refused";
  uint16_t enter = 13;
  memo->KeyDown(enter, 0);
  EXPECT_EQ(memo->Text.size(), 200u);
}

TEST_F(Memos, ThreeAddedLinesGiveTheBarATotalOfThree) {
  TPx_Memo* memo = MakeMemo(200, 40);  // two rows
  auto* bar = new TPx_ScrollButton(window);
  bar->Setup("rail", 220, 10, 12, 40, true, 0, 0, 12, 40);
  bar->SetEndSizes(5, 4);
  memo->SetScrollBar(bar);
  for (const char* line : {"one", "two", "three"}) memo->AddLine(line);
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(memo->LineCount, 3);
  EXPECT_EQ(bar->Total, 3);
  EXPECT_EQ(bar->Page, 2);
  bar->SetPosition(1);
  FrameAt(600, 500);
  EXPECT_EQ(memo->TopLine, 1) << "the memo follows its bar";
}

// The memo played through the display's own input: a click gives it the
// keyboard and the wheel, characters and keys arrive as typed.
class MemoInput : public Memos {
 protected:
  void SetUp() override {
    Memos::SetUp();
    RouteToInputDevice(draw);
  }
  // A click at (x, y), a frame finding the memo under the mouse first.
  void ClickAt(int32_t x, int32_t y) {
    input.Move(x, y);
    FrameAt(x, y);
    input.Press();
    input.Release();
    FrameAt(x, y);
  }
  // Screen pixels of the caret picture.
  size_t CaretPixels() {
    FrameAt(Dev().MouseX, Dev().MouseY);
    size_t n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += Px(x, y) == P(CaretColour);
    return n;
  }
  TInputDriver input{draw};
};

TEST_F(MemoInput, TheWheelStopsWithMoreThanOneLineBelowTheRowsNoLonger) {
  struct Case {
    int32_t lines;
    int32_t lastTop;
  };
  // Five rows: the wheel scrolls while more than six lines lie from the top
  // line on.
  for (const Case& c : {Case{10, 4}, Case{7, 1}, Case{6, 0}, Case{3, 0}}) {
    SCOPED_TRACE(c.lines);
    TPx_Memo* memo = MakeMemo(200, 100);
    for (int32_t i = 0; i < c.lines; ++i) memo->AddLine("line " + std::to_string(i));
    int ends = 0;
    memo->OnScrollEnd = [&] { ++ends; };
    ClickAt(150, 150);
    input.Wheel(-12);
    EXPECT_EQ(memo->TopLine, c.lastTop);
    EXPECT_EQ(ends, 12 - c.lastTop) << "each notch past the end reports it";
    input.Wheel(20);
    EXPECT_EQ(memo->TopLine, 0);
    memo->SetVisible(false);
  }
}

// Ten lines "0" .. "9" typed into five rows: the caret ends on line 9, the
// bottom row, with lines 5 .. 9 in view.
TEST_F(MemoInput, ScrollingMovesTheViewAndTheCaretKeepsItsLine) {
  TPx_Memo* memo = MakeMemo(200, 100);
  ClickAt(150, 150);
  for (char line = '0'; line <= '9'; ++line) {
    if (line != '0') input.Key(vkReturn);
    input.Text(std::string(1, line));
  }
  ASSERT_EQ(memo->TopLine, 5);
  ASSERT_EQ(memo->CaretRow, 4);
  EXPECT_GT(CaretPixels(), 0u);

  input.Wheel(1);  // up: line 9 leaves the view
  EXPECT_EQ(memo->TopLine, 4);
  EXPECT_EQ(CaretPixels(), 0u) << "the caret's line is out of view";
  input.Wheel(1);
  input.Text("X");
  EXPECT_EQ(memo->Lines[9], "9X") << "typing goes on where the caret was";
  EXPECT_EQ(memo->Lines[8], "8");
  EXPECT_EQ(memo->TopLine, 5) << "and brings its line back into view";
  EXPECT_GT(CaretPixels(), 0u);

  // The caret on the top row, scrolled down past.
  input.Wheel(2);
  for (int i = 0; i < 6; ++i) input.Key(vkUp);  // line 3, the top row
  ASSERT_EQ(memo->TopLine, 3);
  ASSERT_EQ(memo->CaretRow, 0);
  input.Wheel(-1);
  EXPECT_EQ(memo->TopLine, 4);
  input.Text("Y");
  EXPECT_EQ(memo->Lines[3], "3Y");
  EXPECT_EQ(memo->Lines[4], "4");

  // The linked bar moves the view the same way.
  auto* bar = new TPx_ScrollButton(window);
  bar->Setup("rail", 220, 10, 12, 100, true, 0, 0, 12, 40);
  memo->SetScrollBar(bar);
  bar->SetPosition(5);
  FrameAt(150, 150);
  EXPECT_EQ(memo->TopLine, 5);
  input.Text("Z");
  EXPECT_EQ(memo->Lines[3], "3YZ");
}

TEST_F(Memos, TypingGoesInAtTheCaretAcrossWrappedLines) {
  TPx_Memo* memo = MakeMemo(40, 100);  // 4 characters a line
  Type(memo, "abcdefgh");
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"abcd", "efgh"}));
  EXPECT_EQ(memo->CaretRow, 1);
  EXPECT_EQ(memo->CaretCol, 4);
  uint16_t key = 37;  // Left
  for (int i = 0; i < 3; ++i) memo->KeyDown(key, 0);
  EXPECT_EQ(memo->CaretCol, 1);
  Type(memo, "X");
  EXPECT_EQ(memo->Text, "abcdeXfgh");
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"abcd", "eXfg", "h"}));
  key = 8;
  memo->KeyDown(key, 0);
  memo->KeyDown(key, 0);
  EXPECT_EQ(memo->Text, "abcdfgh");
  key = 39;  // the caret stands at the seam, shown at the end of the upper line
  memo->KeyDown(key, 0);
  EXPECT_EQ(memo->CaretRow, 1);
  key = 36;  // Home, then Backspace takes the last character of the line above
  memo->KeyDown(key, 0);
  key = 8;
  memo->KeyDown(key, 0);
  EXPECT_EQ(memo->Text, "abcfgh");
}

TEST_F(Memos, PairsMoveAndDeleteWholeAndEnterBreaksTheLine) {
  TPx_Memo* memo = MakeMemo();
  std::vector<uint16_t> keys;
  memo->OnKey = [&](uint16_t k) { keys.push_back(k); };
  Type(memo, "a\xA4\x40z");
  uint16_t key = 37;
  memo->KeyDown(key, 0);
  memo->KeyDown(key, 0);
  EXPECT_EQ(memo->CaretCol, 1) << "over both bytes of the pair";
  key = 46;
  memo->KeyDown(key, 0);
  EXPECT_EQ(memo->Text, "az");
  key = 13;
  memo->KeyDown(key, 0);
  EXPECT_EQ(memo->Lines, (std::vector<std::string>{"a", "z"}));
  EXPECT_EQ(memo->CaretRow, 1);
  EXPECT_EQ(memo->CaretCol, 0);
  key = 45;
  memo->KeyDown(key, 0);
  Type(memo, "y");
  EXPECT_EQ(memo->Text, "a\ry") << "overwriting replaces the character at the caret";
  key = 112;  // F1 is not an editing key
  memo->KeyDown(key, 0);
  EXPECT_EQ(keys, (std::vector<uint16_t>{37, 37, 46, 13, 45}));
}

TEST_F(Memos, AReadOnlyMemoIgnoresEditingKeysAndTypingAndShowsNoCaret) {
  TPx_Memo* memo = MakeMemo();
  memo->AddLine("fixed");
  memo->ReadOnly = true;
  int keys = 0;
  memo->OnKey = [&](uint16_t) { ++keys; };
  Dev().FFocusedObject = memo;
  for (uint16_t k : {8, 46, 32, 13}) Key(k);
  Dev().KeyPress('x');
  EXPECT_EQ(memo->Text, "fixed\r");
  EXPECT_EQ(keys, 0);
  FrameAt(600, 500);
  EXPECT_TRUE(memo->Focused);
  EXPECT_NE(Px(110 + 0 - 1 + 1, 112), P(CaretColour));

  memo->ReadOnly = false;
  Dev().KeyPress('x');
  EXPECT_EQ(memo->Text, "xfixed\r") << "typed characters reach the focused memo's caret";
}

TEST_F(Memos, TheCaretBlinksEveryThreeHundredMilliseconds) {
  TPx_Memo* memo = MakeMemo();
  Dev().FFocusedObject = memo;
  Type(memo, "ab");  // caret at column 2: x = 110 + 16 - 1
  std::vector<bool> shown;
  for (uint32_t t : {1000u, 1200u, 1300u, 1500u, 1600u}) {
    FrameTime = t;
    FrameAt(600, 500);
    shown.push_back(Px(125, 115) == P(CaretColour));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true}));
}

}  // namespace
}  // namespace ui_test
