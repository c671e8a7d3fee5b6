// The local player's other stores: the warehouse, the back pack, the second pack, the web-sale
// list and the second bank page fill as the bag does and drop what does not fit; a bag slot
// put straight; message 23/42 renaming the retired item ids everywhere but two stores.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace item_stores_test {
namespace {
constexpr uint16_t Stone = 309;       // stackable
constexpr uint16_t StoreBoots = 320;  // kind 4, one piece a slot
constexpr uint16_t Retired = 20749;
constexpr uint16_t Successor = 20747;

// Works with two items only, one that stacks and one that does not, because the stores differ in
// size and notices but not in how a count is spread.
class ItemStores : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    // The panel starts hidden, so finding it visible later means that a store has raised a notice.
    Px_MsgPanel->Hide();
    FItem = new TFItem;
    FItem->ReadRecords(table_rows::ItemFile()
                           .Add(table_rows::Item(Stone).Kind(9))
                           .Add(table_rows::Item(StoreBoots).Kind(4))
                           .Bytes());
  }
  void TearDown() override {
    delete FItem;
    FItem = nullptr;
    DispatcherTest::TearDown();
  }
};

TEST_F(ItemStores, StacksFillFirstAndSinglePiecesTakeASlotEach) {
  // Splits 70 into a full stack of 50 and a second of 20. The next call's 35 first add 30 to that
  // second stack, and the last 5 open slot 3.
  Player->AddWarehouseItem(Stone, 70, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(Player->Warehouse[1].Count, 50);
  EXPECT_EQ(Player->Warehouse[2].Count, 20);
  EXPECT_EQ(Player->Warehouse[2].Id, Stone);
  Player->AddWarehouseItem(Stone, 35);
  EXPECT_EQ(Player->Warehouse[2].Count, 50) << "the stack with room first";
  EXPECT_EQ(Player->Warehouse[3].Count, 5);
  // A count of 0 must not claim the next empty slot.
  Player->AddWarehouseItem(Stone, 0);
  EXPECT_EQ(Player->Warehouse[4].Count, 0);

  Player->AddSecondPackItem(StoreBoots, 3, 7);
  for (size_t slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(Player->SecondPack[slot].Id, StoreBoots) << slot;
    EXPECT_EQ(Player->SecondPack[slot].Count, 1) << slot;
    EXPECT_EQ(Player->SecondPack[slot].Wear, 7) << slot;
  }
  EXPECT_EQ(Player->SecondPack[4].Count, 0);
  Player->AddWebSaleItem(Stone, 1);
  Player->AddBankPage2Item(StoreBoots, 2);
  // One piece more than a stack holds, so slot 2 of the back pack gets exactly 1.
  Player->AddBackpackItem(Stone, 51);
  EXPECT_EQ(Player->WebSaleItems[1].Count, 1);
  EXPECT_EQ(Player->BankPage2[2].Id, StoreBoots);
  EXPECT_EQ(Player->Backpack[2].Count, 1);
  // So far everything has found a slot, the second bank page included, so no notice is due.
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

TEST_F(ItemStores, OnlyTheBagsOwnSlotsPaintTheItemsWindowsCells) {
  Own(Px_EquipForm2);
  // Marks the cells with a value set only here, so a repaint by one of the four stores below would
  // be visible.
  for (auto* cell : Px_EquipForm2->BagCells) cell->PictureIndex = -7;
  Player->AddWarehouseItem(Stone, 1);
  Player->AddBackpackItem(Stone, 1);
  Player->AddSecondPackItem(Stone, 1);
  Player->AddWebSaleItem(Stone, 1);
  // Each add above went into slot 1 of its own store, so cell 1 is the one that a store mistaken
  // for the bag would have painted.
  EXPECT_EQ(Px_EquipForm2->BagCells[1]->PictureIndex, -7);
  Player->PutBagSlot(1, Stone, 1);
  EXPECT_EQ(Px_EquipForm2->BagCells[1]->PictureIndex, Player->Bag[1].PictureIndex);
}

TEST_F(ItemStores, FullStoresDropSilentlyButTheSecondBankPageSaysSo) {
  // Boots take one slot apiece, so 25 of them fill the back pack exactly and the stones after them
  // have nowhere to go.
  Player->AddBackpackItem(StoreBoots, 25);
  // Copies the slot by value; a reference would follow the change it is meant to reveal.
  const TThing last = Player->Backpack[25];
  Player->AddBackpackItem(Stone, 10);
  EXPECT_EQ(Player->Backpack[25].Id, last.Id);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "a full back pack says nothing";
  for (size_t slot = 1; slot <= 10; ++slot) EXPECT_EQ(Player->Backpack[slot].Id, StoreBoots);

  // The page has 50 slots, so two of the 52 pieces are left over and the text appears.
  Player->AddBankPage2Item(StoreBoots, 52);
  EXPECT_EQ(Player->BankPage2[50].Id, StoreBoots);
  EXPECT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("สิ่งของในร้านแลกเงินถึงขีดจำกัดแล้ว,ไม่สามารถเพิ่มใหม่"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

TEST_F(ItemStores, ABagSlotIsPutStraightOnlyForSlotsOneToTwentyFive) {
  Player->PutBagSlot(7, Stone, 12, 1);
  EXPECT_EQ(Player->Bag[7].Id, Stone);
  EXPECT_EQ(Player->Bag[7].Count, 12);
  EXPECT_EQ(Player->Bag[1].Count, 0);
  // Takes in both neighbours of the valid range, 0 and 26, as well as a negative and a far number.
  // The loop after it makes sure that none of them was bent into a valid slot.
  for (int32_t slot : {0, 26, -1, 1000}) Player->PutBagSlot(slot, StoreBoots, 1);
  for (size_t slot = 1; slot <= 25; ++slot)
    EXPECT_NE(Player->Bag[slot].Id, StoreBoots) << "slot " << slot;
}

TEST_F(ItemStores, RetiredIdsAreRenamedExceptInTheSecondBankPageAndTheSecondPack) {
  // The renamed ids run from 20748 to 20750, and the message is sent anew for each, as one slot
  // holds them in turn.
  for (uint16_t id : {uint16_t(20748), Retired, uint16_t(20750)}) {
    Player->Bag[1].Id = id;
    Receive(TBodyBuilder(23, 42));
    EXPECT_EQ(Player->Bag[1].Id, Successor) << id;
  }
  // 20751 and 20746 lie just outside the ids concerned and must stay. Slot 25, like the other last
  // slots used below, also shows that the search reaches the end of a store.
  Player->Bag[25].Id = 20751;
  Player->Bag[24].Id = 20746;
  Player->BankPage1[50].Id = Retired;
  Player->Equipment[6].ItemId = Retired;
  Player->Equipment[0].ItemId = Retired;
  Player->Followers[4]->Equipment[1].ItemId = Retired;
  Player->InnGenerals[6].ItemIds[5] = Retired;
  Player->Warehouse[25].Id = Retired;
  Player->Backpack[25].Id = Retired;
  Player->WebSaleItems[10].Id = Retired;
  Player->BankPage2[1].Id = Retired;
  Player->SecondPack[1].Id = Retired;
  // A count is set beside the id to show that the stack keeps its pieces when it is renamed.
  Player->Warehouse[3].Count = 9;
  Player->Warehouse[3].Id = Retired;
  // The message has no body: the ids to replace and their successor are known to the client, not
  // sent.
  Receive(TBodyBuilder(23, 42));
  EXPECT_EQ(Player->Bag[25].Id, 20751);
  EXPECT_EQ(Player->Bag[24].Id, 20746);
  EXPECT_EQ(Player->BankPage1[50].Id, Successor);
  EXPECT_EQ(Player->Equipment[6].ItemId, Successor);
  EXPECT_EQ(Player->Equipment[0].ItemId, Retired) << "equipment slot 0 is not looked at";
  EXPECT_EQ(Player->Followers[4]->Equipment[1].ItemId, Successor);
  EXPECT_EQ(Player->InnGenerals[6].ItemIds[5], Successor);
  EXPECT_EQ(Player->Warehouse[25].Id, Successor);
  EXPECT_EQ(Player->Warehouse[3].Count, 9) << "only the id changes";
  EXPECT_EQ(Player->Backpack[25].Id, Successor);
  EXPECT_EQ(Player->WebSaleItems[10].Id, Successor);
  EXPECT_EQ(Player->BankPage2[1].Id, Retired);
  EXPECT_EQ(Player->SecondPack[1].Id, Retired);
}
}  // namespace
}  // namespace item_stores_test
