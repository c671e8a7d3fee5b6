// The crystal stone pop-up over the scripted server's socket: the server fills the mechanism
// box's stone slots and shows the box, and the mouse resting on a stone's cell brings the stone's
// pop-up with its uses beside it; a bare spot puts it away.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/apparatus_menu.h"
#include "games/tq_item_image.h"
#include "hud/pop_info_form.h"
#include "hud/tq_pop_info_form.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"

namespace {
using namespace table_rows;

constexpr uint16_t RedCrystal = 46150, BlueCrystal = 46151, SpentCrystal = 23024;
constexpr uint32_t CrystalColour = 0x20C0C0, SpentColour = 0x806020;

class CrystalPopUp : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    const std::string items = ItemFile()
                                  .Add(Item(RedCrystal).Name("red stone").Picture(31).Kind(9))
                                  .Add(Item(BlueCrystal).Name("blue stone").Picture(31).Kind(9))
                                  .Add(Item(SpentCrystal).Name("dust").Picture(32).Kind(9))
                                  .Add(Item(TTq_ApparatusMenu::BoxItem).Name("box").Kind(9))
                                  .Bytes();
    folder_.Write("Data/Item.Dat", items);
    WritePictures({{"31.bmp", EncodeSolidBmp(30, 30, CrystalColour)},
                   {"32.bmp", EncodeSolidBmp(30, 30, SpentColour)},
                   {"panel4.bmp", EncodeSolidBmp(50, 50, hud_colours::Form)}});
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
    // Slot 1 holds a stone with uses left, slot 3 a used-up one; a record for slot 4 and a
    // short record at the end change nothing.
    server_->Reply(TBodyBuilder(65, 6)
                       .U8(1)
                       .U16(RedCrystal)
                       .U16(7)
                       .U8(3)
                       .U16(BlueCrystal)
                       .U16(0)
                       .U8(4)
                       .U16(RedCrystal)
                       .U16(9)
                       .U8(2)
                       .U16(RedCrystal));
    // The box stays open only while its item is in the bag.
    server_->Reply(TBodyBuilder(23, 6).U16(TTq_ApparatusMenu::BoxItem).U16(1).U32(0).U32(0));
    Deliver(TBodyBuilder(65, 5), [] { return Tq_ApparatusMenu->Visible; });
  }
  // The mouse comes to rest at a point: the frame that finds what is under it, then the one that
  // follows it with the pop-up.
  void RestAt(int32_t x, int32_t y) {
    Input().Move(x, y);
    Frame();
    Frame();
  }
  static TPoint Middle(const TPx_GrBasic& w) {
    const TRect r = w.GetScreenRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
};

TEST_F(CrystalPopUp, AStoneUnderTheMouseShowsItsNameAndTheUsesTheBoxHoldsForIt) {
  const TTq_ApparatusMenu& box = *Tq_ApparatusMenu;
  EXPECT_EQ(box.FindCrystal(RedCrystal), 1);
  EXPECT_EQ(box.FindCrystal(BlueCrystal), 3);
  EXPECT_EQ(box.FindCrystal(SpentCrystal), 0);
  const TTq_ItemImage& red = *box.CrystalIcons[1];
  const TTq_ItemImage& blue = *box.CrystalIcons[3];
  EXPECT_FALSE(box.CrystalIcons[2]->Visible);
  ASSERT_TRUE(red.Visible);
  ASSERT_TRUE(blue.Visible);
  // The stone with uses left at its place with its own picture, the used-up one a little aside
  // with the spent stone's picture.
  EXPECT_EQ(red.GetScreenPos(), (TPoint{566 + 26, 96 - 23}));
  EXPECT_EQ(blue.GetScreenPos(), (TPoint{566 - 71, 96 + 121}));
  EXPECT_EQ(Shown().Pixel(566 + 40, 96 - 10), Rgb(CrystalColour));
  EXPECT_EQ(Shown().Pixel(566 - 60, 96 + 130), Rgb(SpentColour));
  EXPECT_EQ(blue.Hint, cp874("หินผลึกที่เสียหาย"));

  const TPoint at = Middle(red);
  RestAt(at.X, at.Y);
  ASSERT_TRUE(Tq_PopInfoForm->Visible);
  EXPECT_FALSE(Px_PopInfoForm->Visible);
  const std::vector<std::string> want{"[ red stone ]", cp874("จำนวนครั้งที่ใช้ได้:7"),
                                      cp874("(สามารถสะสมจำนวนครั้ง)")};
  EXPECT_EQ(Tq_PopInfoForm->Lines, want);
  // Beside the cell, three lines high; the last line stands out.
  const TRect cell = red.GetScreenRect();
  EXPECT_EQ(Tq_PopInfoForm->Left, cell.Right);
  EXPECT_EQ(Tq_PopInfoForm->Top, cell.Top);
  EXPECT_EQ(Tq_PopInfoForm->Width, 170);
  EXPECT_EQ(Tq_PopInfoForm->Height, 80);
  EXPECT_EQ(Tq_PopInfoForm->LineColour(0), 0xFFE0);
  EXPECT_EQ(Tq_PopInfoForm->LineColour(1), 0xFFE0);
  EXPECT_EQ(Tq_PopInfoForm->LineColour(2), 0x07FF);
  EXPECT_EQ(Tq_PopInfoForm->LineWrap(2), 200);
  // Drawn over the box, on the screen.
  EXPECT_EQ(Shown().Pixel(cell.Right + 5, cell.Top + 5), Rgb(hud_colours::Form));

  const TPoint spent = Middle(blue);
  RestAt(spent.X, spent.Y);
  ASSERT_TRUE(Tq_PopInfoForm->Visible);
  EXPECT_EQ(Tq_PopInfoForm->Lines[0], "[ blue stone ]");
  EXPECT_EQ(Tq_PopInfoForm->Lines[1], cp874("จำนวนครั้งที่ใช้ได้:0"));

  RestAt(300, 300);
  EXPECT_FALSE(Tq_PopInfoForm->Visible);
  EXPECT_TRUE(Tq_PopInfoForm->Lines.empty());
}

TEST_F(CrystalPopUp, NewUsesShowOnceTheMouseHasLeftTheStone) {
  const TPoint at = Middle(*Tq_ApparatusMenu->CrystalIcons[1]);
  RestAt(at.X, at.Y);
  Deliver(TBodyBuilder(65, 6).U8(1).U16(RedCrystal).U16(3),
          [] { return Tq_ApparatusMenu->Crystals[1].Uses == 3; });
  EXPECT_EQ(Tq_PopInfoForm->Lines[1], cp874("จำนวนครั้งที่ใช้ได้:7"));
  RestAt(300, 300);
  RestAt(at.X, at.Y);
  EXPECT_EQ(Tq_PopInfoForm->Lines[1], cp874("จำนวนครั้งที่ใช้ได้:3"));
}

}  // namespace
