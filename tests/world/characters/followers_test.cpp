// Followers over the scripted server's socket: the follower messages of
// codes 15, 19 and 69 reach their owners through the dispatcher, the
// followers walk behind their owner by their order, and a mount follower is
// ridden and left again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fight/calculator.h"
#include "hud/skill_form.h"
#include "items/scene_set_table.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "tests/kit/message_text.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/presence_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/fnpc_team_menu.h"
#include "ui/riding_menu.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/follow_npc.h"
#include "world/characters/horse.h"
#include "world/characters/hum_manage.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/npc_table.h"

namespace presence_test {
namespace {
// Lets the scripted server send message bodies and then reads the followers, mounts and panels of
// the local player and of one other player on the map. Followers loads the NPC table and the
// managers; RideQuestion adds what a click on a mount needs, and DrawnFollowers a software frame
// buffer, on which RideFigure and JoinLight build. A follower's slot says which object it is, its
// Order which place it has in the line behind its owner, and the two often differ. Movement needs
// a test to advance clock_ and call MoveAllHumans, so walks are exact to the frame.
constexpr uint16_t Guan = 501, Zhang = 502, Liu = 503, Zhao = 504, Hare = 509;
// OtherId enters the map in SetUp. AbsentId never does, so messages for it must be passed over.
constexpr int32_t OtherId = 6100, AbsentId = 6200;

class Followers : public PresenceTest {
 protected:
  void SetUp() override {
    PresenceTest::SetUp();
    std::vector<NpcEntry> npcs;
    // Hare is the one NPC of kind 9, a mount; the others are of kind 5 and cannot be ridden.
    for (const auto& [id, name, kind, look] :
         {std::tuple{Guan, "Guan", 5, 1001}, std::tuple{Zhang, "Zhang", 5, 1002},
          std::tuple{Liu, "Liu", 5, 1003}, std::tuple{Zhao, "Zhao", 5, 1003},
          std::tuple{Hare, "RedHare", 9, 1010}}) {
      NpcEntry e;
      e.npcId = id;
      e.name = name;
      e.kind = uint8_t(kind);
      e.look = uint16_t(look);
      e.hp = 300;
      // These six values are stored in another order in the follower: entries 1 to 4 take 13 to
      // 16, entries 5 and 6 take 11 and 12, and entry 0 stays 0.
      e.stats = {11, 12, 13, 14, 15, 16};
      e.element = 3;
      // Skill 2 only, and value 77 into the value table's entry 2.
      e.raw = {{62, 2}, {63, 77}, {68, 1}};
      npcs.push_back(e);
    }
    folder_.Write("Data\\Npc.Dat", NpcFile(npcs));
    // Own comes first, as LoadFromFile is called on the object it makes.
    Own(FNpc);
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    Own(FNpcManage);
    Own(Calculator);
    Own(TeamManage);
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Player->PlaceAt(400, 300);
    // With the whole trail on the player's place, new followers have nowhere to walk until the
    // player moves or a test sets a trail point.
    Player->Trail.fill({400, 300});
    Deliver(OtherEnterMessage(Entering(OtherId)));
  }
  static std::string Add(int32_t owner, uint8_t slot, uint32_t npc, uint8_t order) {
    return TBodyBuilder(15, 1).I32(owner).U8(slot).U32(npc).U8(order);
  }
  static std::string Remove(int32_t owner, uint8_t slot) {
    return TBodyBuilder(15, 2).I32(owner).U8(slot);
  }
  // A follower record of 15/4 and 15/7.
  static void Record(TBodyBuilder& b, uint8_t slot, uint32_t npc, uint32_t ride, uint8_t ridden,
                     uint8_t order, const std::string& name) {
    b.U8(slot).U32(npc).U32(ride).U8(ridden).U8(order).LText(name);
  }
  // Looks the follower up at each call, because a removal puts a fresh object into the slot and a
  // reference taken before it would dangle.
  static TFollowNpc& OwnFollower(size_t slot) { return *Player->Followers[slot]; }
  // Orders of the slots 1..4, 0 for an absent follower.
  static std::vector<int> Orders(const TBasePlayer& p) {
    // A result of {2, 0, 1, 0} means that slot 3 walks first, slot 1 second, and slots 2 and 4 are
    // empty.
    std::vector<int> out;
    for (size_t s = 1; s <= 4; ++s)
      out.push_back(p.Followers[s]->Present ? p.Followers[s]->Order : 0);
    return out;
  }
  static std::string ChatLines() {
    std::string all;
    for (const auto& m : TalkMsgForm->List->Messages) all += m.Text + "|";
    return all;
  }

  ProgramFolder folder_;
};

TEST_F(Followers, AddingPutsTheNpcIntoTheOwnersSlotAndAnAbsentOwnerIsPassedOver) {
  Deliver({Add(OwnId, 3, Guan, 1), Add(OwnId, 1, Zhang, 2), Add(OtherId, 2, Liu, 1),
           Add(AbsentId, 1, Guan, 1), Add(OwnId, 4, Guan, 3), Add(OwnId, 5, Liu, 3),
           Add(OwnId, 4, 999, 3)});
  // Of the own player's five messages the first two succeed; the refused ones must not change the
  // count or the orders.
  EXPECT_EQ(Player->FollowerCount, 2) << "Guan twice, slot 5 and an unknown NPC are refused";
  EXPECT_EQ(Orders(*Player), (std::vector<int>{2, 0, 1, 0}));
  TFollowNpc& guan = OwnFollower(3);
  EXPECT_EQ(guan.Id, Guan);
  EXPECT_EQ(guan.Name, "Guan");
  EXPECT_EQ(guan.Element, 3);
  EXPECT_EQ(guan.Level, 1);
  EXPECT_EQ(guan.Experience, 1u);
  EXPECT_EQ(guan.Attributes, (std::array<uint16_t, 7>{0, 13, 14, 15, 16, 11, 12}));
  EXPECT_EQ(guan.Stat50[2], 77);
  EXPECT_EQ(guan.SkillFlags, (std::array<uint8_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(guan.Hp, guan.MaxHp);
  // The picking id of an own follower is 900 plus its slot, which is also how a click finds it
  // again. Another player's follower has -1 instead.
  EXPECT_EQ(guan.PickId, 903);
  // The refused messages came after Zhang's, so the panel also shows that a refusal announces
  // nothing.
  EXPECT_EQ(ShownText(*Px_MsgPanel), "Zhang" + cp874("เข้าร่วมกลุ่มของท่าน"))
      << "the last added is told";
  TPlayers& other = *PlayerOf(OtherId);
  EXPECT_EQ(other.FollowerCount, 1);
  EXPECT_EQ(other.Followers[2]->Id, Liu);
  EXPECT_EQ(other.Followers[2]->PickId, -1);
  EXPECT_EQ(other.Followers[2]->Experience, 0u) << "only the local player's are set up";
}

TEST_F(Followers, RemovingClosesTheLineAndTellsOfABetrayalOnlyInAFight) {
  Deliver({Add(OwnId, 1, Guan, 1), Add(OwnId, 2, Zhang, 2), Add(OwnId, 3, Liu, 3)});
  // Names slot 2 as the child's, so that the removal below has a child slot to clear.
  Deliver(TBodyBuilder(69, 9).U8(2).U16(93).Text(std::string(93, '\0')));
  ASSERT_EQ(Player->ChildKind, 2);
  Px_SkillForm = new TPx_SkillForm;
  // The skill window holds a bare pointer to the follower. The removal frees that object, so the
  // window has to be turned to the player in the same step.
  Px_SkillForm->ShownCharacter = &OwnFollower(2);
  Deliver(Remove(OwnId, 2));
  EXPECT_EQ(Px_SkillForm->ShownCharacter, Player) << "the window moves on from the freed follower";
  delete Px_SkillForm;
  Px_SkillForm = nullptr;
  // Liu stays in slot 3 but moves up from place 3 to place 2, as the line has to be without gaps.
  EXPECT_EQ(Orders(*Player), (std::vector<int>{1, 0, 2, 0}));
  EXPECT_EQ(Player->FollowerCount, 2);
  EXPECT_EQ(Player->ChildKind, 0);
  EXPECT_EQ(OwnFollower(2).PickId, 902) << "a fresh follower object keeps the slot's picking id";
  EXPECT_EQ(OwnFollower(2).Name, "");
  EXPECT_EQ(ShownText(*Px_MsgPanel), "Zhang" + cp874("ออกจากท่านของกลุ่ม"));
  EXPECT_EQ(ChatLines(), "") << "outside a fight there is no chat line";

  Player->FightState = 1;
  // Slot 3 holds Liu and slot 4 is empty, so one of these two messages takes the count from 2 to
  // 1.
  Deliver({Remove(OwnId, 3), Remove(OwnId, 4)});
  EXPECT_NE(ChatLines().find("Liu" + cp874("ทรยศหนีไปแล้ว")), std::string::npos);
  EXPECT_EQ(Player->FollowerCount, 1) << "an empty slot removes nothing";
  Player->FightState = 0;
}

TEST_F(Followers, ListsApplyTheRecordsOfOwnersOnTheMapAndSkipTheOthersWhole) {
  TBodyBuilder list(15, 4);
  // The absent owner's two records must still be read to their ends, names of any length included;
  // otherwise the next owner's id would be read from the wrong place.
  list.I32(AbsentId).U8(2);
  Record(list, 1, Guan, 0, 0, 1, "Lost one");
  Record(list, 2, Zhang, 0, 0, 2, "");
  list.I32(OtherId).U8(2);
  // The 7 is the ride value, the 1 after it says that the follower is ridden. Both reach the
  // owner's horse, so a list alone can put a player on its mount.
  Record(list, 3, Hare, 7, 1, 1, "");
  Record(list, 1, Liu, 0, 0, 2, "A very long follower name");
  Deliver(list);
  TPlayers& other = *PlayerOf(OtherId);
  EXPECT_EQ(Orders(other), (std::vector<int>{2, 0, 1, 0}));
  // Names are cut to 17 bytes, here to "A very long follo".
  EXPECT_EQ(other.Followers[1]->Name, std::string("A very long follower name").substr(0, 17));
  EXPECT_EQ(other.Followers[3]->Name, "RedHare") << "an empty name keeps the record's";
  EXPECT_EQ(other.RidingMount, 1);
  EXPECT_EQ(other.Followers[3]->Ridden, 1);
  ASSERT_TRUE(other.Horse);
  EXPECT_EQ(other.Horse->FollowerSlot, 3);
  EXPECT_EQ(other.Horse->SpeedNpcId, 7u);

  TBodyBuilder own(15, 7);
  // Unlike 15/4, this body has no count after the owner.
  own.I32(OwnId);
  Record(own, 4, Zhang, 0, 0, 1, "Yide");
  Deliver(own);
  EXPECT_EQ(OwnFollower(4).Id, Zhang);
  EXPECT_EQ(OwnFollower(4).Name, "Yide");
  EXPECT_EQ(Player->FollowerCount, 1);
  EXPECT_EQ(ShownText(*Px_MsgPanel), "") << "a listed follower is not announced";
}

TEST_F(Followers, RidingAndDismountingByTheServersWord) {
  Deliver({Add(OwnId, 2, Hare, 1), Add(OwnId, 1, Guan, 2)});
  // Gives 1501, which no follower has. The message names the mount by its NPC and not by its slot.
  Deliver(TBodyBuilder(15, 5).I32(OwnId).U32(Guan + 1000).U32(0));
  EXPECT_EQ(Player->RidingMount, 0) << "an id of no follower rides nothing";
  Deliver(TBodyBuilder(15, 5).I32(OwnId).U32(Hare).U32(Hare));
  EXPECT_EQ(Player->RidingMount, 1);
  EXPECT_EQ(Player->Action, ActRide);
  EXPECT_EQ(OwnFollower(2).Ridden, 1);
  // A ridden follower knows its rider's id, while the player holds the mount figure; both sides
  // have to be set and cleared together.
  EXPECT_EQ(OwnFollower(2).MountedBy, OwnId);
  ASSERT_TRUE(Player->Horse);
  // The figure is the look of the mount's NPC record.
  EXPECT_EQ(Player->Horse->Figure, 1010u);
  Deliver(TBodyBuilder(15, 6).I32(OwnId));
  EXPECT_EQ(Player->RidingMount, 0);
  EXPECT_EQ(OwnFollower(2).Ridden, 0);
  EXPECT_FALSE(Player->Horse);
  EXPECT_EQ(Player->Action, ActWalk);

  // Removing a ridden follower gets the player off it first.
  Deliver(TBodyBuilder(15, 5).I32(OwnId).U32(Hare).U32(0));
  // The mount's figure goes with the follower, so the player must be off it before the slot is
  // emptied.
  Deliver(Remove(OwnId, 2));
  EXPECT_EQ(Player->RidingMount, 0);
  EXPECT_FALSE(Player->Horse);
  // Guan was second in the line and moves up.
  EXPECT_EQ(OwnFollower(1).Order, 1);
}

TEST_F(Followers, TheDetailRecordFillsTheLocalPlayersFollower) {
  TBodyBuilder b(15, 8);
  b.U8(2).U16(Liu).U32(125000).U8(7);
  // The eight words are 101 to 108 and Stats counts from 0, so Stats[7] is 108.
  for (uint16_t s = 1; s <= 8; ++s) b.U16(uint16_t(100 + s));
  b.U8(4).U8(5).U8(1).U16(606).LText("Xuande").U8(8).U8(9).U8(10);
  b.U16(Helmet).U8(1).U8(2).U8(3).U8(4).U32(900);
  // An empty place takes 2 + 4 + 4 = 10 bytes, as many as the helmet's 2 + 4 * 1 + 4. The six
  // places of the record fill Equipment from entry 1 on.
  for (int k = 0; k < 5; ++k) b.U16(0).U32(0).U32(0);
  b.U8(11).Bool(true).U32(0x12345);
  // The body ends after this NPC, so the second record is also a short one.
  b.U8(9).U16(Guan);  // a record of a slot out of range is read and dropped
  Deliver(b);
  TFollowNpc& f = OwnFollower(2);
  EXPECT_TRUE(f.Present);
  EXPECT_EQ(f.Id, Liu);
  EXPECT_EQ(f.Name, "Xuande");
  EXPECT_EQ(f.Experience, 125000u);
  EXPECT_EQ(f.Order, 1);
  EXPECT_EQ(f.Detail.Stats[7], 108);
  EXPECT_EQ(f.Detail.Word, 606);
  EXPECT_EQ(f.Detail.BytesB[2], 10);
  EXPECT_EQ(f.Equipment[1].ItemId, Helmet);
  EXPECT_EQ(f.Equipment[1].C, 3);
  EXPECT_EQ(f.Equipment[1].Points, 900u);
  EXPECT_EQ(f.Detail.ByteC, 11);
  EXPECT_TRUE(f.Detail.Flag);
  EXPECT_EQ(f.Detail.Value, 0x2345) << "kept in 16 bits";
  EXPECT_EQ(Player->FollowerCount, 1);
}

TEST_F(Followers, RenamesConditionsModesAndTheFightingGeneral) {
  Deliver({Add(OwnId, 1, Guan, 1), Add(OwnId, 3, Zhang, 2)});
  Deliver(TBodyBuilder(15, 9).I32(OwnId).U8(3).Text("Yide of Yan, the brave"));
  // Leaves "Yide of Yan, the " with its closing blank, 17 bytes.
  EXPECT_EQ(OwnFollower(3).Name, std::string("Yide of Yan, the brave").substr(0, 17));

  // Seven bytes after the code byte: the sub-code and two triples.
  Deliver(TBodyBuilder(15, 20).U8(1).U8(2).U8(3).U8(3).U8(4).U8(5));
  // A triple is slot, A and B, and the values are A * 50 and B * 10: from 1, 2, 3 the follower in
  // slot 1 gets 100 and 30.
  EXPECT_EQ(OwnFollower(1).ConditionValueA, 100);
  EXPECT_EQ(OwnFollower(1).ConditionValueB, 30);
  EXPECT_EQ(OwnFollower(3).ConditionA, 4);
  EXPECT_EQ(OwnFollower(3).ConditionValueB, 50);
  // The triple for slot 1 is whole and applied. The one for slot 3 breaks off after A, so slot 3
  // keeps the 4 it had.
  Deliver(TBodyBuilder(15, 20).U8(1).U8(9).U8(9).U8(3).U8(9));
  EXPECT_EQ(OwnFollower(1).ConditionA, 9);
  EXPECT_EQ(OwnFollower(3).ConditionA, 4) << "an unfinished triple is not applied";
  // Carries one triple with the same factors: 6 * 50 = 300 and 7 * 10 = 70.
  Deliver(TBodyBuilder(15, 21).U8(3).U8(6).U8(7));
  EXPECT_EQ(OwnFollower(3).ConditionValueA, 300);
  EXPECT_EQ(OwnFollower(3).ConditionValueB, 70);

  // Followers are named by NPC here, and the slot is looked up: Zhang stands in slot 3.
  Deliver(TBodyBuilder(19, 1).I32(Zhang));
  EXPECT_EQ(Player->SelectedFollowerSlot, 3);
  EXPECT_EQ(Player->SelectedFollowerId, Zhang);
  Deliver(TBodyBuilder(19, 4).I32(Guan));
  EXPECT_EQ(Player->FightFollowerId, Guan);
  EXPECT_EQ(Player->FightFollowerSlot, 1);
  // Liu is not a follower. The id is taken over all the same, so afterwards id and slot do not
  // belong together.
  Deliver(TBodyBuilder(19, 4).I32(Liu));
  EXPECT_EQ(Player->FightFollowerId, Liu);
  EXPECT_EQ(Player->FightFollowerSlot, 1) << "no follower of the id keeps the slot";

  // The pairs are slot and flag. Slots 2 and 4 are marked, slot 5 stops the reading, and the pair
  // for slot 1 behind it has no effect.
  Deliver(TBodyBuilder(19, 6).U8(2).U8(1).U8(4).U8(1).U8(5).U8(1).U8(1).U8(1));
  EXPECT_EQ(Player->GeneralDiedInCityWar, (std::array<uint8_t, 5>{0, 0, 1, 0, 1}))
      << "slot 5 ends the list";
}

TEST_F(Followers, TheDetailOfMessage69IsKeptOnlyWithItsSize) {
  std::string own(93, '\x21'), follower(93, '\x22');
  // The first byte decides where a record goes: with 4 it is the follower's, with the 0x21 of the
  // other one the player's.
  follower[0] = 4;
  // The text has all 93 bytes, but the size in front of it says 92, and that is what refuses the
  // record.
  Deliver(TBodyBuilder(69, 9).U8(3).U16(92).Text(own));
  EXPECT_EQ(Player->ChildKind, 0);
  EXPECT_EQ(Player->OwnDetail[5], 0);
  Deliver(TBodyBuilder(69, 9).U8(3).U16(93).Text(own));
  EXPECT_EQ(Player->ChildKind, 3);
  EXPECT_EQ(Player->OwnDetail[92], 0x21);
  Deliver(TBodyBuilder(69, 9).U8(2).U16(93).Text(follower));
  // The child's slot is taken from the message for both sorts of record.
  EXPECT_EQ(Player->ChildKind, 2);
  EXPECT_EQ(Player->FollowerDetail[92], 0x22);
  EXPECT_EQ(Player->OwnDetail[0], 0x21) << "the follower's record leaves the player's";
}

// The slot 69/9 names is the child's: the player's own record fills the child's values, a
// record that begins with 4 gives the follower of that slot its own nine skills, a cut record
// reads its missing bytes as 0, and the child's leaving clears the slot.
TEST_F(Followers, TheDetailOfMessage69NamesTheChildAndFillsItsRecord) {
  Deliver({Add(OwnId, 1, Guan, 1), Add(OwnId, 2, Zhang, 2)});
  std::string own(93, '\0');
  own[0] = 1;
  // Entries have three bytes from offset 7 on: the skill with its low byte first, then the level.
  own[7] = char(0x11);  // entry 1: skill 0x2711 (10001), level 3
  own[8] = char(0x27);
  own[9] = 3;
  own[42] = 5;           // growth 5
  // Low byte first, 0x0190 is 400.
  own[72] = char(0x90);  // age 400
  own[73] = 1;
  Deliver(TBodyBuilder(69, 9).U8(2).U16(93).Text(own));
  EXPECT_EQ(Player->ChildKind, 2);
  // The state is the record's first byte.
  EXPECT_EQ(Player->ChildState, 1);
  EXPECT_EQ(Player->ChildSkills[1].Id, 10001);
  EXPECT_EQ(Player->ChildSkills[1].Level, 3);
  EXPECT_EQ(Player->ChildGrowth, 5);
  EXPECT_EQ(Player->ChildAge, 400);
  EXPECT_EQ(OwnFollower(2).SkillSource, 0) << "the player's own record leaves the follower";

  std::string follower(93, '\0');
  follower[0] = 4;
  // The nine entries fill offsets 7 to 33. Entry 9 has k = 8: skill 0x2709 at 31 and 32, level 8
  // at 33.
  for (size_t k = 0; k < 9; ++k) {
    follower[7 + 3 * k] = char(k + 1);  // skill 0x2700 + k + 1
    follower[8 + 3 * k] = char(0x27);
    follower[9 + 3 * k] = char(k);
  }
  Deliver(TBodyBuilder(69, 9).U8(2).U16(93).Text(follower));
  const TFollowNpc& child = OwnFollower(2);
  EXPECT_EQ(child.SkillSource, 4);
  for (size_t k = 1; k <= 9; ++k) {
    EXPECT_EQ(child.OwnSkills[k].Id, 0x2700 + k) << k;
    EXPECT_EQ(child.OwnSkills[k].Level, k - 1) << k;
  }
  EXPECT_EQ(Player->ChildGrowth, 5) << "the follower's record leaves the child's values";

  // Cut after the skill of entry 1: the rest reads as 0.
  Deliver(TBodyBuilder(69, 9).U8(1).U16(93).Text(follower.substr(0, 10)));
  EXPECT_EQ(Player->ChildKind, 1);
  // The size field still says 93, so the record of ten bytes is accepted; offsets 7 to 9 hold
  // entry 1 whole, and entry 2 has nothing.
  EXPECT_EQ(OwnFollower(1).SkillSource, 4);
  EXPECT_EQ(OwnFollower(1).OwnSkills[1].Id, 0x2701);
  EXPECT_EQ(OwnFollower(1).OwnSkills[2].Id, 0);
  // Nothing after the slot (the size reads as 0), or another size: nothing changes.
  Deliver(TBodyBuilder(69, 9).U8(2));
  // One byte too many in both the size and the text.
  Deliver(TBodyBuilder(69, 9).U8(2).U16(94).Text(follower + '\0'));
  EXPECT_EQ(Player->ChildKind, 1);
  // A slot beyond the four keeps no follower's skills, and nothing is read outside the record.
  Deliver(TBodyBuilder(69, 9).U8(9).U16(93).Text(follower));
  EXPECT_EQ(Player->ChildKind, 9);
  // ChildKind takes the 9 as it came, so code that needs a follower has to ask ChildFollowerSlot,
  // which gives 0 for a slot out of range.
  EXPECT_EQ(Player->ChildFollowerSlot(), 0);
  // Names slot 1 again, since with ChildKind at 9 the removal below would not concern the child.
  Deliver(TBodyBuilder(69, 9).U8(1).U16(93).Text(follower));
  Deliver(Remove(OwnId, 1));
  EXPECT_EQ(Player->ChildKind, 0) << "the child's leaving clears its slot";
}

TEST_F(Followers, FollowersTakeTheirTrailPlacesByOrderAndCloseUpWhenOneLeaves) {
  // The slots run against the order on purpose: slot 4 walks first, slot 2 second, slot 1 last.
  Deliver({Add(OwnId, 4, Guan, 1), Add(OwnId, 2, Zhang, 2), Add(OwnId, 1, Liu, 3)});
  Player->WalkStraightTo({700, 300});
  // Two seconds of walking, enough to spread the trail so that the places compared below differ.
  for (int frame = 0; frame < 40; ++frame) {
    clock_->Advance(50);
    MoveAllHumans();
  }
  ASSERT_GT(Player->X, 600);
  const auto target = [](size_t slot) {
    return std::pair{OwnFollower(slot).Waypoints[2].X, OwnFollower(slot).Waypoints[2].Y};
  };
  const auto trail = [](size_t k) { return std::pair{Player->Trail[k].X, Player->Trail[k].Y}; };
  // A walking follower heads for the trail point of its order and not of its slot: slot 4 goes to
  // point 1.
  EXPECT_EQ(target(4), trail(1));
  EXPECT_EQ(target(2), trail(2));
  EXPECT_EQ(target(1), trail(3));
  // The player walks to the right, so a smaller X is further behind.
  EXPECT_LT(OwnFollower(1).X, OwnFollower(2).X) << "the last in the line walks furthest behind";
  EXPECT_LT(OwnFollower(2).X, OwnFollower(4).X);
  EXPECT_GT(OwnFollower(1).X, 450) << "they walked";

  Deliver(Remove(OwnId, 2));
  EXPECT_EQ(Orders(*Player), (std::vector<int>{2, 0, 0, 1}));
  Player->WalkStraightTo({900, 300});
  // Three frames are enough for new targets to be set; nobody has to arrive.
  for (int frame = 0; frame < 3; ++frame) {
    clock_->Advance(50);
    MoveAllHumans();
  }
  EXPECT_EQ(target(4), trail(1)) << "the first keeps its place";
  EXPECT_EQ(target(1), trail(2));
  // Two followers are left, so no slot has the third place, and 0 says so.
  EXPECT_EQ(Player->FollowerSlotOfOrder(3), 0);

  // On water the followers stand on the player.
  Player->Ground = 2;
  // Called directly, without a frame, to see the places it sets by itself.
  Player->FollowTrail();
  EXPECT_EQ(OwnFollower(1).X, Player->X);
  EXPECT_EQ(OwnFollower(4).Y, Player->Y);
}

TEST_F(Followers, AJumpScattersTheFollowersAroundTheNewPlace) {
  Deliver(Add(OwnId, 1, Guan, 1));
  Deliver(TBodyBuilder(7).I32(OwnId).U16(OwnMap).U16(1000).U16(800));
  EXPECT_EQ(Player->X, 1000);
  // The loop takes in entry 0 and the empty slots too, because a jump places them all, each within
  // 0 to 29 pixels on both axes.
  for (size_t k = 0; k <= 4; ++k) {
    EXPECT_GE(Player->Trail[k].X, 1000);
    EXPECT_LT(Player->Trail[k].X, 1030);
    EXPECT_GE(Player->Trail[k].Y, 800);
    EXPECT_LT(Player->Trail[k].Y, 830);
    EXPECT_EQ(Player->Followers[k]->X, Player->Trail[k].X);
    // The target is moved along with the place; with the old target the followers would set off
    // for where they came from.
    EXPECT_EQ(Player->Followers[k]->TargetY, Player->Trail[k].Y);
  }
  EXPECT_EQ(Player->Action, ActStand);
}

// A player whose walk ends far off the screen stands on its goal each
// frame, its followers scattered around it; they are placed anew only when
// something moved them: a follower joining, or another far walk.
TEST_F(Followers, AFarPlayersFollowersLandAroundItsGoalAndStayUntilSomethingMovesThem) {
  Deliver({Add(OtherId, 1, Guan, 1), Add(OtherId, 3, Zhang, 2)});
  TPlayers& other = *PlayerOf(OtherId);
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      clock_->Advance(30);
      MoveAllHumans();
    }
  };
  // The followers present, each on its trail place within 30 pixels of the goal.
  const auto expectAround = [&](int32_t x, int32_t y, const std::vector<size_t>& slots) {
    EXPECT_EQ(other.X, x);
    EXPECT_EQ(other.Y, y);
    EXPECT_EQ(other.Action, ActStand);
    for (const size_t slot : slots) {
      const TFollowNpc& f = *other.Followers[slot];
      ASSERT_TRUE(f.Present) << slot;
      EXPECT_GE(f.X, x) << slot;
      EXPECT_LT(f.X, x + 30) << slot;
      EXPECT_GE(f.Y, y) << slot;
      EXPECT_LT(f.Y, y + 30) << slot;
      // Scattered followers take the trail point of their slot, not of their order: slot 3 is
      // second in the line but stands on point 3.
      EXPECT_EQ(f.X, other.Trail[slot].X) << slot;
      EXPECT_EQ(f.Y, other.Trail[slot].Y) << slot;
      EXPECT_EQ(f.TargetX, f.X) << slot;
      EXPECT_EQ(f.TargetY, f.Y) << slot;
    }
  };
  // Takes all four slots, so that a move of an empty one would show as well.
  const auto places = [&] {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (size_t slot = 1; slot <= 4; ++slot)
      out.emplace_back(other.Followers[slot]->X, other.Followers[slot]->Y);
    return out;
  };
  Deliver(WalkMessage(OtherId, 2, 1800, 1300));
  // One frame is enough, because a goal this far off the screen is reached without walking.
  frames(1);
  expectAround(1800, 1300, {1, 3});
  const auto landed = places();
  frames(5);
  expectAround(1800, 1300, {1, 3});
  EXPECT_EQ(places(), landed) << "standing still, they are not scattered again";

  // A follower joining stands at its owner, off its trail place: all land again.
  Deliver(Add(OtherId, 2, Liu, 3));
  frames(1);
  expectAround(1800, 1300, {1, 2, 3});

  // Another far walk: they land around the new goal, and stay.
  Deliver(WalkMessage(OtherId, 2, 1900, 200));
  frames(1);
  expectAround(1900, 200, {1, 2, 3});
  const auto relanded = places();
  frames(3);
  EXPECT_EQ(places(), relanded);

  // Back in view the player walks again, and its followers with it.
  Deliver(WalkMessage(OtherId, 2, 500, 300));
  // Twelve seconds at 30 ms a frame, time enough to walk in from (1900, 200).
  frames(400);
  EXPECT_EQ(other.X, 500);
  for (const size_t slot : {1, 2, 3}) {
    // A wide margin, as the followers stop behind the player along its trail and not on its goal.
    EXPECT_LT(std::abs(other.Followers[slot]->X - 500), 200) << slot;
    EXPECT_LT(std::abs(other.Followers[slot]->Y - 300), 200) << slot;
  }
}

TEST_F(Followers, AClickedEventNpcIsOfferedToJoinUnlessItFollowsOrFourDo) {
  Hx_FNpcTeamMenu = new THx_FNpcTeamMenu;
  // Event NPCs are clicked by 800 plus their index, so 804 is MapNpcs[4] and the menu's target
  // becomes 4.
  TMapNpc npc(804);
  npc.Id = Liu;
  // The table points to an object on the stack, so the entry is cleared again before the test
  // returns.
  MapNpcs[4] = &npc;
  struct Case {
    const char* name;
    std::vector<std::string> joined;
    int32_t click;
    bool offered;
  };
  const Case cases[] = {
      {"a stranger", {}, 804, true},
      {"a player clicked", {}, 1, false},
      {"already a follower", {Add(OwnId, 1, Liu, 1)}, 804, false},
      {"four follow",
       {Add(OwnId, 1, Guan, 1), Add(OwnId, 2, Zhang, 2), Add(OwnId, 3, Hare, 3),
        Add(OwnId, 4, Zhao, 4)},
       804,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts a fresh follower into each slot. That does not lower the count, which is therefore
    // reset on its own.
    for (size_t slot = 1; slot <= 4; ++slot) Player->ReplaceFollower(int32_t(slot));
    Player->FollowerCount = 0;
    if (!c.joined.empty()) Deliver(c.joined);
    Hx_FNpcTeamMenu->Hide();
    Hx_FNpcTeamMenu->IsOpen = false;
    Hx_FNpcTeamMenu->TargetIndex = 0;
    HumManage->SetClickObject(c.click);
    HumManage->OfferJoin();
    EXPECT_EQ(Hx_FNpcTeamMenu->IsOpen, c.offered);
    EXPECT_EQ(Hx_FNpcTeamMenu->Visible, c.offered);
    EXPECT_EQ(Hx_FNpcTeamMenu->TargetIndex, c.offered ? 4 : 0);
  }
  MapNpcs[4] = nullptr;
  delete Hx_FNpcTeamMenu;
  Hx_FNpcTeamMenu = nullptr;
}

// The ride question of a click on the own mount, with its refusals.
class RideQuestion : public Followers {
 protected:
  void SetUp() override {
    Followers::SetUp();
    Own(Px_AskPanel);
    Own(Hx_RidingMenu);
    Own(FSceneSet);
    // Map 12003 forbids riding. Map 12002 has no record here and serves as the map where riding is
    // allowed.
    FSceneSet->ReadRecords(TRecordFileWriter(TFSceneSet::RecordSize)
                               .Add(table_rows::SceneSet(12003, 0, TFSceneSet::NoRiding, 0))
                               .Bytes());
    Deliver({Add(OwnId, 1, Guan, 1), Add(OwnId, 2, Hare, 2)});
    Player->BodyType = 1;
    Player->MapNo = 12002;
    FCtrl->InWorld = 1;
  }
  // A click on the follower of the slot, as the figure under the mouse.
  static void ClickFollower(int32_t slot) {
    HumManage->SetHoverObject(900 + slot);
    HumManage->ClickHoveredHuman();
  }
};

TEST_F(RideQuestion, TheFirstRefusalInTableOrderIsToldElseTheQuestionIsAsked) {
  struct Case {
    const char* name;
    void (*set)(TPlayer&);
    const char* text;  // null: the question
  };
  // Up to the grill, a row also sets the condition of a later row, so the text shows which rule
  // came first: "stall" also flies, yet the stall's text is expected. The last three refusals
  // share one text, so their order could not be seen.
  const Case cases[] = {
      {"riding", [](TPlayer& p) { p.RidingMount = 1, p.BodyType = 0; }, "โปรดลงจากม้า ค่อยขี่ใหม่!"},
      {"scene", [](TPlayer& p) { p.MapNo = 12003, p.BodyType = 0; }, "ฉากนี้ขี่ม้าไม่ได้"},
      {"fighting general", [](TPlayer& p) { p.SelectedFollowerId = Hare, p.BodyType = 0; },
       "ตั้งค่าเวลาออกรบไม่สามารถขี่ม้า!"},
      {"transformed", [](TPlayer& p) { p.BodyType = 0, p.StallOpen = 1; }, "เวลาแปลงกายไม่สามารถขี่!"},
      {"stall", [](TPlayer& p) { p.StallOpen = 1, p.FlyState = 1; },
       "เวลาตั้งแผงไม่สามารถขี่! ในเวลาตั้งแผงไม่สามารถขี่ม้า"},
      {"flight", [](TPlayer& p) { p.FlyState = 1, p.GrillState = 1; }, "กำลังใช้ปาโต้มาร"},
      {"grill", [](TPlayer& p) { p.GrillState = 1, p.WorkKind = 1; }, "เวลาย่างเนื้อไม่สามารถขี่ม้า"},
      {"work", [](TPlayer& p) { p.WorkKind = 1; }, "สภาวะปัจจุบันไม่สามารถขี่ม้า"},
      {"build", [](TPlayer& p) { p.BuildKind = 1; }, "สภาวะปัจจุบันไม่สามารถขี่ม้า"},
      {"feather", [](TPlayer& p) { p.FeatherKind = 1; }, "สภาวะปัจจุบันไม่สามารถขี่ม้า"},
      {"none", [](TPlayer&) {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPlayer& p = *Player;
    // All the states are put back before c.set, as a state left from the row before could refuse
    // first.
    p.RidingMount = p.StallOpen = p.FlyState = p.GrillState = 0;
    p.WorkKind = p.BuildKind = p.FeatherKind = 0;
    p.SelectedFollowerId = 0;
    p.BodyType = 1;
    p.MapNo = 12002;
    Px_MsgPanel->Hide();
    Px_AskPanel->Hide();
    // Set to 0, so that the 2 expected below must come from this click.
    Hx_RidingMenu->RideSlot = 0;
    c.set(p);
    ClickFollower(2);
    if (c.text) {
      EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
      EXPECT_FALSE(Px_AskPanel->Visible);
    } else {
      EXPECT_FALSE(Px_MsgPanel->Visible);
      EXPECT_TRUE(Px_AskPanel->Visible);
      EXPECT_EQ(ShownText(*Px_AskPanel), cp874("ต้องการขี่หรือไม่?"));
      EXPECT_EQ(Hx_RidingMenu->RideSlot, 2);
    }
  }
}

TEST_F(RideQuestion, OnlyAnUnriddenMountOnARideMapAsks) {
  struct Case {
    const char* name;
    int32_t slot;
    uint16_t map;
    bool ridden;
  };
  // These clicks are passed over in silence: neither the question nor a refusal appears.
  for (const Case& c : {Case{"not a mount", 1, 12002, false}, Case{"no skill here", 2, 1201, false},
                        Case{"ridden", 2, 12002, true}}) {
    SCOPED_TRACE(c.name);
    Player->MapNo = c.map;
    // Marks the follower alone. The player's RidingMount stays 0, so the refusal for a riding
    // player is not what stops the question.
    OwnFollower(2).Ridden = c.ridden ? 1 : 0;
    Px_AskPanel->Hide();
    Px_MsgPanel->Hide();
    ClickFollower(c.slot);
    EXPECT_FALSE(Px_AskPanel->Visible);
    EXPECT_FALSE(Px_MsgPanel->Visible);
  }
}

// The character pass into a software frame buffer filled with one pixel value.
class DrawnFollowers : public Followers {
 protected:
  // A pixel counts as drawn when it differs from this value, so no test figure may have this
  // colour.
  static constexpr uint16_t Fill = 0x1234;
  void SetUp() override {
    Followers::SetUp();
    StartSoftwareStore(draw_, store_, buffer_, Fill);
    PicDB = &store_;
    HumManage->WorldReady = true;
  }
  void TearDown() override {
    // PicDB points to a member of the fixture and must not outlive it.
    PicDB = nullptr;
    Followers::TearDown();
  }

  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
};

// The player's body is a narrow blue figure, the mount a wide green one.
class RideFigure : public DrawnFollowers {
 protected:
  void SetUp() override {
    DrawnFollowers::SetUp();
    // Body 10 wide, mount 40 wide: the width of what is drawn tells which of the two is there.
    WriteSet("002", {SolidJmaFigure(2001, 10, 40, 0x3060E0)});
    WriteSet("001",
             {SolidJmaFigure(1001, 12, 40, 0xD04040), SolidJmaFigure(1010, 40, 20, 0x30A050)});
    set002_ = std::make_unique<Trole_show>("002", 2);
    set001_ = std::make_unique<Trole_show>("001", 1);
    RoleShow002 = set002_.get();
    RoleShow001 = set001_.get();
    Player->BodyType = 1;
    Player->LookNo = 1;
    Player->SceneMode = 1;
    // The mount's own place is 150 pixels from the player, so the two search windows, 70 to each
    // side, do not overlap.
    Player->Trail[1] = {250, 300};
    Deliver(Add(OwnId, 1, Hare, 1));
  }
  void TearDown() override {
    // The globals borrow the sets that the unique_ptrs own, so they are cleared before the members
    // are destroyed.
    RoleShow001 = nullptr;
    RoleShow002 = nullptr;
    DrawnFollowers::TearDown();
  }
  void WriteSet(const std::string& name, const std::vector<JmaAction>& actions) const {
    const JmaFiles files = EncodeJma(actions);
    folder_.Write("jma\\" + name + ".jma", files.jma);
    folder_.Write("jma\\" + name + ".jxa", files.jxa);
  }
  // The width of what was drawn in the frame around a screen point.
  int32_t DrawnWidthAt(int32_t x, int32_t y) {
    std::fill(buffer_.begin(), buffer_.end(), Fill);
    // A measurement also moves the world on by one frame of 30 ms, so calling it is not without
    // effect.
    clock_->Advance(30);
    MoveAllHumans();
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
    // Starts with left beyond the last column and right before the first; right stays -1 if
    // nothing was drawn, and the width is then 0.
    int32_t left = 800, right = -1;
    for (int32_t j = std::max(0, y - 150); j < std::min(600, y + 50); ++j)
      for (int32_t i = std::max(0, x - 70); i < std::min(800, x + 70); ++i)
        if (buffer_[size_t(j) * 800 + size_t(i)] != Fill) {
          left = std::min(left, i);
          right = std::max(right, i);
        }
    // Both edge columns are part of the figure, hence the 1: columns 395 to 404 make 10.
    return right < 0 ? 0 : right - left + 1;
  }

  std::unique_ptr<Trole_show> set001_, set002_;
};

TEST_F(RideFigure, RidingPutsTheMountUnderThePlayerAndDismountingGivesItBack) {
  EXPECT_EQ(DrawnWidthAt(400, 300), 10) << "the player alone";
  EXPECT_EQ(DrawnWidthAt(250, 300), 40) << "the mount on its own place";
  Deliver(TBodyBuilder(15, 5).I32(OwnId).U32(Hare).U32(0));
  // The body is still drawn but lies within the mount's width, so the wider figure sets the
  // result.
  EXPECT_EQ(DrawnWidthAt(400, 300), 40) << "the player on its mount";
  EXPECT_EQ(DrawnWidthAt(250, 300), 0) << "a ridden follower is not drawn on its own";
  Deliver(TBodyBuilder(15, 6).I32(OwnId));
  EXPECT_EQ(Player->Action, ActWalk);
  // Got off where the player stands, the horse walks back to its place.
  for (int frame = 0; frame < 40; ++frame) {
    // The mount gets 1.2 seconds for the 150 pixels back to its trail point.
    clock_->Advance(30);
    MoveAllHumans();
  }
  EXPECT_EQ(DrawnWidthAt(400, 300), 10);
  EXPECT_EQ(DrawnWidthAt(250, 300), 40);
}

// A follower that joins the local player while it talks with an event NPC on map 12002 comes
// with the light of effect 10001 at its place on the screen, drawn after the characters, and no
// notice; anywhere else, or outside a talk, the notice is given.
class JoinLight : public DrawnFollowers {
 protected:
  void SetUp() override {
    DrawnFollowers::SetUp();
    const std::vector<uint8_t> strip = EncodeSolidBmp(20, 150, 0xE0C020);  // 15 frames of 10
    folder_.Write("pic\\join.Bmg", EncodePack({{"L10001.bmp", strip}}));
    store_.RegisterPack(AppPath + "pic\\join.Bmg");
    Own(EventManage);
    Player->MapNo = 12002;
    // The first two places in the line lie 300 pixels apart, so a light at one cannot be taken for
    // a light at the other.
    Player->Trail[1] = {250, 300};
    Player->Trail[2] = {550, 300};
  }
  // Whether one character pass draws something just above the screen point.
  bool DrawnAbove(int32_t x, int32_t y) {
    std::fill(buffer_.begin(), buffer_.end(), Fill);
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
    // Looks at a single pixel, five rows above the point. No figure sets are loaded in this
    // fixture, so the followers themselves leave the buffer unchanged there.
    return buffer_[size_t(y - 5) * 800 + size_t(x)] != Fill;
  }
  // A hidden panel counts as no text, whatever it showed before.
  std::string Told() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
};

TEST_F(JoinLight, AFollowerWonInATalkOnTheFirstTownJoinsWithALightAndNoNotice) {
  EventManage->NpcState = 2;  // the NPC of the talk is talking
  Px_MsgPanel->Hide();
  Deliver(Add(OwnId, 1, Guan, 1));
  EXPECT_EQ(Told(), "");
  ASSERT_NE(HumManage->JoinLight, nullptr);
  EXPECT_EQ(HumManage->JoinLight->PictureName, "L10001");
  EXPECT_EQ(HumManage->JoinLight->FrameInterval, 40u);
  EXPECT_TRUE(DrawnAbove(250, 300)) << "the light where the follower stands";
  EXPECT_FALSE(DrawnAbove(550, 300));
  // Played once: after its 15 frames of 40 ms it is gone.
  for (int frame = 0; frame < 20; ++frame) {
    // Just over the frame interval. Twenty steps make 820 ms, past the 600 ms that the 15 frames
    // last.
    clock_->Advance(41);
    DrawnAbove(250, 300);
  }
  EXPECT_FALSE(DrawnAbove(250, 300));

  // Outside a talk, or on another map, the follower is told as ever.
  EventManage->NpcState = 1;
  Deliver(Add(OwnId, 2, Zhang, 2));
  EXPECT_EQ(Told(), "Zhang" + cp874("เข้าร่วมกลุ่มของท่าน"));
  EXPECT_FALSE(DrawnAbove(550, 300));
  EventManage->NpcState = 2;
  // The talk is on again and the map is another, so the notice below is due to the map alone.
  Player->MapNo = 12003;
  Px_MsgPanel->Hide();
  Deliver(Add(OwnId, 3, Liu, 3));
  EXPECT_EQ(Told(), "Liu" + cp874("เข้าร่วมกลุ่มของท่าน"));
}
}  // namespace
}  // namespace presence_test
