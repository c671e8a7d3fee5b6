/*
 * Checks the character manager from picking ids through slot lookup and draw order to clicks and
 * the movement pass. The table test decodes ids through a static call; the others put characters
 * into chosen slots and read the results from shared globals. A hover has to be set before a
 * click, because the click acts on the hovered object.
 */
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/world/characters/world_fixture.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
struct PickCase {
  int32_t id;
  // Number of ground objects, which shifts the ranges behind it: with 3, id 908 is kind 6 index 1
  // (908 - 904 - 3); with 0, id 905 already is.
  int32_t ground;
  uint8_t valid, kind;
  int32_t index;
};

TEST(Picking, IdsDecodeByTheRangesOfTheTables) {
  const PickCase cases[] = {
      {-1, 3, 0, 0, 77},   {0, 3, 1, 1, 0},      {1, 3, 1, 2, 1},     {800, 3, 1, 2, 800},
      {801, 3, 1, 3, 1},   {900, 3, 1, 3, 100},  {904, 3, 1, 4, 4},   {905, 3, 1, 5, 1},
      {908, 3, 1, 6, 1},   {1107, 3, 1, 6, 200}, {1108, 3, 1, 16, 1}, {1118, 3, 1, 17, 1},
      {1119, 3, 1, 0, 77}, {905, 0, 1, 6, 1},    {1115, 0, 1, 17, 1},
  };
  for (const PickCase& c : cases) {
    // The 77 is the fallback index, returned for -1 and for 1119, which lies past the last range.
    const TPick p = THumManage::Decode(c.id, c.ground, 77);
    EXPECT_EQ(p.Valid, c.valid) << c.id;
    EXPECT_EQ(p.Kind, c.kind) << c.id;
    EXPECT_EQ(p.Index, c.index) << c.id;
  }
}

class Manager : public WorldTest {
 protected:
  // Leaves PlayerCount alone, so a test that depends on it sets it itself.
  TPlayers& Enter(int32_t id, int32_t slot, int32_t screenY) {
    TPlayers& p = *THumManage::MakePlayer(slot);
    p.Id = id;
    p.Present = true;
    p.PlaceAt(100, screenY);
    HumManage->UpdateHighestSlot();
    return p;
  }
};

TEST_F(Manager, LookupsFindPlayersInAnySlotUpToTheHighest) {
  Enter(500, 3, 0);
  Enter(600, 700, 0);
  HumManage->PlayerCount = 2;
  EXPECT_EQ(HumManage->HighestPlayerSlot, 700);
  EXPECT_EQ(HumManage->IndexOfId(600), 700);
  EXPECT_EQ(HumManage->IndexOfId(501), 0);
  EXPECT_EQ(HumManage->FindSlot(600), 700);
  // Slots 3 and 700 are taken, so slot 1 is the first free one.
  EXPECT_EQ(HumManage->FindSlot(42), 1) << "an absent id gets the first free slot";
}

TEST_F(Manager, DrawListOrdersByKeyKindAndId) {
  Player->PlaceAt(100, 300);
  Enter(11, 5, 200);
  Enter(12, 2, 200);
  TMapNpc npc(801);
  npc.PlaceAt(50, 200);
  MapNpcs[1] = &npc;
  EventManage->RoleCount = 1;
  HumManage->BuildDrawList();
  // Cleared before the ASSERT, which can leave the test early and would keep a pointer to the dead
  // local.
  MapNpcs[1] = nullptr;
  ASSERT_EQ(HumManage->DrawCount, 4);
  const TDrawEntry* e = HumManage->DrawList.data();
  // Three entries share key 200: players come before the NPC, and slot 2 before slot 5 although it
  // was entered later.
  EXPECT_EQ(e[0].Kind, PickPlayer);
  EXPECT_EQ(e[0].PickId, 2);
  EXPECT_EQ(e[1].PickId, 5);
  EXPECT_EQ(e[2].Kind, PickEventNpc);
  EXPECT_EQ(e[3].Kind, PickSelf);
  EXPECT_EQ(e[3].Key, 300);
}

TEST_F(Manager, AClickSelectsTheHoveredCharacterOnly) {
  FCtrl->InWorld = 1;
  TPlayers& a = Enter(11, 1, 100);
  TPlayers& b = Enter(12, 2, 100);
  a.Selected = 1;
  // The hover id is the slot, not the player's Id of 12.
  HumManage->SetHoverObject(2);
  HumManage->ClickHoveredHuman();
  EXPECT_EQ(a.Selected, 0);
  EXPECT_EQ(b.Selected, 1);
  EXPECT_EQ(HumManage->ClickKind, PickPlayer);
  EXPECT_EQ(HumManage->ClickIndex, 2);
  HumManage->SetHoverObject(905 + 0);  // no ground object: the first NPC, absent
  Map->GroundCount = 1;
  HumManage->SetHoverObject(905);
  HumManage->ClickHoveredHuman();
  EXPECT_EQ(b.Selected, 0) << "a click on a ground object selects nothing";
  EXPECT_EQ(HumManage->ClickKind, PickGround);
}

TEST_F(Manager, AnEventNpcFarAwayIsTooFarExceptOnTheWideMap) {
  FCtrl->InWorld = 1;
  Px_MsgPanel = new TPx_TalkMsgFormPlus;
  TMapNpc npc(801);
  npc.PlaceAt(300, 100);
  MapNpcs[1] = &npc;
  EventManage->RoleCount = 1;
  for (const uint16_t map : {10991, 12000}) {
    Player->MapNo = map;
    Player->PlaceAt(100, 100);
    // Hidden again on each pass so that the panel's state comes from this click alone.
    Px_MsgPanel->Visible = false;
    HumManage->SetHoverObject(801);
    HumManage->ClickHoveredHuman();
    EXPECT_EQ(npc.Selected, 1);
    EXPECT_EQ(Px_MsgPanel->Visible, map != 10991) << map;
  }
  MapNpcs[1] = nullptr;
  delete Px_MsgPanel;
  Px_MsgPanel = nullptr;
}

TEST_F(Manager, TheMovementPassStepsEveryPresentCharacter) {
  TPlayers& far = Enter(11, 600, 100);
  far.SetWalkTarget(150, 100);
  Player->PlaceAt(100, 100);
  Player->SetWalkTarget(100, 150);
  clock_->Advance(100);
  MoveAllHumans();
  EXPECT_EQ(far.X, 116);
  EXPECT_EQ(Player->Y, 116);
  FCtrl->WorldPaused = 1;
  clock_->Advance(100);
  MoveAllHumans();
  // The target is 150, so only the pause can hold it at 116.
  EXPECT_EQ(far.X, 116) << "nothing moves while the world is paused";
}
}  // namespace
