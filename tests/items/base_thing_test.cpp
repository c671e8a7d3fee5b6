// One item slot: stacking to 50, single pieces, count 0, removing, the
// stall and delivery marks, and the water-war bank's whole counts.
#include <gtest/gtest.h>

#include <string>

#include "items/base_thing.h"
#include "items/child_skill_del_form.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "tests/items/items_fixture.h"

namespace items_test {
namespace {
// Each test fills one slot through Put and then reads its public fields back. Most go through
// PutCount, so an expected 7, 103 or 900 can be traced to one fixed set of attributes. Ordinary
// slots, the water-war bank's slot and the player's own containers are covered in turn.
class Slots : public ItemsTest {};

// The return value is the number of pieces the slot took, which can be less than count. The tests
// read 7 back as Wear, 103 as BonusValue and 900 as GrowthPoints.
uint8_t PutCount(TBaseThing& t, uint16_t id, uint16_t count) {
  return t.Put(id, count, 7, 2, 103, 5, 4, 900);
}

// With 30 held and 30 put, 50 - 30 = 20 are taken. Putting 300 must give 50, so the limit applies
// to the full number, not to its low byte, 44. A sword put on a sword still reports 1 taken and
// leaves 1.
TEST_F(Slots, PutStacksTakeWhatFits) {
  struct {
    uint16_t id;
    uint8_t held;
    uint16_t put;
    uint8_t taken;
    uint8_t count;
  } const cases[] = {
      {Arrow, 30, 30, 20, 50}, {Arrow, 30, 20, 20, 50}, {Arrow, 50, 5, 0, 50},
      {Arrow, 30, 19, 19, 49}, {Arrow, 0, 300, 50, 50}, {Sword, 0, 5, 1, 1},
      {Sword, 1, 5, 1, 1},     {Arrow, 0, 0, 0, 0},     {Unknown, 0, 3, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + ": " + std::to_string(c.held) + " + " +
                 std::to_string(c.put));
    TThing t(4);
    // A row with held 0 skips this, so its put meets a slot that was never filled.
    if (c.held) PutCount(t, c.id, c.held);
    EXPECT_EQ(PutCount(t, c.id, c.put), c.taken);
    EXPECT_EQ(t.Count, c.count);
    EXPECT_EQ(t.Id, c.count ? c.id : 0) << "count 0 sets no id";
    EXPECT_EQ(t.Slot, 4);
  }
}

TEST_F(Slots, ASinglePieceKeepsItsAttributesAStackDoesNot) {
  TThing sword(1);
  PutCount(sword, Sword, 1);
  EXPECT_EQ(sword.Wear, 7);
  EXPECT_EQ(sword.BonusValue, 103);
  EXPECT_EQ(sword.GrowthPoints, 900u);
  TThing arrows(2);
  PutCount(arrows, Arrow, 3);
  EXPECT_EQ(arrows.Wear, 0);
  EXPECT_EQ(arrows.GrowthPoints, 0u);
}

TEST_F(Slots, RemoveEmptiesAndClears) {
  TThing t(3);
  PutCount(t, Arrow, 4);
  EXPECT_EQ(t.Remove(3), 3);
  EXPECT_EQ(t.Count, 1);
  // Both marks are set while one arrow is left, so the zeros below show that emptying the slot
  // reset them.
  t.SetStallPrice(500);
  t.InDelivery = 1;
  EXPECT_EQ(t.Remove(10), 1);
  EXPECT_EQ(t.Id, 0);
  EXPECT_EQ(t.PictureIndex, -1);
  EXPECT_EQ(t.ForSale, 0) << "the virtual Clear ran";
  EXPECT_EQ(t.InDelivery, 0);
  EXPECT_EQ(t.Slot, 3);
  EXPECT_EQ(t.MaxCount, 50);

  PutCount(t, Arrow, 2);
  t.SetStallPrice(9);
  t.InDelivery = 1;
  t.ClearStall();
  EXPECT_EQ(t.SalePrice, 0u);
  EXPECT_EQ(t.InDelivery, 1) << "the stall ends, the delivery stays";
}

TEST_F(Slots, ABagPutShowsItsPictureInTheItemsWindowCell) {
  Px_EquipForm2 = new TPx_EquipForm2;
  const int32_t before = Px_EquipForm2->BagCells[0]->PictureIndex;
  TThing& slot = Player->Bag[6];
  slot.Put(Arrow, 2, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Px_EquipForm2->BagCells[6]->PictureIndex, slot.PictureIndex);
  TThing zero(0);
  zero.Put(Arrow, 1, 0, 0, 0, 0, 0, 0);
  // The picture read before any Put must still be there, although the form is open.
  EXPECT_EQ(Px_EquipForm2->BagCells[0]->PictureIndex, before) << "slot 0 has no cell";
  delete Px_EquipForm2;
  Px_EquipForm2 = nullptr;
}

TEST_F(Slots, AnEmptySlotHasNoPictureAndNoName) {
  TThing t(1);
  EXPECT_EQ(t.GetPictureIndex(), -1);
  // Starts non-empty so that a GetItemName that left its argument alone would fail.
  std::string name = "old";
  t.GetItemName(name);
  EXPECT_EQ(name, "");
  PutCount(t, Sword, 1);
  t.GetItemName(name);
  EXPECT_EQ(name, "sword");
}

TEST_F(Slots, TheWaterWarBankSetsTheCountWhole) {
  TWaterWarBankThing t(2);
  EXPECT_EQ(PutCount(t, Arrow, 80), 80);
  EXPECT_EQ(t.Count, 80) << "no limit of 50";
  EXPECT_EQ(PutCount(t, Arrow, 5), 5);
  EXPECT_EQ(t.Count, 5) << "set, not added";
  EXPECT_EQ(t.Wear, 7) << "attributes whatever the kind";
  // 300 - 256 = 44.
  EXPECT_EQ(PutCount(t, Arrow, 300), 44) << "the low byte";
  EXPECT_EQ(t.PictureIndex, -1) << "no picture store, no fallback";
}

// Slot equals the index, counted from 0, so the last of the bag's 26 is 25.
TEST_F(Slots, TheContainersAreNumberedSlots) {
  EXPECT_EQ(Player->Bag.size(), 26u);
  EXPECT_EQ(Player->Bag[25].Slot, 25);
  EXPECT_EQ(Player->SecondPack.size(), 11u);
  EXPECT_EQ(Player->BankPage2[50].Slot, 50);
  EXPECT_EQ(Player->WaterWarBank[25].Slot, 25);
}
}  // namespace
}  // namespace items_test
