// The message panel and the question panel break a long text into lines at
// words (Thai through the word breaker, Latin at spaces) and show every
// line whole inside the box: no word is lost at the box's edge, none runs
// below it or under the next line. Read from the pixels of the back surface
// the panels draw on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/thai_break.h"
#include "tests/ui/message_panel_fixture.h"
#include "ui/talk_msg_form_plus.h"

namespace ui_test {
namespace {

struct PanelLinesCase {
  const char* name;
  bool question;     // posed in the question panel with four answers, as a quiz is
  std::string text;  // code page 874
};
void PrintTo(const PanelLinesCase& c, std::ostream* os) {
  *os << c.name;
}

// Yellow text, not its black shadow nor the answers' white.
bool TextYellowish(uint16_t p) {
  return (p >> 11) >= 16 && ((p >> 5) & 0x3F) >= 32 && (p & 0x1F) < 8;
}

std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

class PanelLines : public MessagePanel, public ::testing::WithParamInterface<PanelLinesCase> {
 protected:
  void SetUp() override {
    MessagePanel::SetUp();
    Px_AskPanel = new TPx_TalkMsgFormPlus;
    Reg().Add(Px_AskPanel);
    Form1 = &form_;
    form_.DXDraw1->Initialize();
    form_.BreakHandle = InitTEBreak();
    if (!form_.BreakHandle) GTEST_SKIP() << "libthai has no dictionary here";
    InitTextSystem(*form_.DXDraw1);
    PicDB->SetDXDraw(form_.DXDraw1.get());
  }
  void TearDown() override {
    PicDB->SetDXDraw(&draw);
    FreeTextSystem();
    CloseTEBreak(form_.BreakHandle);
    form_.BreakHandle = nullptr;
    Form1 = nullptr;
    MessagePanel::TearDown();
  }
  // Frames on the back surface until the panel is open with its text.
  bool OpenOnTheBackSurface(const TPx_TalkMsgFormPlus& panel) {
    for (int32_t i = 0; i < 10 && !panel.Opened; ++i) {
      clock_.Advance(30);
      FrameTime = timeGetTime();
      Dev().SetMousePos(799, 599);
      form_.DXDraw1->Surface()->Fill(0);
      Dev().ClearStopObject();
      Reg().UpdateAll();
      Reg().Frame();
    }
    return panel.Opened;
  }
  std::vector<bool> YellowMask() const {
    TDirectDrawSurface& s = *form_.DXDraw1->Surface();
    std::vector<bool> mask;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) mask.push_back(TextYellowish(s.Pixel(x, y)));
    return mask;
  }
  TForm1 form_;
};

TEST_P(PanelLines, EveryWordShowsOnItsLineInsideTheBox) {
  const PanelLinesCase& c = GetParam();
  TPx_TalkMsgFormPlus& panel = c.question ? *Px_AskPanel : *Px_MsgPanel;
  if (c.question)
    panel.AskChoice(c.text, cp874("สองขา\rสี่ขา\rหกขา\rแปดขา"), [](int32_t) {});
  else
    panel.ShowMessage(c.text, 2000);
  ASSERT_TRUE(OpenOnTheBackSurface(panel));

  // The lines hold every word in order, and break only between words.
  std::string joined;
  for (const std::string& line : panel.Lines) {
    EXPECT_LE(line.size(), size_t(panel.WrapChars)) << line;
    joined += line;
  }
  EXPECT_EQ(WithoutSpaces(joined), WithoutSpaces(c.text));
  const bool latin =
      std::all_of(c.text.begin(), c.text.end(), [](char ch) { return uint8_t(ch) < 0x80; });
  if (latin)
    for (size_t i = 0; i + 1 < panel.Lines.size(); ++i)
      EXPECT_EQ(
          c.text.find(panel.Lines[i] + " " + panel.Lines[i + 1].substr(0, 1)) != std::string::npos,
          true)
          << "a Latin line ends at a space: " << panel.Lines[i];

  // What shows is each line whole at its row, nothing else in yellow, and
  // all of it inside the box.
  const std::vector<bool> shown = YellowMask();
  const TRect box = panel.GetScreenRect();
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x)
      if (shown[size_t(y * 800 + x)]) {
        ASSERT_TRUE(x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom)
            << "text at (" << x << ", " << y << ") outside the box";
      }
  form_.DXDraw1->Surface()->Fill(0);
  const TPoint at = panel.GetScreenPos();
  for (size_t i = 0; i < panel.Lines.size(); ++i) {
    TPoint end;
    TextRenderer->TextOut(at.X + panel.MarginLeft + 10,
                          at.Y + panel.MarginTop + 13 + int32_t(i) * panel.LineHeight, 2, 65504, 0,
                          800, 20, panel.Lines[i], nullptr, 0, end);
  }
  EXPECT_TRUE(shown == YellowMask()) << "the panel shows other than its lines, each whole";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PanelLines,
    ::testing::Values(
        PanelLinesCase{"ThePraise", false, cp874("ฉลาดมาก..ขอแสดงความยินดี ท่านตอบถูกแล้ว!!")},
        PanelLinesCase{"TheWizardsPointsLeft", false, cp874("คะแนนยังไม่แบ่งเสร็จสิ้น")},
        PanelLinesCase{"ALongThaiNotice", false,
                       cp874("จำนวนการตายของท่านถึงขีดจำกัดแล้ว ยินดีต้อนรับมาร่วมท้าทายใหม่ครั้งหน้า")},
        PanelLinesCase{"ALatinNotice", false,
                       "The bank keeps your coat until you come back for it with the ticket"},
        PanelLinesCase{"AMixedNotice", false,
                       cp874("ท่านได้รับ Dragon Sword 2 อัน และเงิน 500 ตำลึง จากงานเทศกาลครั้งนี้")},
        PanelLinesCase{"TheQuizQuestion", true, "How many legs has a horse?"},
        PanelLinesCase{"ALongLatinQuestion", true,
                       "Which of these animals walks on four legs and carries a rider?"},
        PanelLinesCase{"AThaiQuestion", true, cp874("ม้าหนึ่งตัวมีขากี่ขา ตอบให้ถูกแล้วรับรางวัลไปเลย")},
        PanelLinesCase{"AMixedQuestion", true,
                       cp874("ม้า horse ตัวหนึ่งมีขากี่ขา how many legs ตอบเร็วๆ")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
