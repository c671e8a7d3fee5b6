// Mechanism companions through the dispatcher: 65/3 and 65/4 switch them on and off, a shown
// companion catches up with its owner from 150 pixels and stops within 65, and it copies its
// owner's actions.
#include <gtest/gtest.h>

#include <string>

#include "tests/world/characters/retinue_fixture.h"
#include "world/characters/pet_npc.h"

namespace retinue_test {
namespace {
// Each test sends bodies through Receive and then looks at the Companion that its player owns. The
// helper builds one 65/3 body, an id and then 1 for on or 0 for off; the 65/4 lists repeat the
// same pair of fields. The follow test also needs Run, which moves the clock and the characters
// together, while the mirror test sets actions directly and runs no frame.
std::string Companion(int32_t id, bool on) {
  return TBodyBuilder(65, 3).I32(id).U8(on ? 1 : 0);
}

TEST_F(RetinueTest, SwitchingACompanionOnTwiceKeepsOneAndOnlyPutsItOnItsOwner) {
  Player->CompanionKind = 3;
  Receive(Companion(OwnId, true));
  ASSERT_NE(Player->Companion, nullptr);
  // Kept to compare addresses after the second switch-on; it is not read once the companion is
  // switched off.
  TPetNpc* c = Player->Companion.get();
  EXPECT_EQ(c->Kind, 19);
  EXPECT_EQ(c->PickId, -1);
  EXPECT_EQ(c->OwnerSlot, 0u);
  EXPECT_EQ(c->Visible, 1);
  EXPECT_EQ(c->NpcRecordNo, FNpc->IndexOfId(40043));
  EXPECT_EQ(c->X, 400);
  c->X = 100;
  // The kind changes between the two messages, so a figure chosen anew would show in NpcRecordNo.
  Player->CompanionKind = 1;
  Receive(Companion(OwnId, true));
  EXPECT_EQ(Player->Companion.get(), c);
  EXPECT_EQ(c->X, 400) << "put on its owner again";
  EXPECT_EQ(c->NpcRecordNo, FNpc->IndexOfId(40043)) << "the figure stays";
  Receive(Companion(OwnId, false));
  EXPECT_EQ(Player->Companion, nullptr);

  TPlayers* other = Other(4, 6100, 700, 300);
  other->CompanionKind = 2;
  Receive(Companion(6100, true));
  ASSERT_NE(other->Companion, nullptr);
  EXPECT_EQ(other->Companion->OwnerSlot, 4u);
  EXPECT_EQ(other->Companion->Owner(), other);
  EXPECT_EQ(Player->Companion, nullptr);
}

TEST_F(RetinueTest, TheListReadsNoMoreRecordsThanPlayersAndSkipsIdsNotOnTheMap) {
  Other(1, 6101, 500, 300);
  Other(2, 6102, 600, 300);
  TBodyBuilder list(65, 4);
  // Two calls of Other leave PlayerCount at 2, so two records are read: 7777 uses up the first and
  // 6101 the second.
  list.I32(7777).U8(1).I32(6101).U8(1).I32(6102).U8(1);
  Receive(list);
  EXPECT_NE(Players[1]->Companion, nullptr) << "an unknown id is skipped but counts";
  EXPECT_EQ(Players[2]->Companion, nullptr) << "the third record is not read";
  TBodyBuilder again(65, 4);
  again.I32(6102).U8(1).I32(OwnId).U8(1);
  Receive(again);
  EXPECT_NE(Players[2]->Companion, nullptr);
  EXPECT_EQ(Player->Companion, nullptr) << "the local player is never named by the list";
  Receive(std::string(TBodyBuilder(65, 4)) + "\x01\x02");
  EXPECT_NE(Players[2]->Companion, nullptr);
}

TEST_F(RetinueTest, ACompanionFollowsFrom150PixelsAndStopsWithin65) {
  Receive(Companion(OwnId, true));
  TPetNpc& c = *Player->Companion;
  // 149 pixels between the owner's goal and the companion's: it stays.
  c.X = c.TargetX = 251;
  c.Y = c.TargetY = 300;
  // The distance runs to the owner at 400, not to the trail: 400 - 251 = 149, though the trail
  // lies just 9 pixels away.
  Player->Trail.fill({260, 300});
  Run(600);
  EXPECT_EQ(c.X, 251);
  EXPECT_EQ(c.Following, 0);
  c.X = c.TargetX = 250;
  Run(30);
  EXPECT_EQ(c.Following, 1) << "150 pixels away";
  // The owner still stands at 400, so 65 pixels away is x = 335, and the trail's point 380 bounds
  // the walk on the other side.
  Player->Trail.fill({380, 300});
  Run(1500);
  EXPECT_EQ(c.Following, 0);
  EXPECT_GE(c.X, 335) << "it came within 65 pixels";
  EXPECT_LE(c.X, 380);
}

struct MirrorCase {
  uint8_t owner;
  uint8_t companion;
};

TEST_F(RetinueTest, TheCompanionMirrorsItsOwnersActions) {
  Receive(Companion(OwnId, true));
  // Action 34 is copied as it is, 18 and 58 both become 8, and 59 becomes 46; the closing 0 shows
  // that the companion also returns from a mapped action.
  for (const MirrorCase& m : {MirrorCase{34, 34}, MirrorCase{18, 8}, MirrorCase{58, 8},
                              MirrorCase{59, 46}, MirrorCase{0, 0}}) {
    Player->SetAction(m.owner);
    EXPECT_EQ(Player->Companion->Action, m.companion) << int(m.owner);
  }
}

}  // namespace
}  // namespace retinue_test
