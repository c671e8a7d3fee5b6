// Follower transformations and follower data through the dispatcher: 15/16 turns a follower of
// any player into another NPC keeping its name and hit points (its mount figure too), 15/17
// turns a group back, 5/9 reloads a record, 15/18, 20/49, 23/66 and 23/24 set the local player's
// followers' values, and the saddle item's agility bonus rounds half to even.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "items/item_table.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/horse.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace follower_changes_test {
namespace {
// Builds message bodies by hand, passes them to the dispatcher with Receive and compares the
// follower objects afterwards. The fixture first writes and loads a small NPC file and an item
// table, since the messages carry ids that are looked up there. A follower's Id is the NPC it
// shows, while NpcNumber holds its own NPC during a transformation and 0 otherwise; most checks
// follow this pair together with the name and the hit points. The tables, the players and the
// message panel are globals, so they are set up and taken down around each test.
constexpr int32_t ChangesOwnId = 5300;
constexpr int32_t ChangesOtherId = 6400;
constexpr uint16_t ChangesGuan = 601, Tiger = 18029, Dragon = 18034, Phoenix = 18032, Crane = 18028;
constexpr uint16_t Helmet = 311, Saddle = 316, PlainSaddle = 317;

class FollowerChanges : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    std::vector<NpcEntry> npcs;
    for (uint16_t id : {ChangesGuan, Tiger, Dragon, Phoenix, Crane}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "N" + std::to_string(id);
      // Gives 701 for 601 and 129 for 18029. The tests give a follower 77 hit points, which no
      // record here has, so a kept value can be told from a loaded one.
      e.hp = 100 + id % 1000;
      e.look = uint16_t(1000 + id % 100);
      // The extra skill the record names: skill 4242.
      e.raw = {{85, 0x92}, {86, 0x10}};
      npcs.push_back(e);
    }
    // The file has to be in the folder before LoadFromFile below reads it.
    folder_.Write("Data\\Npc.Dat", NpcFile(npcs));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    FItem = new TFItem;
    // The two saddles differ in their use kind alone, 'Q' against 'P', so the bonus test can show
    // that 'Q' with link 25 gives the bonus.
    FItem->ReadRecords(table_rows::ItemFile()
                           .Add(table_rows::Item(Helmet).Kind(1))
                           .Add(table_rows::Item(Saddle).Kind(6).UseKind('Q').LinkId(25))
                           .Add(table_rows::Item(PlainSaddle).Kind(6).UseKind('P').LinkId(25))
                           .Bytes());
    Own(HumManage);
    Own(Px_MsgPanel);
    // Starts hidden, so that a visible panel later means that a message has opened it.
    Px_MsgPanel->Hide();
    Player->Id = ChangesOwnId;
  }
  void TearDown() override {
    // Needs HumManage, so it runs before the base class takes its objects down.
    HumManage->ClearPlayers();
    DispatcherTest::TearDown();
    delete FItem;
    FItem = nullptr;
    delete FNpc;
    FNpc = nullptr;
  }
  // The follower of the NPC in a slot, named by its owner.
  static TFollowNpc& Follow(TBasePlayer& owner, int32_t slot, uint16_t npc, const char* name) {
    EXPECT_TRUE(owner.AddFollower(slot, npc, false));
    TFollowNpc& f = *owner.Followers[size_t(slot)];
    f.SetName(name);
    f.Hp = 77;
    return f;
  }
  // Fills slot 1 directly instead of by an enter message, so the player count and the highest slot
  // are brought into line by hand.
  static TPlayers& Other() {
    TPlayers& p = *THumManage::MakePlayer(1);
    p.Id = ChangesOtherId;
    p.Present = true;
    HumManage->PlayerCount = 1;
    HumManage->UpdateHighestSlot();
    return p;
  }
  // The own NPC comes last in the body and is what NpcNumber holds after the change.
  static std::string Change(int32_t owner, uint8_t slot, uint16_t to, uint16_t own) {
    return TBodyBuilder(15, 16).I32(owner).U8(slot).U16(to).U16(own);
  }
  ProgramFolder folder_;
};

TEST_F(FollowerChanges, ATransformationKeepsNameAndHitPointsAndTheRiddenMountFollows) {
  TPlayers& other = Other();
  Receive(Change(ChangesOtherId, 2, Tiger, ChangesGuan));
  EXPECT_EQ(other.Followers[2]->Id, 0) << "an empty slot changes nothing";
  EXPECT_EQ(other.Followers[2]->NpcNumber, 0);

  // The reference is used across all the messages below, so a transformation has to reload the
  // follower in place; a new object in the slot would leave it dangling.
  TFollowNpc& guan = Follow(other, 2, ChangesGuan, "Brother");
  other.RideFollower(ChangesGuan, ChangesGuan);
  ASSERT_NE(other.Horse, nullptr);
  Receive(Change(ChangesOtherId, 2, Tiger, ChangesGuan));
  EXPECT_EQ(guan.Id, Tiger) << "shows the new NPC";
  // The record of 18029 has look 1029, of which LookNo holds 29.
  EXPECT_EQ(guan.LookNo, Tiger % 100);
  EXPECT_EQ(guan.NpcNumber, ChangesGuan);
  EXPECT_EQ(guan.Name, "Brother");
  EXPECT_EQ(guan.Hp, 77);
  // The mount shows the new NPC in NpcId and holds the own one in SpeedNpcId, which turning back
  // sets to 0.
  EXPECT_EQ(other.Horse->NpcId, Tiger);
  EXPECT_EQ(other.Horse->SpeedNpcId, ChangesGuan);

  // Here the kind comes first and the owner after it. The 2 is the kind of the transformation and
  // not the slot, though the follower happens to stand in slot 2.
  Receive(TBodyBuilder(15, 17).U8(2).I32(ChangesOtherId));
  EXPECT_EQ(guan.Id, ChangesGuan) << "back to its own NPC";
  EXPECT_EQ(guan.NpcNumber, 0);
  EXPECT_EQ(guan.Name, "Brother");
  // Unlike 15/16, turning back takes the hit points of the record, 100 + 601 = 701, and drops the
  // 77.
  EXPECT_EQ(guan.Hp, 100 + ChangesGuan % 1000) << "its own record's hit points";
  EXPECT_EQ(other.Horse->NpcId, ChangesGuan);
  EXPECT_EQ(other.Horse->SpeedNpcId, 0u);

  // Slot 5 lies beyond the four followers and 7777 is no player's id.
  for (const std::string& ignored :
       {Change(ChangesOtherId, 5, Tiger, ChangesGuan), Change(7777, 2, Tiger, ChangesGuan)}) {
    Receive(ignored);
    EXPECT_EQ(guan.Id, ChangesGuan);
  }
  // The local player by its own id.
  TFollowNpc& own = Follow(*Player, 4, Crane, "Spare");
  Receive(Change(ChangesOwnId, 4, Dragon, Crane));
  EXPECT_EQ(own.Id, Dragon);
  EXPECT_EQ(own.Name, "Spare");
}

TEST_F(FollowerChanges, TheEndOfAGroupTurnsBackOnlyItsTransformedFollowers) {
  struct Row {
    uint16_t id;
    uint16_t number;  // the stored own NPC
    uint16_t after;
  };
  // Kind 2 covers Tiger and Dragon. Phoenix has an own NPC stored but belongs to another kind, and
  // Crane has none to go back to.
  const Row rows[] = {{Tiger, ChangesGuan, ChangesGuan},
                      {Dragon, ChangesGuan, ChangesGuan},
                      {Phoenix, ChangesGuan, Phoenix},
                      {Crane, 0, Crane}};
  for (size_t k = 0; k < 4; ++k) {
    TFollowNpc& f = *Player->Followers[k + 1];
    f.LoadNpcRecord(rows[k].id, false);
    f.NpcNumber = rows[k].number;
  }
  Receive(TBodyBuilder(15, 17).U8(6).I32(ChangesOwnId));
  EXPECT_EQ(Player->Followers[1]->Id, Tiger) << "kinds are 1..5";
  Receive(TBodyBuilder(15, 17).U8(2).I32(ChangesOwnId));
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(rows[k].id);
    EXPECT_EQ(Player->Followers[k + 1]->Id, rows[k].after);
    // A follower turned back has its stored number cleared, while the others keep theirs: 0 for
    // Tiger, still 601 for Phoenix.
    EXPECT_EQ(Player->Followers[k + 1]->NpcNumber,
              rows[k].after == rows[k].id ? rows[k].number : 0);
  }
}

TEST_F(FollowerChanges, AReloadKeepsTheNameAndLeavesTheTransformationAlone) {
  TFollowNpc& guan = Follow(*Player, 1, ChangesGuan, "Brother");
  // Set to a value of its own, so that a reload that cleared or rewrote the number would show.
  guan.NpcNumber = Crane;
  Receive(TBodyBuilder(5, 9).I32(ChangesOwnId).U8(1).U16(Tiger));
  EXPECT_EQ(guan.Id, Tiger);
  EXPECT_EQ(guan.Name, "Brother");
  // The record of Tiger has 129 hit points, so 77 proves that 5/9 carries the old value over.
  EXPECT_EQ(guan.Hp, 77);
  EXPECT_EQ(guan.NpcNumber, Crane);
}

TEST_F(FollowerChanges, TheLocalFollowersValuesTakeSlotsOneToFour) {
  TFollowNpc& guan = Follow(*Player, 2, ChangesGuan, "Brother");
  Receive(TBodyBuilder(15, 18).U8(2).U8(1).U8(20));
  EXPECT_EQ(guan.InsightOn, 1);
  EXPECT_EQ(guan.InsightUses, 20);
  Receive(TBodyBuilder(23, 66).U8(2).U8(9));
  EXPECT_EQ(guan.SkillLevels[3], 9);
  // Slots 5 and 0 are out of range and slot 3 is empty; for all three the panel stays closed.
  for (const std::string& ignored : {Sub(20, 49, 5), Sub(20, 49, 0), Sub(20, 49, 3)}) {
    Receive(ignored);
    EXPECT_FALSE(Px_MsgPanel->Visible);
  }
  Receive(Sub(20, 49, 2));
  EXPECT_EQ(guan.ExtraSkill, 1);
  ASSERT_TRUE(Px_MsgPanel->Visible);
  // The skill table's names are not read yet: the name of skill 4242 is empty.
  EXPECT_EQ(ShownText(*Px_MsgPanel), "Brother" + cp874("ได้เรียนทักษะพิเศษแล้ว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);

  // The helmet is of kind 1 and goes to Equipment[1]; the third of the four single bytes becomes
  // C.
  Receive(TBodyBuilder(23, 24).U8(2).U16(Helmet).U8(1).U8(2).U8(3).U8(4).U32(0));
  EXPECT_EQ(guan.Equipment[1].ItemId, Helmet);
  EXPECT_EQ(guan.Equipment[1].C, 3);
  Player->ClearFollowerEquip(2, 1);
  EXPECT_EQ(guan.Equipment[1].ItemId, 0);
  Player->ClearFollowerEquip(9, 1);  // no such slot
}

TEST_F(FollowerChanges, TheSaddleBonusIsItsPercentageOfTheMountsAgilityHalvesToEven) {
  TFollowNpc& mount = Follow(*Player, 3, ChangesGuan, "Horse");
  struct Row {
    uint16_t saddle;
    uint16_t agility;
    bool riding;
    int32_t bonus;
  };
  // A quarter of 50 is 12.5 and gives 12, a quarter of 54 is 13.5 and gives 14. Rounding half up
  // would give 13 for the first, cutting off 13 for the second.
  const Row rows[] = {{Saddle, 50, true, 12},     {Saddle, 54, true, 14}, {Saddle, 52, true, 13},
                      {PlainSaddle, 50, true, 0}, {Saddle, 50, false, 0}, {0, 50, true, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.saddle << " " << r.agility << " " << r.riding);
    // Item, agility and riding state are all written for each row, so nothing carries over from
    // the row before.
    mount.Equipment[6].ItemId = r.saddle;
    mount.Attributes[4] = r.agility;
    mount.Ridden = r.riding ? 1 : 0;
    EXPECT_EQ(TPlayer::FollowerItemBonus(*Player), r.bonus);
  }
  mount.Ridden = 1;
  mount.Equipment[6].ItemId = Saddle;
  EXPECT_EQ(TPlayer::FollowerItemBonus(mount), 0) << "only the local player has the bonus";
}
}  // namespace
}  // namespace follower_changes_test
