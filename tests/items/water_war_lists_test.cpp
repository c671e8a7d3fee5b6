// The water war's bank and the player's warships as the server sends them: the four kinds of the
// dock message, the bank's own counts, and bodies cut at every length.
#include <gtest/gtest.h>

#include <string>

#include "items/water_war_bank_manage.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace water_war_lists_test {
namespace {
// A 12-byte ship entry of kind 2: slot, ship id, four values, flag.
void ShipEntry(TBodyBuilder& b, uint8_t slot, uint16_t id, uint16_t v, uint8_t flag) {
  // The four values count up from v, so v = 10 sends 10, 11, 12, 13; checking one cargo slot then
  // also checks the order they are read in.
  b.U8(slot).U16(id).U16(v).U16(uint16_t(v + 1)).U16(uint16_t(v + 2)).U16(uint16_t(v + 3)).U8(flag);
}
// A 12-byte item entry: slot, id, count, four attributes, growth points.
void ItemEntry(TBodyBuilder& b, uint8_t slot, uint16_t id, uint8_t count) {
  b.U8(slot).U16(id).U8(count).U8(0).U8(0).U8(0).U8(0).U32(0);
}

class WaterWarLists : public DispatcherTest {
 protected:
  void SetUp() override {
    // Runs first because the base makes Player and the connection; TearDown frees what Own took
    // before it frees those two.
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(WaterWarBankManage);
  }
};

TEST_F(WaterWarLists, TheShipListIsRebuiltWholeAndAShipLeaves) {
  // A ship in a slot the list doesn't name, so that the last check can tell a rebuild from a
  // merge.
  Player->Ships[4].ItemId = 77;
  TBodyBuilder list(31, 14);
  // Kind 2, then the slot of the current ship. The second 2 is no count: the cut test sends 1
  // there with two entries.
  list.U8(2).U8(2);
  ShipEntry(list, 1, 501, 10, 1);
  ShipEntry(list, 2, 502, 20, 0);
  Receive(list);
  EXPECT_EQ(Player->CurrentShip, 2);
  EXPECT_EQ(Player->Ships[1].ItemId, 501);
  EXPECT_EQ(Player->Ships[1].Cargo[3], 13);
  EXPECT_EQ(Player->Ships[1].InUse, 1);
  EXPECT_EQ(Player->Ships[2].InUse, 0);
  EXPECT_EQ(Player->Ships[4].ItemId, 0) << "the list is the whole fleet";

  Receive(TBodyBuilder(31, 14).U8(3).U8(1));
  EXPECT_EQ(Player->Ships[1].ItemId, 0);
  EXPECT_EQ(Player->CurrentShip, 2) << "not the current ship";
  // Slot 2 is the current ship, so its leaving also puts CurrentShip back to 0.
  Receive(TBodyBuilder(31, 14).U8(3).U8(2));
  EXPECT_EQ(Player->CurrentShip, 0);
  // A slot far past those used here, then an unknown kind. No check follows; the test only needs
  // Receive to return.
  Receive(TBodyBuilder(31, 14).U8(3).U8(200));
  Receive(TBodyBuilder(31, 14).U8(9).U8(1));
}

TEST_F(WaterWarLists, AShipReceivedIsTold) {
  Receive(TBodyBuilder(31, 14).U8(1).U8(3).U16(503));
  EXPECT_EQ(Player->Ships[3].ItemId, 503);
  EXPECT_TRUE(Px_MsgPanel->Visible);
  // Compares just the prefix, measured in code page 874 bytes, not UTF-8 ones.
  EXPECT_EQ(ShownText(*Px_MsgPanel).substr(0, cp874("ได้รับเรือรบ:").size()), cp874("ได้รับเรือรบ:"));
}

TEST_F(WaterWarLists, TheBankTakesWholeCounts) {
  TBodyBuilder list(31, 14);
  list.U8(4);
  ItemEntry(list, 1, 0, 0);
  ItemEntry(list, 5, 0, 0);
  Receive(list);
  Receive(TBodyBuilder(30, 12).U8(2).U16(0).U8(70).U8(0).U8(0).U8(0).U8(0).U32(0));
  EXPECT_EQ(Player->WaterWarBank[2].Count, 70) << "no stack limit in this bank";
  // Takes 30 of the 70 just put into slot 2, which leaves 40.
  Receive(TBodyBuilder(30, 13).U8(2).U8(30));
  EXPECT_EQ(Player->WaterWarBank[2].Count, 40);
  Receive(TBodyBuilder(30, 13).U8(200).U8(30));
}

TEST_F(WaterWarLists, DockMessagesCutAtEveryLength) {
  TBodyBuilder ships(31, 14);
  ships.U8(2).U8(1);
  ShipEntry(ships, 1, 501, 10, 1);
  ShipEntry(ships, 5, 505, 10, 1);
  TBodyBuilder bank(31, 14);
  bank.U8(4);
  ItemEntry(bank, 1, 0, 3);
  ItemEntry(bank, 25, 0, 4);
  for (const std::string& whole : {ships.Bytes(), bank.Bytes()}) {
    // Starts at 2, so the code and sub-code are there in each cut. The ship body has 2 + 2 + 2 *
    // 12 = 28 bytes; at n = 27 only the last flag is missing.
    for (size_t n = 2; n <= whole.size(); ++n) {
      // Emptied for each cut, so that a ship 5 found afterwards came from this body.
      Player->Ships = {};
      Receive(whole.substr(0, n));
      const bool complete = n == whole.size();
      // Slot 5 is in the last entry, so it may appear only with the whole body. The bank's cuts
      // have no check but that Receive returns.
      if (whole == ships.Bytes()) EXPECT_EQ(Player->Ships[5].ItemId != 0, complete) << n;
    }
  }
}
}  // namespace
}  // namespace water_war_lists_test
