// The pack pages over the scripted server's socket: with a pack animal following, the player
// marks bag and pack stacks with the mouse and each arrow sends its side's marked cells in
// ascending order, its animation turning until the server's 23/50 clears every mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/main_status.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "media/bmp_decoder.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace pack_pages_socket_test {
namespace {
constexpr int32_t PackOwnId = 4501;
constexpr uint16_t PackMule = 41187;
constexpr uint16_t PackHerb = 501, PackSeal = 503;
constexpr uint16_t MuleLook = 301;
constexpr uint32_t MuleRgb = 0xB07030;

// 23/8: slot, id, count, four item bytes, growth points.
std::string BagPut(uint8_t slot, uint16_t id) {
  return TBodyBuilder(23, 8).U8(slot).U16(id).U8(3).U32(0).U32(0);
}

class PackPagesOverSocket : public ItemsSocketTest {
 protected:
  PackPagesOverSocket() : ItemsSocketTest(PackOwnId) {}
  void Prepare() override {
    NpcEntry mule;
    mule.npcId = PackMule;
    mule.name = "Mule";
    mule.kind = 9;
    mule.look = MuleLook;
    mule.level = 1;
    const std::vector<uint8_t> npcs = NpcFile({mule});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    // The mule's figure, of the NPC figures' set: a brown block standing on its feet.
    const JmaFiles figures = EncodeJma({SolidJmaFigure(1000 + MuleLook, 20, 50, MuleRgb)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
    // The items' pictures, found by name in the skin folder: a cell without one cannot be marked.
    for (const char* name : {"1000", "12"}) {
      const std::vector<uint8_t> bmp = EncodeSolidBmp(32, 32, 0x00C000);
      folder_.Write(std::string("menu/skins/default/") + name + ".bmp",
                    std::string(bmp.begin(), bmp.end()));
    }
    using namespace table_rows;
    folder_.Write("Data/Item.Dat",
                  ItemFile()
                      .Add(Item(PackHerb).Name("herb").Picture(12).Kind(9))
                      .Add(Item(PackSeal).Name("seal").Picture(12).Kind(9).Restrictions(0x20))
                      .Bytes());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(15, 1).I32(PackOwnId).U8(1).U32(PackMule).U8(1));
    server_->Reply(BagPut(1, PackHerb));
    server_->Reply(BagPut(2, PackSeal));
    server_->Reply(BagPut(3, PackHerb));
    // 23/47: the first pack's list, one entry in slot 2.
    server_->Reply(TBodyBuilder(23, 47).U8(2).U16(PackHerb).U8(4).U32(0).U32(0));
    ASSERT_TRUE(Settled([] {
      return Player->Followers[1]->Id == PackMule && Player->Bag[3].Id == PackHerb &&
             Player->Backpack[2].Id == PackHerb;
    }));
    ClearPanel();
    ClickOn(Px_MainStatus->Buttons[2]);
    ASSERT_TRUE(Px_EquipForm2->Visible);
    Frame();
    ASSERT_TRUE(Px_EquipForm2->PackTab->Visible);
    ClickOn(*Px_EquipForm2->PackTab);
    ASSERT_EQ(Px_EquipForm2->Page, 3);
    Frame();
  }
  std::vector<std::string> Sent(size_t count) { return SentOf({23}, count); }
  TPx_EquipForm2& W() { return *Px_EquipForm2; }
  // The pixel just below where the window stands its pack animal's feet, (115, 260).
  uint16_t AnimalPixel() {
    const TPoint at = W().GetScreenPos();
    return Shown().Pixel(at.X + 115, at.Y + 260 + 10);
  }
  static uint16_t Mule() {
    return BitmapColour(uint8_t(MuleRgb >> 16), uint8_t(MuleRgb >> 8), uint8_t(MuleRgb), 0);
  }
};

TEST_F(PackPagesOverSocket, MarkedCellsGoInAscendingOrder) {
  ClickOn(*W().BagCells[3]);
  ClickOn(*W().BagCells[1]);
  EXPECT_EQ(W().BagCells[3]->Marked, 1);
  ClickOn(*W().BagCells[2]);
  EXPECT_EQ(Panel(), cp874("สิ่งของนี้ไม่สามารถเก็บวางที่ในเป้หลัง"));
  EXPECT_EQ(W().BagCells[2]->Marked, 0);
  ClickOn(*W().PackUp);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::string("\x17\x24\x01\x03", 4));
  EXPECT_EQ(W().UpArrowOn, 1) << "the up arrow turns";
  ClickOn(*W().PackUp);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u) << "a second press sends again";
  EXPECT_EQ(got[1], got[0]);
  EXPECT_EQ(W().UpArrowOn, 0) << "and stops the arrow";

  ClickOn(*W().PackCells[2]);
  ClickOn(*W().PackDown);
  got = Sent(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], std::string("\x17\x25\x02", 3));
  EXPECT_EQ(W().DownArrowOn, 1);

  server_->Reply(TBodyBuilder(23, 50));
  ASSERT_TRUE(FramesUntil([] { return Px_EquipForm2->DownArrowOn == 0; }));
  EXPECT_EQ(W().BagCells[1]->Marked, 0);
  EXPECT_EQ(W().BagCells[3]->Marked, 0);
  EXPECT_EQ(W().PackCells[2]->Marked, 0) << "bag and pack cells alike";
}

TEST_F(PackPagesOverSocket, TheSecondPackPage) {
  ASSERT_TRUE(W().PackPageRight->Visible) << "the mule carries a second pack";
  EXPECT_NE(AnimalPixel(), Mule()) << "the first pack's page shows no animal";
  ClickOn(*W().PackPageRight);
  ASSERT_EQ(W().Page, 4);
  Frame();
  EXPECT_EQ(AnimalPixel(), Mule()) << "the second pack's page shows the mule that carries it";
  EXPECT_EQ(W().Figure->Action, 5) << "standing";
  ClickOn(*W().Pack2Down);
  Idle();
  EXPECT_TRUE(ReceivedOf(23).empty()) << "nothing marked, nothing sent";
  ClickOn(*W().BagCells[3]);
  ClickOn(*W().Pack2Up);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::string("\x17\x33\x03", 3));
}
}  // namespace
}  // namespace pack_pages_socket_test
