#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/thai_break.h"
#include "tests/kit/golden_check.h"
#include "tests/ui/lists_fixture.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

namespace ui_test {
namespace {

// Pictures and text on the main window's back surface, as in the game.
class ListPanelGolden : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    Form1 = &form;
    form.DXDraw1->Initialize();
    form.BreakHandle = InitTEBreak();
    InitTextSystem(*form.DXDraw1);
    PicDB->SetDXDraw(form.DXDraw1.get());
  }
  void TearDown() override {
    PicDB->SetDXDraw(&draw);
    FreeTextSystem();
    CloseTEBreak(form.BreakHandle);
    form.BreakHandle = nullptr;
    Form1 = nullptr;
    ListsTest::TearDown();
  }
  void FrameOnForm(int32_t x, int32_t y) {
    Dev().SetMousePos(x, y);
    form.DXDraw1->Surface()->Fill(0);
    Dev().ClearStopObject();
    Reg().UpdateAll();
    Reg().Frame();
  }
  TPngImage Shot(const TRect& r) {
    std::vector<uint16_t> pixels;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        pixels.push_back(form.DXDraw1->Surface()->Pixel(x, y));
    const int32_t w = r.Right - r.Left;
    return ImageFromPixels16(pixels.data(), w * 2, w, r.Bottom - r.Top, false);
  }
  TForm1 form;
};

// Against tests/ui/golden/list_panel.png. To accept a deliberate change of
// the drawing, run with CLIENT_UPDATE_GOLDEN=1 or --update_expected, look at
// the new picture and check it in.
TEST_F(ListPanelGolden, APanelWithAListItsScrollBarAndAMemo) {
  window->SetVisible(false);
  auto* panel = new TPx_Form;
  panel->Setup("skin", 20, 20, 360, 140, true, 0, 0, 20, 20);
  Reg().Add(panel);
  panel->Show();

  auto* list = new TPx_SelectText(panel);
  list->SetBounds(12, 14, 150, 100);
  list->SelectColor = 0x804020;
  for (const char* line : {"Sword", "Shield", "Helmet", "Boots", "Ring", "Amulet", "Cape"})
    list->Add(line);
  list->AddColored(cp874("ดาบไม้"), 0xF800);
  auto* bar = new TPx_ScrollButton(panel);
  bar->Setup("rail", 166, 12, 12, 104, true, 0, 0, 12, 40);
  bar->SetPicture("thumb", 0, 0, 8, 30);
  bar->SetEndSizes(10, 4);
  bar->Reset();
  list->SetScrollBar(bar);
  list->SetTopIndex(3);

  auto* memo = new TPx_Memo(panel);
  memo->SetBounds(190, 12, 160, 100);
  memo->TextColor = 0xFFE0;
  memo->AddLine("The memo wraps its");
  memo->AddLine(cp874("สวัสดีครับ"));
  memo->AddLine("text at 18 bytes a line, never inside a pair.");
  Dev().FFocusedObject = memo;

  FrameOnForm(60, 20 + 14 + 25);  // over the list's second visible row
  FrameOnForm(60, 20 + 14 + 25);
  const TPngImage drawn = Shot(TRect{20, 20, 380, 160});
  const std::string golden = std::string(CLIENT_SOURCE_DIR) + "/tests/ui/golden/list_panel.png";
  if (UpdateOrCompareGolden(drawn, golden)) GTEST_SKIP() << "wrote " << golden;
}

}  // namespace
}  // namespace ui_test
