// Stalls over a real connection: 23/30 opens the local player's own with
// its goods marked in the bag, 23/31 opens other players', 23/32 closes one.
#include <gtest/gtest.h>

#include "items/vender_item.h"
#include "items/vender_menu.h"
#include "tests/world/characters/presence_fixture.h"

namespace presence_test {
namespace {
// First and Third are announced to the client by the fixture. Absent is not, so messages naming it
// find no player.
constexpr int32_t First = 7001, Absent = 7002, Third = 7003;

// Each test starts with two other players on the map and a vendor menu, because the stall messages
// change the menu's sign and visibility as well as the players.
class Stalls : public PresenceTest {
 protected:
  void SetUp() override {
    PresenceTest::SetUp();
    Hx_VenderMenu = new THx_VenderMenu;
    Deliver({LookMessage(Looking(First)), LookMessage(Looking(Third))});
  }
  void TearDown() override {
    delete Hx_VenderMenu;
    Hx_VenderMenu = nullptr;
    PresenceTest::TearDown();
  }
};

// After the title and the sign, the body is a run of pairs of bag slot and price up to its end,
// with no count before them. Slot 2 gets 500, slot 30 is skipped without stopping the run, and
// slot 4 gets 1.
TEST_F(Stalls, TheOwnStallOpensWithItsTitleSignAndGoods) {
  // The menu is opened first, so that finding it hidden later shows that the message closed it.
  Hx_VenderMenu->Show();
  Player->Bag[2].Put(Stone, 3, 0, 0, 0, 0, 0, 0);
  Deliver(TBodyBuilder(23, 30)
              .LText("ABCDEFGHIJKLMNOPQRST")
              .U8(3)
              .U8(2)
              .I32(500)
              .U8(30)  // no such bag slot
              .I32(9)
              .U8(4)
              .U16(1));  // the missing bytes of the last price read as 0
  const TPlayer& p = *Player;
  EXPECT_EQ(p.StallOpen, 1);
  EXPECT_EQ(p.StallTitle, "ABCDEFGHIJKLMN") << "a title keeps 14 characters";
  ASSERT_NE(p.StallGoods, nullptr);
  EXPECT_EQ(p.StallGoods->StallOwnerId, uint32_t(OwnId)) << "the sign is the player's own";
  EXPECT_EQ(p.Bag[2].ForSale, 1);
  EXPECT_EQ(p.Bag[2].SalePrice, 500u);
  EXPECT_EQ(p.Bag[4].ForSale, 1);
  EXPECT_EQ(p.Bag[4].SalePrice, 1u);
  EXPECT_FALSE(Hx_VenderMenu->Visible);
  EXPECT_EQ(Hx_VenderMenu->Style, 3);

  Deliver(TBodyBuilder(23, 30).LText("X").U8(5));
  EXPECT_EQ(p.StallTitle, "X") << "a stall without goods opens too";
}

// The absent player's record stands in the middle: its title and sign must still be read past, or
// Third would not get "tea".
TEST_F(Stalls, OtherStallsOpenForPlayersOnTheMapOnly) {
  Deliver(TBodyBuilder(23, 31)
              .I32(First)
              .LText("rice")
              .U8(2)
              .I32(Absent)
              .LText("silk")
              .U8(3)
              .I32(Third)
              .LText("tea")
              .U8(4));
  EXPECT_EQ(PlayerOf(First)->StallOpen, 1);
  EXPECT_EQ(PlayerOf(First)->StallTitle, "rice");
  EXPECT_EQ(PlayerOf(Third)->StallTitle, "tea");
  EXPECT_EQ(Player->StallOpen, 0);
}

TEST_F(Stalls, AClosedStallLosesSignTitleGoodsAndTheOwnBagMarks) {
  // The own stall opens with sign 7 and bag slot 1 for sale at 40, the marks that closing has to
  // remove.
  Deliver({TBodyBuilder(23, 31).I32(First).LText("rice").U8(2),
           TBodyBuilder(23, 30).LText("mine").U8(7).U8(1).I32(40)});
  ASSERT_EQ(Hx_VenderMenu->Style, 7);
  // Set by hand to a value other than 0, so that the later 0 proves the reset.
  Player->StallState = 2;
  Deliver(TBodyBuilder(23, 32).I32(Absent));
  EXPECT_EQ(PlayerOf(First)->StallOpen, 1) << "an id neither local nor on the map changes nothing";
  EXPECT_EQ(Player->StallOpen, 1);

  Deliver({TBodyBuilder(23, 32).I32(First), TBodyBuilder(23, 32).I32(OwnId)});
  const TPlayers& other = *PlayerOf(First);
  EXPECT_EQ(other.StallOpen, 0);
  EXPECT_EQ(other.StallTitle, "");
  EXPECT_EQ(other.StallPicture, -1);
  EXPECT_EQ(other.StallGoods, nullptr);
  EXPECT_EQ(Player->StallOpen, 0);
  EXPECT_EQ(Player->StallGoods, nullptr);
  EXPECT_EQ(Player->StallState, 0);
  EXPECT_EQ(Player->Bag[1].ForSale, 0);
  EXPECT_EQ(Player->Bag[1].SalePrice, 0u);
  EXPECT_EQ(Hx_VenderMenu->Style, 1) << "sign 7 falls back to sign 1";

  Deliver({TBodyBuilder(23, 30).LText("mine").U8(5), TBodyBuilder(23, 32).I32(OwnId)});
  EXPECT_EQ(Hx_VenderMenu->Style, 5) << "any other sign stays chosen";
}
}  // namespace
}  // namespace presence_test
