// The rules of using an item and of wearing, taking off and throwing equipment, over the real
// connection: what the message panel shows, which window opens, and the bytes the scripted
// server receives.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/skill_table.h"
#include "items/bliss_bag_table.h"
#include "items/equip_form2.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "items/scene_set_table.h"
#include "items/skill_regress_form.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/kit/wire_fixture.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace item_rules_test {
namespace {
using namespace table_rows;

// Drives the item and equipment managers as the player's clicks would and checks the two possible
// outcomes: a refusal on the message panel, or a request that a scripted server receives. SetUp
// builds small item, scene, bliss bag and skill tables, a player of level 30 and one general, then
// connects. The large tests walk a table of cases, putting shared state back before each row,
// letting the row change it, and then calling UseItem or WearFromBag. Requests pass through
// SedQueue, and the server's record grows for the whole test, so a running count tells which
// request belongs to which row.
constexpr uint16_t Cake = 601;         // category 16: not eaten
constexpr uint16_t RuleHerb = 602;     // category 17
constexpr uint16_t Pill30 = 603;       // level 30
constexpr uint16_t GeneralPill = 604;  // generals only
constexpr uint16_t PlayerPill = 605;   // not for generals
constexpr uint16_t SkillBook = 606;    // a warrior's book, rebirth 1
constexpr uint16_t Divine = 607;       // a divine potion
constexpr uint16_t GiftBox = 608;      // a bliss bag needing four free slots
// Has the same use kind, 31, as item 46035 in the table below, so only the id can decide which of
// them opens the skill give-back window.
constexpr uint16_t Eraser = 609;       // skill give-back with the wrong item
constexpr uint16_t Demon = 610;        // use kind 91
constexpr uint16_t RuleHelm = 620;     // kind 1, level 10
constexpr uint16_t Dress = 621;        // kind 2, women only
constexpr uint16_t Bow = 622;          // kind 3, category 7
constexpr uint16_t Mask = 23199;       // kind 6, the camp-war mask
constexpr uint16_t Charm = 623;        // kind 6
constexpr uint16_t BookSkill = 7001;
constexpr uint16_t NoUseMap = 1300;

std::string RuleItems() {
  return ItemFile()
      .Add(Item(Cake).Name("cake").Kind(9).Category(16))
      .Add(Item(RuleHerb).Name("herb").Kind(9).Category(17))
      .Add(Item(Pill30).Kind(9).Category(17).RequiredLevel(30))
      .Add(Item(GeneralPill).Kind(9).Category(17).Restrictions(0x80))
      .Add(Item(PlayerPill).Kind(9).Category(17).Restrictions(0x40))
      .Add(Item(SkillBook).Kind(9).Category(65).UseKind(75).RebirthNeeded(1).LinkId(BookSkill))
      .Add(Item(Divine).Kind(9).Category(38).UseKind(185))
      .Add(Item(GiftBox).Kind(9).Category(38).UseKind(48))
      .Add(Item(Eraser).Kind(9).Category(38).UseKind(31))
      .Add(Item(46035).Kind(9).Category(38).UseKind(31))
      .Add(Item(Demon).Kind(9).Category(38).UseKind(91))
      .Add(Item(RuleHelm).Name("helm").Kind(1).RequiredLevel(10))
      .Add(Item(Dress).Kind(2).Sex(2))
      .Add(Item(Bow).Kind(3).Category(7))
      .Add(Item(Mask).Kind(6))
      .Add(Item(Charm).Kind(6))
      .Bytes();
}

class ItemRules : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    Own(FItem).ReadRecords(RuleItems());
    TRecordFileWriter scenes(5);
    scenes.Add(SceneSet(NoUseMap, TFSceneSet::NoItemUse, 0, 0));
    Own(FSceneSet).ReadRecords(scenes.Bytes());
    TRecordFileWriter bags(190);
    // The 4 is the number of free bag slots that the gift box asks for; the cases below try it
    // with 0, 3 and 4 free.
    bags.Add(BlissBag(GiftBox, 4, {{RuleHerb, 1}}));
    Own(FBlissBag).ReadRecords(bags.Bytes());
    TRecordFileWriter skills(TFSkill::RecordSize);
    // The highest level of 3 is what the case of the finished book runs into: a general who has
    // this skill at 3 is refused.
    skills.Add(TRecordBuilder(TFSkill::RecordSize)
                   .U16(TFSkill::IdAt, BookSkill)
                   .U8(TFSkill::ElementAt, 5)
                   .U8(TFSkill::MaxLevelAt, 3));
    Own(FSkill).ReadRecords(skills.Bytes());
    OwnLocalPlayer();
    Player->MapNo = 1000;
    Player->Level = 30;
    Player->BodyType = 1;
    Own(ThingManage);
    Own(EquipManage);
    Own(GdThingManage);
    Own(Px_MsgPanel);
    Own(Qe_SkillRegressForm);
    Own(Px_EquipForm2);
    NewGeneral();
    // Connecting comes last, once the tables, the player and the windows that incoming messages
    // may touch exist.
    Connect();
  }
  // The general at order 2, in follower slot 3.
  void NewGeneral() {
    auto& general = Player->Followers[3];
    general = std::make_unique<TFollowNpc>(-1, Player);
    general->Present = true;
    general->Order = 2;
    general->Level = 40;
  }

  // The item requests the server holds once the queue is sent.
  std::vector<std::string> Sent(size_t atLeast) {
    EXPECT_TRUE(Until([&] {
      TickLater();
      return server_->Received().size() >= atLeast && SedQueue->Count() == 0;
    }));
    return server_->Received();
  }
  // Drops the lines as well as hiding the panel, so text from an earlier case cannot turn up in
  // the next one.
  void ClearPanel() {
    Px_MsgPanel->Hide();
    Px_MsgPanel->Lines.clear();
  }
  std::string Panel() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }

 public:
  // Public because the case lambdas reach it through an ItemRules reference; C++ does not let a
  // derived test class use a protected member through a reference to its base.
  TFollowNpc& General() { return *Player->Followers[3]; }

 protected:
  // The test's answer of the server: one dispatched message.
  static void Receive(const std::string& body) {
    FConnect->Receive(uint8_t(body[0]), body.substr(1));
  }
};

// Builds the string byte by byte because requests contain zeros, and a string made from a plain
// literal would end at the first one.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += char(v);
  return s;
}

// A row with text and sent both set is a warning that does not stop the use; a row with neither is
// a use that ends silently. The ms value is compared only when there is a text.
struct TUseCase {
  const char* name;
  uint16_t item;
  uint8_t wearer;  // 0 the player, 1..4 the general's order
  std::function<void(ItemRules&)> state;
  const char* text;  // the refusal, null when none
  int32_t ms;
  bool sent;  // 23/15 goes out
  uint8_t sentWearer;
};

TEST_F(ItemRules, UsingAnItemRefusesOrSends) {
  auto none = [](ItemRules&) {};
  // The rows set limits from both sides: level 30 passes and 29 fails, four free slots pass and
  // three fail. Order 4 matches no general, so the use falls back to the player, which is why a
  // generals' pill is refused there.
  const TUseCase cases[] = {
      {"a category 16 item is not eaten", Cake, 0, none, "สิ่งของนี้ไม่สามารถกิน", 1200, false, 0},
      {"a herb is used", RuleHerb, 0, none, nullptr, 0, true, 0},
      {"on the general of order 2, follower slot 3", RuleHerb, 2, none, nullptr, 0, true, 3},
      {"where the scene forbids using items", RuleHerb, 0,
       [](ItemRules&) { Player->MapNo = NoUseMap; }, "ที่นี่ห้ามใช้", 1200, false, 0},
      {"level 30 on a player of level 30", Pill30, 0, none, nullptr, 0, true, 0},
      {"level 30 on a player of level 29", Pill30, 0, [](ItemRules&) { Player->Level = 29; },
       "ระดับไม่พอ,ไม่สามารถใช้", 1500, false, 0},
      {"a generals' pill on the player", GeneralPill, 0, none, "คนผู้นี้ไม่สามารถใช้!", 1200, false, 0},
      {"a generals' pill on the general", GeneralPill, 2, none, nullptr, 0, true, 3},
      {"a general who is not in the party is the player", GeneralPill, 4, none, "คนผู้นี้ไม่สามารถใช้!",
       1200, false, 0},
      {"a pill generals may not use", PlayerPill, 2, none, "ขุนพลไม่สามารถใช้", 1200, false, 0},
      {"a book of rebirth 1 for a warrior of rebirth 2", SkillBook, 2,
       [](ItemRules& t) {
         // SkillSource 4 makes the general a warrior, which the book needs before its other rules
         // count. The rebirth stage must equal the book's 1, so the higher stage 2 fails too.
         t.General().SkillSource = 4;
         t.General().OwnRebirthStage = 2;
       },
       "เงื่อนไขจุติใหม่ไม่สอดคล้อง", 1500, false, 0},
      {"a book of rebirth 1 for a warrior of rebirth 1", SkillBook, 2,
       [](ItemRules& t) {
         t.General().SkillSource = 4;
         t.General().OwnRebirthStage = 1;
       },
       nullptr, 0, true, 3},
      {"a book whose row is full", SkillBook, 2,
       [](ItemRules& t) {
         t.General().SkillSource = 4;
         t.General().OwnRebirthStage = 1;
         // Fills entries 4 to 6 with the skills 8004 to 8006, none of them the book's, so the new
         // skill finds no place in its row.
         for (size_t i = 4; i <= 6; ++i) t.General().OwnSkills[i] = {uint16_t(8000 + i), 1};
       },
       "ช่องทักษะเต็มแล้ว", 1500, false, 0},
      {"a book at its highest level", SkillBook, 2,
       [](ItemRules& t) {
         t.General().SkillSource = 4;
         t.General().OwnRebirthStage = 1;
         // The general already knows the book's skill at 3, the highest level in the skill table.
         // The level check has to answer here, as the row still has free entries.
         t.General().OwnSkills[5] = {BookSkill, 3};
       },
       "ถึงระดับสูงสุดแล้ว", 1500, false, 0},
      {"a book for a general who is no warrior", SkillBook, 2, none, "สภาพนี้ไม่สามารถใช้ได้", 1200,
       false, 0},
      {"a divine potion while another works is still sent", Divine, 0,
       [](ItemRules&) { Receive(TBodyBuilder(53, 13).U16(RuleHerb).U8(3).U8(0)); },
       "ใช้ยาทิพย์ได้ครั้งละ1ชนิดเท่านั้น", 1200, true, 0},
      {"a divine potion on a general", Divine, 2, none, "ขุนพลไม่สามารถใช้", 1200, false, 0},
      {"a gift box with the bag full", GiftBox, 0,
       [](ItemRules&) {
         // Slot 1 holds the box itself, so filling 2 to 25 leaves none of the 25 slots free.
         for (size_t s = 2; s <= 25; ++s) Player->Bag[s].Put(RuleHerb, 1, 0, 0, 0, 0, 0, 0);
       },
       "โปรดเคลียร์ที่ว่างก่อน,จึงจะแลกของขวัญได้", 1200, false, 0},
      {"a bliss bag of four with three free slots", GiftBox, 0,
       [](ItemRules&) {
         // Slots 23, 24 and 25 stay free: three, one short of the four the box needs.
         for (size_t s = 2; s <= 22; ++s) Player->Bag[s].Put(RuleHerb, 1, 0, 0, 0, 0, 0, 0);
       },
       "โปรดเคลียร์ที่ว่างก่อน,จึงจะแลกของขวัญได้", 1200, false, 0},
      {"a bliss bag of four with four free slots", GiftBox, 0,
       [](ItemRules&) {
         // Slots 22 to 25 stay free, exactly the four needed, so the limit itself passes.
         for (size_t s = 2; s <= 21; ++s) Player->Bag[s].Put(RuleHerb, 1, 0, 0, 0, 0, 0, 0);
       },
       nullptr, 0, true, 0},
      {"skill give-back with another item", Eraser, 0, none, nullptr, 0, false, 0},
      {"use kind 91 on map 59123", Demon, 0, [](ItemRules&) { Player->MapNo = 59123; }, "ที่นี่ห้ามใช้",
       1200, false, 0},
      {"use kind 91 on map 58999", Demon, 0, [](ItemRules&) { Player->MapNo = 58999; }, nullptr, 0,
       true, 0},
      {"use kind 91 in demon form", Demon, 0, [](ItemRules&) { Player->DemonForm = 1; },
       "กำลังใช้ปาโต้มาร", 1200, false, 0},
  };
  size_t sent = 0;
  for (const TUseCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& t : Player->Bag) t.Clear();
    Player->MapNo = 1000;
    Player->Level = 30;
    Player->DemonForm = 0;
    NewGeneral();
    // Zero fights end a divine potion that an earlier row started; otherwise the warning about a
    // second potion could leak into later rows. The panel is cleared after it, so nothing this
    // message shows is taken for the answer of UseItem.
    Receive(TBodyBuilder(53, 13).U16(0).U8(0).U8(0));
    ClearPanel();
    const uint8_t slot = 1;
    Player->Bag[slot].Put(c.item, 5, 0, 0, 0, 0, 0, 0);
    // Runs after the resets and after the item is in slot 1, so a row can override any of the
    // defaults; the rows that fill the bag start at slot 2 to leave the item alone.
    c.state(*this);
    ThingManage->UseItem(slot, 2, c.wearer, 1);
    EXPECT_EQ(Panel(), c.text ? cp874(c.text) : "");
    if (c.text) EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
    if (!c.sent) {
      // Can be checked without waiting, because the last Sent returned with the queue empty and
      // anything in it now would come from this use.
      EXPECT_EQ(SedQueue->Count(), 0) << "nothing is sent";
      continue;
    }
    // The count rises only for rows that send, so it equals the length of the server's record. A
    // request from a row that should have been silent would make the size check fail.
    const std::vector<std::string> got = Sent(++sent);
    ASSERT_EQ(got.size(), sent);
    // The bytes are the bag slot, the amount 2, the wearer and the last argument of UseItem. The
    // wearer is the follower slot: order 2 goes out as 3.
    EXPECT_EQ(got.back(), Bytes({23, 15, slot, 2, c.sentWearer, 1}));
  }
}

TEST_F(ItemRules, SkillGiveBackOpensOnlyForItsItemsAndTheWindowsCloseFirst) {
  Player->Bag[4].Put(Eraser, 1, 0, 0, 0, 0, 0, 0);
  Player->Bag[5].Put(46035, 1, 0, 0, 0, 0, 0, 0);
  ThingManage->UseItem(4, 1, 0, 0);
  // The slot is stored before the item's id is judged, so the wrong item changes ItemSlot although
  // the window stays shut.
  EXPECT_EQ(Qe_SkillRegressForm->ItemSlot, 4) << "the slot is kept";
  EXPECT_FALSE(Qe_SkillRegressForm->Visible);
  ThingManage->UseItem(5, 1, 0, 0);
  EXPECT_EQ(Qe_SkillRegressForm->ItemSlot, 5);
  EXPECT_EQ(Qe_SkillRegressForm->Mode, 0);
  EXPECT_TRUE(Qe_SkillRegressForm->Visible);
  // Any use hides it again, even one that is refused.
  Player->Bag[6].Put(Cake, 1, 0, 0, 0, 0, 0, 0);
  // Cake is refused for its category, so the window must be hidden before any of the refusal
  // checks runs.
  ThingManage->UseItem(6, 1, 0, 0);
  EXPECT_FALSE(Qe_SkillRegressForm->Visible);
  EXPECT_EQ(SedQueue->Count(), 0);
}

// A row with neither text nor body expects a silent refusal. A general's request puts the follower
// slot before the bag slot, while the player's has the bag slot alone.
struct TWearCase {
  const char* name;
  uint16_t item;
  uint8_t wearer;
  std::function<void(ItemRules&)> state;
  const char* text;
  int32_t ms;
  std::string body;  // empty: nothing sent
};

TEST_F(ItemRules, WearingRefusesOrSends) {
  auto none = [](ItemRules&) {};
  // The sex rule has three outcomes for the player: 1 is refused with a text, 2 may wear the
  // dress, and 3 gets neither text nor request. A general is not checked, so the same dress goes
  // out at once.
  const TWearCase cases[] = {
      {"the player wears a helm", RuleHelm, 0, none, nullptr, 0, Bytes({23, 11, 1})},
      {"below the helm's level", RuleHelm, 0, [](ItemRules&) { Player->Level = 9; },
       "ระดับไม่พอ,ไม่สามารถสวมใส่", 1500, ""},
      {"a general wears a helm", RuleHelm, 2, none, nullptr, 0, Bytes({23, 17, 3, 1})},
      {"a general below its level", RuleHelm, 2, [](ItemRules& t) { t.General().Level = 9; },
       "ระดับไม่พอ,ไม่สามารถสวมใส่", 1500, ""},
      {"a dress for women on a man", Dress, 0, none, "ยุทธภัณฑ์นี้ใช้เฉพาะผู้หญิงเท่านั้น", 1500, ""},
      {"a dress for women on a woman", Dress, 0, [](ItemRules&) { Player->BodyType = 2; }, nullptr,
       0, Bytes({23, 11, 1})},
      {"a dress on a player of sex byte 3", Dress, 0, [](ItemRules&) { Player->BodyType = 3; },
       nullptr, 0, ""},
      {"a general wears the dress", Dress, 2, none, nullptr, 0, Bytes({23, 17, 3, 1})},
      {"a bow without the skill", Bow, 0, none, "ต้องฝึกฝนร้อยก้าวผ่าตะวันสำเร็จก่อนจึงจะสวมใส่ได้", 1500, ""},
      {"the mask in a fight", Mask, 0, [](ItemRules&) { Player->FightState = 1; },
       "ระหว่างต่อสู้ไม่สามารถสวมใส่ยุทธภัณฑ์นั้น", 1500, ""},
      {"another kind-6 piece in a fight while the mask is worn", Charm, 0,
       [](ItemRules&) {
         // The charm would push the worn mask out of slot 6, so the refusal is the text about
         // taking off, shown for 1200 ms, not the one about wearing. Both mask rules answer before
         // the check for a commanded fighter, which would refuse silently.
         Player->FightState = 1;
         Player->Equipment[6].ItemId = Mask;
       },
       "ระหว่างต่อสู้ไม่สามารถถอดยุทธภัณฑ์นั้น", 1200, ""},
      {"in a fight without a commanded fighter", RuleHelm, 0,
       [](ItemRules&) { Player->FightState = 1; }, nullptr, 0, ""},
      {"while watching a fight", RuleHelm, 0, [](ItemRules&) { Player->FightState = 4; }, nullptr,
       0, Bytes({23, 11, 1})},
  };
  size_t sent = 0;
  for (const TWearCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& t : Player->Bag) t.Clear();
    Player->Level = 30;
    Player->BodyType = 1;
    Player->FightState = 0;
    // Removes the mask that one row puts on; left there, it would also block later rows that wear
    // a kind 6 piece in a fight.
    Player->Equipment[6].Clear();
    General().Level = 40;
    ClearPanel();
    c.state(*this);
    // The wearer comes from the equipment window and not from an argument: 0 is the player, other
    // values are a general's order. It must be set before WearFromBag.
    Px_EquipForm2->WearerIndex = c.wearer;
    Player->Bag[1].Put(c.item, 1, 0, 0, 0, 0, 0, 0);
    EquipManage->WearFromBag(1);
    EXPECT_EQ(Panel(), c.text ? cp874(c.text) : "");
    if (c.text) EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
    if (c.body.empty()) {
      EXPECT_EQ(SedQueue->Count(), 0) << "nothing is sent";
      continue;
    }
    const std::vector<std::string> got = Sent(++sent);
    ASSERT_EQ(got.size(), sent);
    EXPECT_EQ(got.back(), c.body);
  }
  // The last row leaves the player watching a fight, so the state is put back before the fixture
  // is torn down.
  Player->FightState = 0;
}

// In a fight the change spends the commanded fighter's command, unless it is sealed or has one.
TEST_F(ItemRules, InAFightTheCommandedFighterSpendsItsCommand) {
  Own(FightField);
  // A reference to the table's own entry, so the fighter created here belongs to FightField and
  // the manager sees the changes made through it.
  auto& own = FightField->Fighters[0];
  own = std::make_unique<TFightHum>(0);
  own->Present = true;
  Player->FightState = 1;
  Player->Bag[1].Put(RuleHelm, 1, 0, 0, 0, 0, 0, 0);
  // Something must be worn in slot 2, since taking off from an empty slot sends nothing and the
  // checks below would prove nothing.
  Player->Equipment[2].ItemId = Dress;

  FightField->CommandedFighter = 0;
  // The two blocks are tried one at a time: the seal with wearing, then the spent command with
  // taking off. A single look at the queue covers both.
  own->SealByte = 1;
  EquipManage->WearFromBag(1);
  own->SealByte = 0;
  own->TurnDone = 1;
  EquipManage->TakeOff(2, 5);
  EXPECT_EQ(SedQueue->Count(), 0) << "a sealed or commanded fighter changes nothing";

  own->TurnDone = 0;
  EquipManage->WearFromBag(1);
  EXPECT_EQ(own->TurnDone, 1);
  EXPECT_EQ(own->Equipment[1].ItemId, RuleHelm) << "the fighter's own copy wears it at once";
  EXPECT_EQ(FightField->CommandedFighter, TFightField::NoCommandedFighter)
      << "the command passed on, here to the end of the phase";
  EXPECT_EQ(Sent(1).back(), Bytes({23, 11, 1}));

  // The mask is not taken off in a fight; with no commanded fighter nothing is said at all.
  Player->Equipment[6].ItemId = Mask;
  // No fighter is commanded after the change above, and TakeOff tests that before the mask rule,
  // so there is no text. WearFromBag asks in the opposite order.
  EquipManage->TakeOff(6, 5);
  EXPECT_EQ(Panel(), "");
  FightField->CommandedFighter = 0;
  own->TurnDone = 0;
  EquipManage->TakeOff(6, 5);
  EXPECT_EQ(Panel(), cp874("ระหว่างต่อสู้ไม่สามารถถอดยุทธภัณฑ์นั้น"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
  // A refused removal does not spend the command: neither field is set again after the mask, and
  // this request still goes out.
  EquipManage->TakeOff(2, 5);
  EXPECT_EQ(Sent(2).back(), Bytes({23, 12, 2, 5}));
  Player->FightState = 0;
}

// Each removal that goes ahead rewrites AttrSnapshot from its wearer: the player's Stat210 of 44
// goes to index 1, then the general's Stat211 of 9 to index 2 while the 44 disappears. The values
// show whose stats were read.
TEST_F(ItemRules, TakingOffSendsTheSlotsAndTheWearersValues) {
  Player->Stat210 = 44;
  Player->Equipment[2].ItemId = Dress;
  General().Equipment[1].ItemId = RuleHelm;
  General().Stat211 = 9;
  EquipManage->TakeOff(3, 4);  // an empty slot
  EquipManage->TakeOff(2, 4);
  EXPECT_EQ(AttrSnapshot, (std::array<int32_t, 6>{0, 44, 0, 0, 0, 0}));
  Px_EquipForm2->WearerIndex = 2;
  EquipManage->TakeOff(1, 7);
  EXPECT_EQ(AttrSnapshot, (std::array<int32_t, 6>{0, 0, 9, 0, 0, 0}));
  Px_EquipForm2->WearerIndex = 3;  // no general of that order
  EquipManage->TakeOff(1, 7);
  // Comparing the whole record proves that the empty slot and the unknown order sent nothing. The
  // player's request holds equipment and bag slot, 2 and 4; the general's puts follower slot 3
  // before 1 and 7.
  EXPECT_EQ(Sent(2), (std::vector<std::string>{Bytes({23, 12, 2, 4}), Bytes({23, 18, 3, 1, 7})}));
}
}  // namespace
}  // namespace item_rules_test
