// The figure of the items window's shown wearer, opened from the status bar: it stands over the
// window, where the window's own figure drawing puts it, and goes with the window; a herb clicked
// in the bag is used on the figure clicked next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/main_status.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "media/bmp_decoder.h"
#include "platform/text_output.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "tools/record_file_writer.h"
#include "world/player/player.h"

namespace equip_figure_test {
namespace {
// The player's body, model 0 of the first body kind.
constexpr uint32_t EquipBodyRgb = 0x50D0A0;
// A herb, used on a target chosen with the mouse (class 17).
constexpr uint16_t FigureHerb = 501;

class EquipFigure : public ItemsSocketTest {
 protected:
  EquipFigure() : ItemsSocketTest(6401) {}
  void Prepare() override {
    const JmaFiles files = EncodeJma({SolidJmaFigure(2000, 20, 50, EquipBodyRgb)});
    folder_.Write("jma/002.jma", std::string(files.jma.begin(), files.jma.end()));
    folder_.Write("jma/002.jxa", std::string(files.jxa.begin(), files.jxa.end()));
    using namespace table_rows;
    folder_.Write(
        "Data/Item.Dat",
        ItemFile().Add(Item(FigureHerb).Name("herb").Picture(12).Kind(9).Category(17)).Bytes());
    const std::vector<uint8_t> bmp = EncodeSolidBmp(32, 32, 0x00C000);
    folder_.Write("menu/skins/default/12.bmp", std::string(bmp.begin(), bmp.end()));
  }
  // The figure stands with its feet at (107, 230) in the window; its frame reaches 18 pixels
  // above them.
  uint16_t FigurePixel() {
    const TPoint at = Px_EquipForm2->GetScreenPos();
    return Shown().Pixel(at.X + 107, at.Y + 230 + 10);
  }
  static uint16_t Rgb(uint32_t c) {
    return BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0);
  }
};

TEST_F(EquipFigure, TheShownWearerStandsOverTheWindow) {
  Frame();
  EXPECT_NE(FigurePixel(), Rgb(EquipBodyRgb)) << "nothing there before the window opens";
  ClickOn(Px_MainStatus->Buttons[2]);
  ASSERT_TRUE(Px_EquipForm2->Visible);
  Frame();
  EXPECT_EQ(FigurePixel(), Rgb(EquipBodyRgb));
  ClickOn(Px_MainStatus->Buttons[2]);
  ASSERT_FALSE(Px_EquipForm2->Visible);
  Frame();
  EXPECT_NE(FigurePixel(), Rgb(EquipBodyRgb)) << "the figure goes with the window";
}

// A click on the herb arms it as the shortcut bar arms an item; the click on the player's own
// figure then uses one herb on the player (23/15: slot, count, the player as wearer, flag 1).
TEST_F(EquipFigure, AHerbClickedInTheBagIsUsedOnTheFigureClickedNext) {
  server_->Reply(TBodyBuilder(23, 8).U8(1).U16(FigureHerb).U8(3).U32(0).U32(0));
  ASSERT_TRUE(Settled([] { return Player->Bag[1].Id == FigureHerb; }));
  ClickOn(Px_MainStatus->Buttons[2]);
  ASSERT_TRUE(Px_EquipForm2->Visible);
  Frame();
  ClickOn(*Px_EquipForm2->BagCells[1]);
  ASSERT_EQ(MouseMode, 15) << "the herb waits for its target";
  const TPoint at = Px_EquipForm2->GetScreenPos();
  Input().Move(at.X + 107, at.Y + 230 + 10);
  Frame();
  Frame();
  Input().Press();
  Input().Release();
  const std::vector<std::string> got = SentOf({23}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::string("\x17\x0f\x01\x01\x00\x01", 6));
}

// The level's tip, its box ending at the right edge and top of the level's spot (20, 93), 60 x
// 17: filled light blue and framed in blue, as the other windows' tips are.
TEST_F(EquipFigure, ATipIsFramedInBlue) {
  ClickOn(Px_MainStatus->Buttons[2]);
  ASSERT_TRUE(Px_EquipForm2->Visible);
  const TPoint at = Px_EquipForm2->GetScreenPos();
  Input().Move(at.X + 50, at.Y + 101);
  Frame();
  Frame();
  // "ระดับ": five bytes, a box of 5 x 8 + 6 by 24 pixels.
  const TRect box{at.X + 80 - 46, at.Y + 93 - 24, at.X + 80, at.Y + 93};
  const uint16_t blue = TextPixel(0xFF0000, false);
  EXPECT_EQ(Shown().Pixel(box.Left, box.Top + 12), blue) << "the frame";
  EXPECT_EQ(Shown().Pixel(box.Right - 1, box.Top + 12), blue);
  EXPECT_NE(Shown().Pixel(box.Left + 2, box.Bottom - 3), blue) << "the fill";
}

}  // namespace
}  // namespace equip_figure_test
