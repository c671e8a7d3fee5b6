#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  int ends = 0;
  memo->OnScrollEnd = [&] { ++ends; };
  Dev().FFocusedObject = memo;
  Wheel(true);
  EXPECT_EQ(memo->TopLine, 1);
  EXPECT_EQ(bar->Position, 1);
  Wheel(true);
  EXPECT_EQ(memo->TopLine, 1) << "the last line is on the bottom row";
  EXPECT_EQ(ends, 1);
  bar->SetPosition(0);
  FrameAt(600, 500);
  EXPECT_EQ(memo->TopLine, 0) << "the memo follows its bar";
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
