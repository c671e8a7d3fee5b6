// The express delivery over the scripted server's socket: with a courier following, the player
// puts bag stacks into the delivery cells, names an online receiver and sends them; the server
// starts the delivery, which locks the stacks, moves each carried stack into the courier's cell,
// advances the progress bar and ends the delivery, which unlocks them; refusals on either side
// are told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/main_status.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/characters/follow_npc.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace express_delivery_socket_test {
namespace {
constexpr int32_t SenderId = 4601, ReceiverId = 3005, StrangerCourier = 22003;
constexpr uint16_t Courier = 22002, SecondCourier = 41187;
// The pictures of couriers 1 (22002) and 16 (41187).
constexpr uint32_t CourierRgb = 0xC08020, SecondCourierRgb = 0x2080C0;
constexpr uint16_t ParcelHerb = 501, ParcelBanned = 503;

// Body of the 23/8 message with which SetUp fills the bag: slot, item id, count and two zero
// 32-bit fields. ParcelPut(1, ParcelHerb, 5) leaves five herbs in bag slot 1.
std::string ParcelPut(uint8_t slot, uint16_t id, uint8_t count) {
  return TBodyBuilder(23, 8).U8(slot).U16(id).U8(count).U32(0).U32(0);
}

// Brings a test to the delivery page (Page 2) with the bird in follower slot 1, five herbs in bag
// slot 1, the restricted seal in bag slot 2 and an online player named Trader, so that a test can
// click the cells at once.
class DeliveryOverSocket : public ItemsSocketTest {
 protected:
  DeliveryOverSocket() : ItemsSocketTest(SenderId) {}
  void Prepare() override {
    NpcEntry bird;
    bird.npcId = Courier;
    bird.name = "Bird";
    bird.kind = 9;
    bird.look = 301;
    bird.level = 1;
    // The hawk starts as a copy of the bird: they share kind, look and level and differ in id and
    // name.
    NpcEntry hawk = bird;
    hawk.npcId = SecondCourier;
    hawk.name = "Hawk";
    const std::vector<uint8_t> npcs = NpcFile({bird, hawk});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    // The couriers' pictures are solid blocks of different colours, so a single pixel tells which
    // courier is shown. Picture 12 is the one both items below use.
    for (const auto& [name, rgb] :
         std::vector<std::pair<const char*, uint32_t>>{{"1000", 0x00C000},
                                                       {"12", 0x00C000},
                                                       {"icon_BaDoYao1", CourierRgb},
                                                       {"icon_BaDoYao8", SecondCourierRgb}}) {
      const std::vector<uint8_t> bmp = EncodeSolidBmp(32, 32, rgb);
      folder_.Write(std::string("menu/skins/default/") + name + ".bmp",
                    std::string(bmp.begin(), bmp.end()));
    }
    using namespace table_rows;
    // Apart from id and name the items differ in the restriction value alone, so the 0x02 is what
    // gets the seal refused as a parcel.
    folder_.Write("Data/Item.Dat",
                  ItemFile()
                      .Add(Item(ParcelHerb).Name("herb").Picture(12).Kind(9))
                      .Add(Item(ParcelBanned).Name("seal").Picture(12).Kind(9).Restrictions(0x02))
                      .Bytes());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone; without this check the
    // code below would go on with a connection that was not made ready.
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(15, 1).I32(SenderId).U8(1).U32(Courier).U8(1));
    server_->Reply(ParcelPut(1, ParcelHerb, 5));
    server_->Reply(ParcelPut(2, ParcelBanned, 1));
    TLookMessage receiver;
    receiver.Id = ReceiverId;
    receiver.MapNo = 1;
    receiver.X = 460;
    receiver.Y = 300;
    receiver.Name = "Trader";
    server_->Reply(OtherEnterMessage(receiver));
    // Waits for the effect of the replies above before the window is opened. Slot 2 is the last
    // one filled, so it stands for both bag stacks.
    ASSERT_TRUE(Settled([] {
      return Player->Followers[1]->Id == Courier && Player->Bag[2].Id == ParcelBanned &&
             WHumManage->GetById(ReceiverId) != nullptr;
    }));
    ClearPanel();
    ClickOn(Px_MainStatus->Buttons[2]);
    ASSERT_TRUE(Px_EquipForm2->Visible);
    Frame();
    ClickOn(*Px_EquipForm2->DeliveryTab);
    ASSERT_EQ(Px_EquipForm2->Page, 2);
    Frame();
  }
  // The count is cumulative over a test: after one request, the second is read as Sent(2)[1].
  std::vector<std::string> Sent(size_t count) { return SentOf({25}, count); }
  TPx_EquipForm2& W() { return *Px_EquipForm2; }
  // The editor is clicked first to take the keys, and emptied because the text of an earlier call
  // would stay: "Nobody" followed by "Trader" would otherwise run together.
  void TypeReceiver(const std::string& name) {
    ClickOn(*W().ReceiverEditor);
    W().ReceiverEditor->SetText("");
    Input().Text(name);
    Frame();
  }
};

// One delivery from start to end. The steps depend on their order: the stack placed at the
// beginning is the one that is sent, locked, moved to the courier and released.
TEST_F(DeliveryOverSocket, AWholeDelivery) {
  ClickOn(*W().BagCells[2]);
  EXPECT_EQ(Panel(), cp874("สิ่งของนี้ไม่สามารถส่งด่วน"));
  EXPECT_EQ(W().DeliveryCells[1]->DeliverySource, 0);
  ClickOn(*W().BagCells[1]);
  // DeliverySource holds the bag slot a stack came from, with 0 for an empty cell. The refused
  // seal took no cell, so the herbs land in cell 1, the whole stack of 5 at once.
  EXPECT_EQ(W().DeliveryCells[1]->DeliverySource, 1);
  EXPECT_EQ(W().DeliveryCells[1]->Count, 5);
  EXPECT_EQ(W().BagCells[1]->DeliveryReserved, 1);

  ClearPanel();
  // A stack is already placed, so both refusals come from the receiver's name: first because it is
  // empty, then because no online player bears it.
  ClickOn(*W().OkButton);
  EXPECT_EQ(Panel(), cp874("โปรดใส่ชื่อฝ่ายตรงข้าม"));
  TypeReceiver("Nobody");
  ClearPanel();
  ClickOn(*W().OkButton);
  EXPECT_EQ(Panel(), cp874("ผู้เล่นนี้ไม่ออนไลน์"));
  Idle();
  EXPECT_TRUE(ReceivedOf(25).empty()) << "nothing is sent after a refusal";

  TypeReceiver("Trader");
  ClearPanel();
  ClickOn(*W().OkButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u) << W().ReceiverEditor->Text << " " << Panel();
  EXPECT_EQ(got[0],
            TBodyBuilder(25, 20).I32(Courier).I32(ReceiverId).U8(1).U8(5).U32(0).U32(0).Bytes());
  // The two message codes take 2 bytes, the courier and receiver ids 4 each, bag slot and count 1
  // each and the two zero fields 4 each: 2 + 8 + 2 + 8 = 20.
  EXPECT_EQ(got[0].size(), 20u);

  server_->Reply(TBodyBuilder(25, 20).I32(StrangerCourier).U8(1));
  // The byte after the courier's id tells the phase: 1 starts the delivery, and 2, sent near the
  // end of the test, finishes it.
  server_->Reply(TBodyBuilder(25, 20).I32(Courier).U8(1));
  ASSERT_TRUE(FramesUntil([] { return Player->Delivering == 1; }));
  EXPECT_EQ(Player->Bag[1].InDelivery, 1) << "the sent stack is locked";
  ClearPanel();
  ClickOn(*W().BagCells[1]);
  EXPECT_EQ(Panel(), cp874("ท่านกำลังส่งด่วนอยู่แล้วนะ!"));
  // While a delivery runs, cancelling is a request: 25/21 goes out without fields and the cells
  // wait for the server. When idle, the same button empties them at once and sends nothing.
  ClickOn(*W().CancelButton);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(25, 21).Bytes());
  EXPECT_EQ(W().DeliveryCells[1]->DeliverySource, 1) << "the cells stay until the server ends";

  server_->Reply(TBodyBuilder(25, 24).U8(1));
  server_->Reply(TBodyBuilder(25, 24).U8(9));
  // Cell 0 is the courier's own. The carried stack leaves cell 1 for it and keeps its source, bag
  // slot 1; the 9 sent after it matches no stack placed here.
  ASSERT_TRUE(FramesUntil([] { return Px_EquipForm2->DeliveryCells[0]->DeliverySource == 1; }));
  EXPECT_EQ(W().DeliveryCells[1]->DeliverySource, 0);
  // 25 rounds are more than the bar's 22 steps, so a bar that went on by one step a round would
  // show 25 here.
  for (int i = 0; i < 25; ++i) {
    clock_->Advance(1400);
    Frame();
  }
  EXPECT_EQ(W().ProgressSteps, 22) << "the bar stops at 22 steps";

  // Two marks have to go: DeliveryReserved on the bag cell, set when the stack was placed, and
  // InDelivery on the bag entry, set when the server started the delivery.
  server_->Reply(TBodyBuilder(25, 20).I32(Courier).U8(2));
  ASSERT_TRUE(FramesUntil([] { return Player->Delivering == 0; }));
  EXPECT_EQ(Player->Bag[1].InDelivery, 0);
  EXPECT_EQ(W().BagCells[1]->DeliveryReserved, 0);
  EXPECT_EQ(W().DeliveryCells[0]->DeliverySource, 0);

  ClearPanel();
  // The message carries ids; the text shows names, so the receiver 3005 appears as "Trader" and
  // the item 501 as "herb".
  server_->Reply(TBodyBuilder(25, 23).U8(2).I32(ReceiverId).U16(ParcelHerb).U8(5));
  ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  // The panel breaks its lines at blanks and drops the blank it breaks at.
  const auto unspaced = [](std::string t) {
    std::erase(t, ' ');
    return t;
  };
  EXPECT_EQ(unspaced(Panel()),
            unspaced(cp874("ส่งด่วนสำเร็จแล้ว ให้ ") + "Trader" + "herb 5" + cp874(" อัน")));
}

TEST_F(DeliveryOverSocket, TheServersRefusalsAndCancellingWhileIdle) {
  // Reason 1 carries the item's id, whose name opens the text; reason 2 below has no further
  // field.
  server_->Reply(TBodyBuilder(25, 22).U8(1).U16(ParcelHerb));
  ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  EXPECT_EQ(Panel(), "herb" + cp874("จำนวนไม่พอ,ยกเลิกส่งด่วน"));
  ClearPanel();
  server_->Reply(TBodyBuilder(25, 22).U8(2));
  ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  EXPECT_EQ(Panel(), cp874("ฝ่ายตรงข้ามไม่ออนไลน์,ยกเลิกส่งด่วน"));

  ClickOn(*W().BagCells[1]);
  ASSERT_EQ(W().DeliveryCells[1]->DeliverySource, 1);
  ClickOn(*W().CancelButton);
  EXPECT_EQ(W().DeliveryCells[1]->DeliverySource, 0) << "cancel while idle empties the cells";
  EXPECT_EQ(W().BagCells[1]->DeliveryReserved, 0);
  Idle();
  EXPECT_TRUE(ReceivedOf(25).empty()) << "without a request";
}

TEST_F(DeliveryOverSocket, TheShownCouriersPictureAndItsArrows) {
  // The picture is 32 by 32 and stands at (59, 120) in the window, so adding 16 both ways reads
  // its middle, (75, 136). The pixel comes from the shown picture, hence the Frame after a click.
  const auto courierShown = [this] {
    const TPoint at = W().GetScreenPos();
    return Shown().Pixel(at.X + 59 + 16, at.Y + 120 + 16);
  };
  EXPECT_EQ(courierShown(), Rgb565(CourierRgb)) << "the bird's picture";
  EXPECT_FALSE(W().WearerRight->Visible) << "one courier, no arrows";

  // A second courier follows; the page entered again offers both.
  server_->Reply(TBodyBuilder(15, 1).I32(SenderId).U8(2).U32(SecondCourier).U8(2));
  ASSERT_TRUE(FramesUntil([] { return Player->FollowerIndexOfId(SecondCourier) == 2; }));
  ClickOn(*W().DeliveryTab);
  ASSERT_TRUE(W().WearerRight->Visible);
  ClickOn(*W().WearerRight);
  Frame();
  // The arrow passes over the couriers that do not follow the player: one click goes from index 1
  // to 16.
  EXPECT_EQ(W().CourierIndex, 16);
  EXPECT_EQ(courierShown(), Rgb565(SecondCourierRgb)) << "the hawk's picture";
  ClickOn(*W().WearerRight);
  Frame();
  EXPECT_EQ(courierShown(), Rgb565(CourierRgb)) << "round past the table's end";
}

TEST_F(DeliveryOverSocket, TheCourierIsMarkedDeliveredOnlyWithoutAChosenGeneral) {
  const TFollowNpc& bird = *Player->Followers[1];
  // The chosen case has to come first: both rounds use the same bird, and the second leaves its
  // Delivered mark at 1, which nothing here takes back.
  for (const bool chosen : {true, false}) {
    if (chosen) {
      // The bird is chosen to fight (19/1): its delivery ends unmarked.
      server_->Reply(TBodyBuilder(19, 1).I32(Courier));
      ASSERT_TRUE(FramesUntil([] { return Player->SelectedFollowerSlot == 1; }));
    } else {
      server_->Reply(TBodyBuilder(19, 2));
      ASSERT_TRUE(FramesUntil([] { return Player->SelectedFollowerSlot == 0; }));
    }
    server_->Reply(TBodyBuilder(25, 20).I32(Courier).U8(1));
    ASSERT_TRUE(FramesUntil([] { return Player->Delivering == 1; }));
    server_->Reply(TBodyBuilder(25, 20).I32(Courier).U8(2));
    ASSERT_TRUE(FramesUntil([] { return Player->Delivering == 0; }));
    EXPECT_EQ(bird.Delivered, chosen ? 0 : 1) << chosen;
  }
}

// Several couriers share a picture: 8 and 12 both start again at picture 1, and 11 and 15 both
// reach picture 4, while 16 to 18 have pictures 8 to 10.
TEST(DeliveryScenes, TheCouriersPictures) {
  const std::vector<std::pair<size_t, const char*>> pictures = {
      {1, "icon_BaDoYao1"},  {7, "icon_BaDoYao7"},  {8, "icon_BaDoYao1"},
      {11, "icon_BaDoYao4"}, {12, "icon_BaDoYao1"}, {15, "icon_BaDoYao4"},
      {16, "icon_BaDoYao8"}, {17, "icon_BaDoYao9"}, {18, "icon_BaDoYao10"}};
  for (const auto& [index, name] : pictures) EXPECT_EQ(CourierPictureName(index), name) << index;
}

// The closed scenes listed lie from 60000 up to 60999, but that stretch has open ones among them:
// 60001, 60505 and 60810.
TEST(DeliveryScenes, TheScenesThatTakeDeliveries) {
  for (const auto& [scene, open] : std::vector<std::pair<uint16_t, bool>>{{1, true},
                                                                          {59999, true},
                                                                          {60000, false},
                                                                          {60001, true},
                                                                          {60100, false},
                                                                          {60505, true},
                                                                          {60513, false},
                                                                          {60810, true},
                                                                          {60999, false},
                                                                          {61000, true}})
    EXPECT_EQ(TPx_EquipForm2::IsDeliveryScene(scene), open) << scene;
}
}  // namespace
}  // namespace express_delivery_socket_test
