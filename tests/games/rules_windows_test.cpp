// The rules windows of the slot machine and the three-dice game, opened by their buttons on the
// display: the shared layout (the help icon at the corner, the framed text, OK and the close
// button), each window's own text, and the scroll bar moving the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/lotto_help.h"
#include "games/shi_ba_do_main.h"
#include "games/shi_ba_dou_help.h"
#include "games/slot_form.h"
#include "games/slot_help.h"
#include "games/sport_manage.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"

namespace rules_windows_test {
namespace {
constexpr int32_t RulesOwnId = 7821;
constexpr uint32_t RulesIcon = 0x20F0A0, RulesOk = 0x287828, RulesClose = 0x902828;

class RulesWindows : public ItemsSocketTest {
 protected:
  RulesWindows() : ItemsSocketTest(RulesOwnId) {}
  void Prepare() override {
    const std::vector<uint8_t> pack =
        EncodePack({{"form_Slot.bmp", EncodeSolidBmp(490, 490, 0x382A48)},
                    {"btn_SlotHelp.bmp", EncodeSolidBmp(70, 25, 0x286878)},
                    {"btn_readme.bmp", EncodeSolidBmp(70, 25, 0x286878)},
                    {"form_module.bmp", EncodeSolidBmp(200, 180, 0x304838)},
                    {"icon_HELP.bmp", EncodeSolidBmp(30, 20, RulesIcon)},
                    {"rail_H4.bmp", EncodeSolidBmp(13, 152, 0x202838)},
                    {"bar_H4.bmp", EncodeSolidBmp(9, 100, 0x6080B0)},
                    {"btn_OK.bmp", EncodeSolidBmp(70, 25, RulesOk)},
                    {"btn_close_s.bmp", EncodeSolidBmp(17, 17, RulesClose)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  uint16_t At(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  // The window's parts where the shared layout puts them, the pointer away from its buttons.
  void ExpectLayout(const TPx_Form& window) {
    Input().Move(window.Left + 200, window.Top + 290);
    Frame();
    const TPoint at = window.GetScreenPos();
    EXPECT_EQ(window.Width, 450);
    EXPECT_EQ(window.Height, 300);
    EXPECT_EQ(At(at.X + 3, at.Y + 3), Rgb565(RulesIcon)) << "the icon at the corner";
    EXPECT_EQ(At(at.X + 190 + 35, at.Y + 250 + 12), Rgb565(RulesOk));
    EXPECT_EQ(At(at.X + 450 - 23 + 8, at.Y + 5 + 8), Rgb565(RulesClose));
  }
};

TEST_F(RulesWindows, TheSlotMachinesHelpButtonTogglesItsRules) {
  server_->Reply(TBodyBuilder(72, 4));
  ASSERT_TRUE(FramesUntil([] { return Nz_Slotform->Visible; }));
  Frame();
  ClickOn(Nz_Slotform->HelpButton);
  ASSERT_TRUE(Nz_SlotHelp->Visible);
  const TPx_Memo& memo = *Nz_SlotHelp->Parts.Memo;
  ASSERT_GE(memo.Lines.size(), 2u);
  EXPECT_EQ(memo.Lines[0], cp874("คำอธิบายเรื่อง Slot Machine?"));
  EXPECT_NE(memo.Text.find(cp874("ใช้ ") + "69" + cp874(" แต้ม")), std::string::npos)
      << "a coin's price in points";
  EXPECT_EQ(memo.Text.find(cp874("1.สลากสุดสุขสันต์:")), std::string::npos) << "not the lotto's";
  ExpectLayout(*Nz_SlotHelp);
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < 300; ++y)
    for (int32_t x = 0; x < 450; ++x)
      pixels.push_back(At(Nz_SlotHelp->GetScreenPos().X + x, Nz_SlotHelp->GetScreenPos().Y + y));
  const std::string golden = std::string(CLIENT_SOURCE_DIR) + "/tests/games/golden/slot_help.png";
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 450 * 2, 450, 300, false), golden))
    GTEST_SKIP() << "wrote " << golden;

  ClickOn(*Nz_SlotHelp->Parts.OkButton);
  EXPECT_FALSE(Nz_SlotHelp->Visible);
  ClickOn(Nz_Slotform->HelpButton);
  EXPECT_TRUE(Nz_SlotHelp->Visible);
  ClickOn(*Nz_SlotHelp->Parts.CloseButton, 6, 6);
  EXPECT_FALSE(Nz_SlotHelp->Visible);
  ClickOn(Nz_Slotform->HelpButton);
  ClickOn(Nz_Slotform->HelpButton);
  EXPECT_FALSE(Nz_SlotHelp->Visible) << "a second click hides it";
}

TEST_F(RulesWindows, TheThreeDiceRulesShareTheLayoutAndScrollWithTheirBar) {
  Deliver(TBodyBuilder(57, 1).U8(2).U8(1), [] { return SportManage->Kind == 2; });
  ClickOn(ShiBaDoMain->ReadmeButton);
  ASSERT_TRUE(Nz_ShiBaDouHelp->Visible);
  ExpectLayout(*Nz_ShiBaDouHelp);
  const TPx_Memo& memo = *Nz_ShiBaDouHelp->Parts.Memo;
  ASSERT_FALSE(memo.Lines.empty());
  EXPECT_EQ(memo.Lines[0], cp874("กฏการทอดลูกเต๋า:"));
  // Ten lines, the long ones wrapped: more than the memo shows at once.
  ASSERT_GT(memo.LineCount, memo.VisibleRows);
  EXPECT_EQ(memo.TopLine, 0);
  // A press held on the rail below the thumb pages the text on.
  const TPx_ScrollButton& bar = *Nz_ShiBaDouHelp->Parts.ScrollBar;
  const TPoint rail = bar.GetScreenPos();
  Input().Move(rail.X + 4, rail.Y + bar.Height - 4);
  Frame();
  Input().Press();
  EXPECT_TRUE(FramesUntil([&] { return memo.TopLine > 0; }));
  Input().Release();
  Frame();
  EXPECT_GT(memo.TopLine, 0);
  EXPECT_EQ(memo.TopLine, bar.Position);
  // The lotto's own window holds the lotto's rules in the same layout.
  EXPECT_EQ(Nz_LottoHelp->Parts.Memo->Lines[0], cp874("1.สลากสุดสุขสันต์:"));
  EXPECT_EQ(Nz_LottoHelp->Parts.Memo->GetScreenRect(), memo.GetScreenRect());
}
}  // namespace
}  // namespace rules_windows_test
