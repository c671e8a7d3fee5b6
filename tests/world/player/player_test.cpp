// The local player: what a new one holds, its renewal, and its small
// queries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hud/main_status.h"
#include "items/money_menu.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "ui/button.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
// Checks the local player as an object: what a new one holds, what a renewal keeps or resets, and
// how its small queries answer. The plain tests build a TPlayer of their own, while those with a
// dispatcher fixture work on the global Player, which a renewal replaces and a received message
// changes. The check for empty slots is shared by bag, bank and packs, as it needs only a size and
// an index.
template <typename Store>
void ExpectEmptySlots(const Store& store, const char* name) {
  for (size_t slot = 0; slot < store.size(); ++slot) {
    // An empty slot still knows its own place, so this is the index and not 0 throughout.
    EXPECT_EQ(store[slot].Slot, slot) << name;
    EXPECT_EQ(store[slot].Count, 0) << name << " " << slot;
    EXPECT_EQ(store[slot].Id, 0) << name << " " << slot;
  }
}

TEST(LocalPlayer, ANewPlayerHoldsNothingAndFiveFollowersOfItsOwn) {
  TPlayer p;
  EXPECT_EQ(p.PickId, 0);
  EXPECT_EQ(p.Kind, 1);
  for (size_t i = 0; i < p.Followers.size(); ++i) {
    // Ends the test on a null follower, since the next lines follow the pointer.
    ASSERT_NE(p.Followers[i], nullptr);
    EXPECT_EQ(p.Followers[i]->PickId, int32_t(900 + i));
    EXPECT_EQ(p.Followers[i]->Owner, &p);
    EXPECT_FALSE(p.Followers[i]->Present);
  }
  EXPECT_EQ(p.SelectedFollower(), nullptr);
  ExpectEmptySlots(p.Bag, "bag");
  EXPECT_EQ(p.Bag.size(), 26u);
  ExpectEmptySlots(p.BankPage1, "bank 1");
  ExpectEmptySlots(p.BankPage2, "bank 2");
  EXPECT_EQ(p.BankPage2.size(), 51u);
  ExpectEmptySlots(p.Warehouse, "warehouse");
  ExpectEmptySlots(p.Backpack, "back pack");
  ExpectEmptySlots(p.SecondPack, "second pack");
  EXPECT_EQ(p.SecondPack.size(), 11u);
  ExpectEmptySlots(p.WebSaleItems, "web sale");
  ExpectEmptySlots(p.WaterWarBank, "water-war bank");
  EXPECT_EQ(p.TaskItemCount, 0);
  for (const auto& item : p.TaskItems) EXPECT_EQ(item.Id, 0);
  for (const auto& skill : p.Skills) EXPECT_EQ(skill.Id, 0);
  EXPECT_EQ(p.Money, 0);
  EXPECT_EQ(p.BankMoney, 0);
  EXPECT_EQ(p.SaleMoney, 0);
}

class PlayerRenewal : public DispatcherTest {
 protected:
  // Renew rewrites the money hint and hides the stall button, so both windows have to exist before
  // it runs.
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MainStatus);
    Own(Hx_MoneyMenu);
  }
};

TEST_F(PlayerRenewal, OnlyTheAccountNameAndTheSavedPasswordAreCarriedOver) {
  Player->AccountName = "QW5";
  Player->SavedPassword = "pw1234";
  Player->AccountNumber = 5;
  Player->Id = 5;
  Player->Money = 900;
  Player->MapNo = 1201;
  Player->MapMode = 2;
  Player->Bag[3].Put(1001, 2, 0, 0, 0, 0, 0, 0);
  Player->AddTaskItem(7, 1);
  // Cleared after AddTaskItem, so the 1 found later comes from the renewal.
  Player->MarksChanged = 0;
  Player->Followers[1]->Present = true;
  Px_MainStatus->SetMoneyHint("900");
  Hx_MoneyMenu->StallButton->SetVisible(true);
  Player->Equipment[1].ItemId = 301;
  Player->Level = 40;
  Player->OrgResourceTick = 5;
  // The new player may lie where the old one did; what shows it is new is what it holds, the
  // tick of its making among it.
  TFakeClock clock(70000);

  TPlayer::Renew();

  ASSERT_NE(Player, nullptr);
  EXPECT_EQ(Player->OrgResourceTick, 70000u) << "made at the renewal";
  EXPECT_EQ(Player->Equipment[1].ItemId, 0);
  EXPECT_EQ(Player->Level, 0);
  // An owner left from before would point to a player that no longer exists.
  for (const auto& f : Player->Followers) EXPECT_EQ(f->Owner, Player);
  EXPECT_EQ(Player->AccountName, "QW5");
  EXPECT_EQ(Player->SavedPassword, "pw1234");
  EXPECT_EQ(Player->AccountNumber, 0u);
  EXPECT_EQ(Player->Id, 0);
  EXPECT_EQ(Player->Money, 0);
  EXPECT_EQ(Player->MapNo, 0);
  EXPECT_EQ(Player->MapMode, 0);
  EXPECT_EQ(Player->Bag[3].Count, 0);
  EXPECT_EQ(Player->TaskItems[1].Id, 0);
  EXPECT_FALSE(Player->Followers[1]->Present);
  EXPECT_EQ(Player->MarksChanged, 1) << "the task window rebuilds its list";
  EXPECT_EQ(Px_MainStatus->Buttons[0].Hint, cp874("เงินทอง: 0 ตำลึง"));
  EXPECT_FALSE(Hx_MoneyMenu->StallButton->Visible);
}

// One call of CountDownFights: the three values before it and the same three after it.
struct PillCase {
  const char* name;
  uint8_t skip, fights, command;
  uint8_t skipAfter, fightsAfter, commandAfter;
};

// A set skip uses up the fight: it drops from 1 to 0 and the 3 fights stay. Otherwise one fight is
// taken off, and when none is left the command is cleared too. A count of 0 stays 0 and does not
// wrap to 255.
TEST(LocalPlayer, EachFightCountsThePillDown) {
  const PillCase cases[] = {
      {"skipped", 1, 3, 9, 0, 3, 9},
      {"one_left", 0, 1, 9, 0, 0, 0},
      {"none_left", 0, 0, 9, 0, 0, 0},
      {"more_left", 0, 3, 9, 0, 2, 9},
  };
  for (const PillCase& c : cases) {
    TPlayer p;
    p.AutoPillSkip = c.skip;
    p.AutoPillFights = c.fights;
    p.AutoPillCommand = c.command;
    p.CountDownFights();
    EXPECT_EQ(p.AutoPillSkip, c.skipAfter) << c.name;
    EXPECT_EQ(p.AutoPillFights, c.fightsAfter) << c.name;
    EXPECT_EQ(p.AutoPillCommand, c.commandAfter) << c.name;
  }
}

// Neighbours such as 12900 beside 12901 and 11424 beside 11423 show that single map numbers count
// here, not a range around them. The two queries are independent: none of these maps answers yes
// to both.
TEST(LocalPlayer, MapsThatRefusePlayerKills) {
  struct MapCase {
    uint16_t map;
    bool noPk, cultivation;
  };
  const MapCase cases[] = {
      {12901, true, false}, {15901, true, false}, {12900, false, false}, {0, false, false},
      {11423, false, true}, {12402, false, true}, {55001, false, true},  {11424, false, false},
  };
  TPlayer p;
  for (const MapCase& c : cases) {
    p.MapNo = c.map;
    EXPECT_EQ(p.IsNoPkMap(), c.noPk) << c.map;
    EXPECT_EQ(p.IsCultivationMap(), c.cultivation) << c.map;
  }
}

// A follower is found by its id, but only while it is present. An id that matches nobody leaves
// the earlier choice in place instead of clearing it.
TEST_F(DispatcherTest, OnlyAnActiveFollowerIsChosenAndAGeneralLeavingClearsTheChoice) {
  TFollowNpc& f = *Player->Followers[3];
  f.Id = 18001;
  Player->SelectFollower(18001);
  EXPECT_EQ(Player->SelectedFollower(), nullptr) << "not active";
  f.Present = true;
  Player->SelectFollower(18001);
  EXPECT_EQ(Player->SelectedFollower(), &f);
  EXPECT_EQ(Player->SelectedFollowerId, 18001u);
  EXPECT_EQ(Player->SelectedFollowerSlot, 3);
  Player->SelectFollower(18002);
  EXPECT_EQ(Player->SelectedFollower(), &f) << "an unknown id changes nothing";

  // The message carries no follower id, so it clears the choice whoever was chosen.
  Receive(TBodyBuilder(19, 2));
  EXPECT_EQ(Player->SelectedFollower(), nullptr);
  EXPECT_EQ(Player->SelectedFollowerId, 0u);
}
}  // namespace
