#pragma once
// The local player with an item table of a few items, for the slot and bag
// tests: a sword (a single piece), an arrow stack, a stone lost when thrown,
// a chariot, one that goes down anywhere, a transformation doll and a helm lost when thrown.
#include <string>

#include "items/item_table.h"
#include "tests/items/table_fixture.h"
#include "world/player/player.h"

namespace items_test {
constexpr uint16_t Sword = 101;
constexpr uint16_t Arrow = 102;
constexpr uint16_t LostStone = 103;
constexpr uint16_t LineChariot = 53005;
constexpr uint16_t Chariot = 53001;
constexpr uint16_t Anywhere = 104;
constexpr uint16_t Doll = 105;
constexpr uint16_t LostHelm = 106;
constexpr uint16_t Unknown = 999;

// Item.Dat with these items.
inline std::string SampleItems() {
  using namespace table_rows;
  return ItemFile()
      .Add(Item(Sword).Name("sword").Picture(11).Kind(1))
      .Add(Item(Arrow).Name("arrow").Picture(12).Kind(9))
      .Add(Item(LostStone).Name("stone").Kind(9).Restrictions(0x01))
      .Add(Item(LineChariot).Kind(9).Category(53))
      .Add(Item(Chariot).Kind(9).Category(53))
      .Add(Item(Anywhere).Kind(9).UseKind(108))
      .Add(Item(Doll).Kind(9).Category(48))
      .Add(Item(LostHelm).Name("helm").Kind(1).Restrictions(0x01))
      .Bytes();
}

class ItemsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    Write("Item.Dat", SampleItems());
    FItem = new TFItem;
    FItem->LoadFromFile();
    Player = new TPlayer;
  }
  void TearDown() override {
    delete Player;
    Player = nullptr;
    delete FItem;
    FItem = nullptr;
    TableTest::TearDown();
  }
};
}  // namespace items_test
