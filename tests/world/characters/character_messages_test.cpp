// The character messages as the server sends them: the local player's map
// entry, other players entering, coming into view, walking, placed and
// changing maps, the walk stop, the map-entry request and the event NPCs.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "media/wmg_data.h"
#include "platform/files.h"
#include "tests/world/characters/presence_fixture.h"
#include "tools/map_writer.h"
#include "tools/program_folder.h"
#include "world/characters/human.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"

namespace presence_test {
namespace {
// Group 1 of 123456789 and group 5 of 987654321 over dyes that start at 4,
// 24..26 kept in 42..44.
constexpr std::array<uint8_t, 45> SplitDyes = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 3, 2, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1,
};

class CharacterMessages : public PresenceTest {
 protected:
  // GroundMmg is a global that only the first test fills; for the others it is null and the delete
  // does nothing.
  void TearDown() override {
    delete GroundMmg;
    GroundMmg = nullptr;
    PresenceTest::TearDown();
  }
  ProgramFolder folder_;
};

TEST_F(CharacterMessages, TheFirstEntryNamesTheLocalPlayerReadsItsMapAndCentresTheView) {
  // The package has to be on disk before THx_WmgData opens it, and GroundMmg has to be set before
  // the entry arrives, as the entry is what reads the map.
  folder_.Write("Data\\Ground.MMG", GroundPackage({{OwnMap, OpenMap(2000, 1500)}}));
  GroundMmg = new THx_WmgData(AppPath + "Data\\Ground.MMG");
  delete Map;
  Map = new TMap(nullptr, AppPath);
  // Logged out and without an id, the player can be recognised only by the account number, and
  // both values must change for the checks below to pass.
  FCtrl->LoggedIn = 0;
  Player->Id = 0;
  Player->AccountNumber = OwnId;
  // A uniform 4 makes every dye the message does not touch stand out.
  Player->Dyes.fill(4);
  TEnterMessage m;
  m.Id = OwnId;
  m.MapNo = OwnMap;
  m.X = 1000;
  m.Y = 700;
  // The digits land one per dye. Group 1 fills 0 to 8 with 1 to 9. Group 5 puts its first six
  // digits, 9 to 4, in 9 to 14 and its last three, 3 2 1, in 24 to 26, with the same three again
  // in 42 to 44.
  m.Group1 = 123456789;
  m.Group5 = 987654321;
  m.Items = {Helmet, Cloak, Stone};
  m.ArenaTitle = 77;
  m.CartKind = 2;
  m.CartVariant = 3;
  m.Name = "Somchai";
  const int lines = MemoLines();
  Deliver(LocalEnterMessage(m));

  const TPlayer& p = *Player;
  EXPECT_EQ(p.Id, OwnId) << "the account number names the local player";
  EXPECT_EQ(FCtrl->LoggedIn, 1);
  EXPECT_TRUE(p.Present);
  EXPECT_EQ(Map->Width, 2000) << "the map of the entry is read";
  // The entry point lies well inside the 2000 x 1500 map, so the view is centred exactly and not
  // held back by an edge.
  EXPECT_EQ(Map->ViewX, 1000 - ScreenCenterX);
  EXPECT_EQ(Map->ViewY, 700 - ScreenCenterY);
  EXPECT_EQ(p.X, 1000);
  EXPECT_EQ(p.Y, 700);
  EXPECT_EQ(p.Dyes, SplitDyes);
  // The local player is also kept in slot 0 of the world players, and both copies must agree.
  EXPECT_EQ(WorldPlayers[0]->Dyes, SplitDyes);
  EXPECT_EQ(p.Equipment[1].ItemId, Helmet);
  EXPECT_EQ(p.Equipment[5].ItemId, Cloak);
  EXPECT_EQ(p.Equipment[5].ItemKind, 5);
  EXPECT_EQ(MemoLines(), lines + 1) << "the item of kind 9 has no slot";
  EXPECT_EQ(p.ArenaTitle, 77) << "three worn items move the tail by six bytes";
  EXPECT_EQ(p.CartVariant, 3);
  EXPECT_EQ(p.Name, "Somchai");
  EXPECT_EQ(FCtrl->InWorld, 1);
}

TEST_F(CharacterMessages, AnotherPlayerEntersInTheLayoutOfALookMessage) {
  TLookMessage m = Entering(7001);
  m.StatByteA = 24;
  m.StatByteB = 35;
  m.TimedFlagA = 1;
  m.TimedFlagC = 2;
  m.LookByte = 4;
  m.HeadNo = 5;
  m.LookNo = 6;
  m.Group1 = 123456789;
  m.Group5 = 987654321;
  m.Items = {Helmet};
  // The neighbouring values differ from one another, so a field read one place too early or too
  // late gives a wrong number and not a lucky match.
  m.ArenaTitle = 12;
  m.ArenaRank = 3;
  m.ArenaWins = 4;
  m.HomeServer = 9;
  m.ExtraByte = 0x8C;
  m.CartKind = 7;
  m.CartVariant = 8;
  const int lines = MemoLines();
  Deliver(OtherEnterMessage(m));

  const TWorldPlayer* w = WHumManage->GetById(7001);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MapNo, OwnMap);
  EXPECT_EQ(w->StatByteA, 24);
  EXPECT_EQ(w->StatByteB, 35);
  // The first and third timed flags of the message end up in StatByteC and StatByteD of the world
  // player.
  EXPECT_EQ(w->StatByteC, 1);
  EXPECT_EQ(w->StatByteD, 2);
  EXPECT_EQ(w->LookNo, 6);
  EXPECT_EQ(w->Dyes, SplitDyes);
  EXPECT_EQ(w->Equipment[1].ItemId, Helmet);
  EXPECT_EQ(w->ArenaTitle, 12);
  EXPECT_EQ(w->ArenaRank, 3);
  EXPECT_EQ(w->ExtraByte, 0x8C);
  EXPECT_EQ(w->ArenaWins, 4);
  EXPECT_EQ(w->HomeServer, 9);
  EXPECT_EQ(w->CartVariant, 8);
  EXPECT_EQ(w->Name, "Niran");
  EXPECT_EQ(WHumManage->EntryCount, 1);

  // One message fills two stores: WHumManage keeps what is known of a player on any map, HumManage
  // only the players on the own map. The first two stat bytes appear there as Element and Level.
  const TPlayers* h = PlayerOf(7001);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(HumManage->PlayerCount, 1);
  EXPECT_TRUE(h->Present);
  EXPECT_EQ(h->X, 240);
  EXPECT_EQ(h->Y, 160);
  EXPECT_EQ(h->Element, 24);
  EXPECT_EQ(h->Level, 35);
  EXPECT_EQ(h->TimedFlagA, 1);
  EXPECT_EQ(h->HeadNo, 5);
  EXPECT_EQ(h->Equipment[1].ItemId, Helmet);
  EXPECT_EQ(h->CartKind, 7);
  EXPECT_EQ(MemoLines(), lines) << "nothing of the body was out of place";

  // The same player again fills the same slot; one elsewhere is only cached.
  Deliver({OtherEnterMessage(m), OtherEnterMessage(Entering(7002, OwnMap + 1))});
  EXPECT_EQ(HumManage->PlayerCount, 1);
  EXPECT_EQ(PlayerOf(7002), nullptr);
  EXPECT_NE(WHumManage->GetById(7002), nullptr);
  EXPECT_EQ(WHumManage->EntryCount, 2);
}

TEST_F(CharacterMessages, AWalkFollowsItsPathAndEndsInTheRestingPose) {
  // A wall across row 8 between the walker and its goal.
  for (int32_t row = 4; row <= 12; ++row) Map->Cells[17][size_t(row + 1)] = 1;
  // The walker stands at (240, 160), cell (12, 8) at 20 pixels a cell, and 400 / 20 gives goal
  // column 20 in the same row. The wall reaches four rows to either side of row 8, so the straight
  // line is closed.
  Deliver({OtherEnterMessage(Entering(7001)), WalkMessage(7001, 3, 400, 160)});
  TPlayers* h = PlayerOf(7001);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->GoalCellX, 20);
  EXPECT_EQ(h->GoalCellY, 8);
  EXPECT_GE(h->WaypointCount, 2) << "the wall needs a path around it";
  EXPECT_EQ(h->RestPose, 11);
  // Idle alone is not enough, since points may still be waiting; the walk is over when the last
  // waypoint is used up as well. After 200 frames, 6 seconds, the loop gives up and the position
  // checks fail.
  for (int i = 0; i < 200 && !(h->Idle && h->WaypointIndex == h->WaypointCount); ++i) {
    clock_->Advance(30);
    MoveAllHumans();
  }
  // One more pass without moving the clock lets the finished walker settle before its pose is
  // read.
  MoveAllHumans();
  // The path ends on the walking point of the goal cell (20, 8).
  EXPECT_EQ(h->X, 20 * 20 + 2);
  EXPECT_EQ(h->Y, 8 * 20 + 15);
  EXPECT_EQ(h->Pose, 11) << "standing, facing direction 3";
}

TEST_F(CharacterMessages, TheServerStopsPlacesAndAsksForTheMapEntry) {
  Player->PlaceAt(100, 100);
  Player->SetWalkTarget(300, 100);
  Deliver(TBodyBuilder(6, 2));
  // The stop pulls the target back from 300 to the place where the player stands.
  EXPECT_EQ(Player->TargetX, 100);

  // Set by hand to show that being placed also drops a path still under way.
  Player->WaypointCount = 2;
  Deliver(TBodyBuilder(7).I32(OwnId).U16(1300).U16(60).U16(70));
  EXPECT_EQ(Player->MapNo, 1300);
  EXPECT_EQ(Player->X, 60);
  EXPECT_EQ(Player->WaypointCount, 0);

  // 9/1 asks for the entry only while logged in and not yet in the world.
  FCtrl->InWorld = 0;
  Deliver(TBodyBuilder(9, 1));
  const std::string entry("\x03\x01", 2);
  // The request passes through the transport and may take several ticks to arrive. Each try ticks
  // once and searches everything received so far, so other messages around it do no harm.
  EXPECT_TRUE(Until([&] {
    TickLater();
    for (const std::string& got : server_->Received())
      if (got == entry) return true;
    return false;
  }));
}

TEST_F(CharacterMessages, AMapChangeOfTheLocalPlayerIsHeldUntilTheEntryRan) {
  // The manager is a global that this test creates and must delete itself, setting the pointer to
  // null so that later tests do not see it.
  EventManage = new TEventManage;
  // The fields are id, map, x, y and scene index, and each is expected in its own Pending value of
  // the connection.
  Deliver(TBodyBuilder(12).I32(OwnId).U16(12001).U16(640).U16(480).U16(3));
  EXPECT_EQ(FConnect->PendingMapNo, 12001);
  EXPECT_EQ(FConnect->PendingX, 640);
  EXPECT_EQ(FConnect->PendingY, 480);
  EXPECT_EQ(FConnect->PendingCharId, OwnId);
  EXPECT_EQ(FConnect->PendingSceneIndex, 3);
  EXPECT_FALSE(HumManage->WorldReady);
  EXPECT_EQ(EventManage->EntryPending, 0) << "the entry ran and let the hold go";
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  delete EventManage;
  EventManage = nullptr;
}

TEST_F(CharacterMessages, AnotherPlayerFollowsItsMapChanges) {
  // The look message is for another map, so it is only cached. The move to the own map then builds
  // the player from that entry, which is where the name comes from, as message 12 carries none.
  Deliver({LookMessage(Looking(7001, OwnMap + 1)),
           TBodyBuilder(12).I32(7001).U16(OwnMap).U16(60).U16(70).U16(0)});
  TPlayers* h = PlayerOf(7001);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->X, 60);
  EXPECT_EQ(h->Name, "Niran");
  EXPECT_EQ(HumManage->PlayerCount, 1);
  Deliver(TBodyBuilder(12).I32(7001).U16(OwnMap + 2).U16(0).U16(0).U16(0));
  EXPECT_EQ(PlayerOf(7001), nullptr);
  EXPECT_EQ(HumManage->PlayerCount, 0);
  // Leaving the map removes the player from HumManage only; the cached entry stays and records the
  // new map.
  EXPECT_EQ(WHumManage->GetById(7001)->MapNo, OwnMap + 2);
}

TEST_F(CharacterMessages, EventNpcsThatDoNotExistAreIgnored) {
  auto* npc = new TMapNpc;
  npc->PlaceAt(10, 10);
  // Slot 4 is the only one this test fills. The batch mixes messages for it with others for empty
  // slots and for numbers far too high, and the valid ones must work regardless.
  MapNpcs[4] = npc;
  const int lines = MemoLines();
  Deliver({TBodyBuilder(22, 2).U16(4).U16(200).U16(120), TBodyBuilder(22, 6).U16(4).U8(2),
           TBodyBuilder(22, 2).U16(5).U16(1).U16(1), TBodyBuilder(22, 3).U16(9).U16(1),
           TBodyBuilder(22, 5).U16(101).U16(1).U16(1), TBodyBuilder(22, 6).U16(65535).U8(1),
           TBodyBuilder(22, 1).U16(300).U8(1), TBodyBuilder(22, 4).U16(300)});
  EXPECT_EQ(npc->WaypointCount, 2) << "22/2 is a straight walk to the point";
  // Waypoints count from 1 here: with a count of 2, index 2 is the end of the walk.
  EXPECT_EQ(npc->Waypoints[2].X, 200);
  EXPECT_EQ(npc->Waypoints[2].Y, 120);
  EXPECT_EQ(npc->VanishState, 2);
  EXPECT_EQ(MemoLines(), lines + 2) << "one line for each number past the table";
  // 22/5 puts the NPC at the point at once, so its position is read without running any frames.
  Deliver(TBodyBuilder(22, 5).U16(4).U16(33).U16(44));
  EXPECT_EQ(npc->X, 33);
  EXPECT_EQ(npc->Y, 44);
  // The table does not own this NPC for the test, so it is deleted here and its slot cleared to
  // leave no dangling pointer.
  delete npc;
  MapNpcs[4] = nullptr;
}
}  // namespace
}  // namespace presence_test
