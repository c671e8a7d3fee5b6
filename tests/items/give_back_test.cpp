// The point give-back windows over the scripted server's socket: the bag item's use opens the
// window with what may be given back, by the rules of the skill table and the player's learned
// skills and attributes as the server told them; a double click sends 42/1, 42/2 or 69/1 with
// the item's slot, and the server's result shows its text and closes the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fight/skill_table.h"
#include "items/attr_regress_form.h"
#include "items/bi_img_list.h"
#include "items/child_skill_del_form.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/skill_regress_form.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "ui/button.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace give_back_test {
namespace {
using namespace table_rows;

constexpr int32_t GiveBackOwnId = 4103;
// The bag holds the give-back items in this order, slots 1..6.
constexpr uint16_t SkillItem = 46035, SkillItemNoFirst = 46203, MainAttrItem = 46034,
                   MainAttrItemFive = 46202, BodyAttrItem = 46057, WarriorItem = 65025;

// Skill.Dat: class byte at 30, the not-given-back mark at 43, two prerequisites at 47 and 52.
TRecordBuilder GiveBackSkill(uint16_t id, uint8_t cls, uint8_t mark = 0, uint16_t need = 0) {
  TRecordBuilder r = Skill(id).Name("sk" + std::to_string(id));
  // The second prerequisite stays 0, so a skill here rests on one other at most: 3006 needs 3001.
  r.U8(30, cls).U8(43, mark).U16(47, need).U16(52, 0);
  return r;
}

// The rows differ in what the filter looks at: 3002 bears the mark 245, 3003 is of the enemy
// element's class, 3004 is of class 6, 3005 of class 5, and 3006 depends on 3001. The ids 10011,
// 10012 and 10020 form one family, and 14038 names no prerequisite although the filter ties it to
// 10020.
std::string GiveBackSkills() {
  return SkillFile()
      .Add(GiveBackSkill(3001, 1))
      .Add(GiveBackSkill(3002, 2, 245))
      .Add(GiveBackSkill(3003, 3))
      .Add(GiveBackSkill(3004, 6))
      .Add(GiveBackSkill(3005, 5))
      .Add(GiveBackSkill(3006, 1, 0, 3001))
      .Add(GiveBackSkill(10011, 1))
      .Add(GiveBackSkill(10012, 1))
      .Add(GiveBackSkill(10020, 1))
      .Add(GiveBackSkill(14038, 5))
      .Bytes();
}

// The use kind picks the window: 31 the skills, 30 the attributes, 74 the warrior. Items that
// share a use kind are told apart by their id, as the two skill items and the three attribute
// items show.
std::string GiveBackItems() {
  return ItemFile()
      .Add(Item(SkillItem).Name("forget").Category(38).UseKind(31))
      .Add(Item(SkillItemNoFirst).Name("forget2").Category(38).UseKind(31))
      .Add(Item(MainAttrItem).Name("wash").Category(38).UseKind(30))
      .Add(Item(MainAttrItemFive).Name("wash5").Category(38).UseKind(30))
      .Add(Item(BodyAttrItem).Name("washbody").Category(38).UseKind(30))
      .Add(Item(WarriorItem).Name("warrior").Category(65).UseKind(74))
      .Bytes();
}

// Message 8/1: a statistic of the local player; code 110 a learned skill's level.
std::string OwnStat(uint8_t code, int32_t value, int32_t second = 0) {
  // For code 110 the value is the level and the second field the skill's id: OwnStat(110, 3, 3005)
  // puts skill 3005 at level 3, and level 0 unlearns it. The attribute codes leave the second
  // field 0.
  return TBodyBuilder(8, 1).U8(code).U8(0).I32(value).I32(second);
}

using TLearned = std::vector<std::pair<uint16_t, uint8_t>>;

// Starts a test with the six give-back items in bag slots 1 to 6 and the items window open,
// because UseBagItem double-clicks a cell of that window. Tests of the skill window call Learn
// before using the item.
class GiveBack : public ItemsSocketTest {
 protected:
  GiveBack() : ItemsSocketTest(GiveBackOwnId) {}
  void Prepare() override {
    folder_.Write("Data/Item.Dat", GiveBackItems());
    folder_.Write("Data/Skill.Dat", GiveBackSkills());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // The message names no slot, so the order of this list decides the slots that the tests rely
    // on. The last item in slot 6 shows that the others have arrived.
    for (uint16_t id :
         {SkillItem, SkillItemNoFirst, MainAttrItem, MainAttrItemFive, BodyAttrItem, WarriorItem})
      server_->Reply(TBodyBuilder(23, 6).U16(id).U16(3).U32(0).U32(0));
    server_->Reply(OwnStat(24, 1));  // Earth: class 3 is the enemy element
    ASSERT_TRUE(Settled([] { return Player->Bag[6].Id == WarriorItem && Player->Element == 1; }));
    Px_EquipForm2->Show();
    Frame();
  }
  // The server tells the learned skills; every other skill of the table is unlearned.
  void Learn(const TLearned& learned) {
    // Unlearns what an earlier call taught by sending level 0 for the listed ids. The loop starts
    // at 1 because IndexOfSkill answers 0 for a skill that is not there.
    for (size_t k = 1; k < Player->Skills.size(); ++k) {
      const uint16_t id = Player->Skills[k].Id;
      if (id != 0) server_->Reply(OwnStat(110, 0, id));
    }
    for (const auto& [id, level] : learned) server_->Reply(OwnStat(110, level, id));
    // The number of used entries is compared as well as the levels; otherwise a skill left from an
    // earlier case would go unnoticed and could add a row to the window.
    ASSERT_TRUE(Settled([&] {
      int32_t n = 0;
      for (const TPlayer::TSkillEntry& e : Player->Skills) n += e.Id != 0;
      if (n != int32_t(learned.size())) return false;
      for (const auto& [id, level] : learned)
        if (Player->IndexOfSkill(id) == 0 ||
            Player->Skills[Player->IndexOfSkill(id)].Level != level)
          return false;
      return true;
    }));
  }
  // The bag item of the slot used by a double click in the items window.
  void UseBagItem(int32_t slot) { DoubleClickOn(*Px_EquipForm2->BagCells[size_t(slot)], 16, 16); }
  static std::vector<std::string> Shown(const TQe_BiImgList& list) { return list.Lines; }
  std::vector<std::string> Requests(uint8_t code) const {
    std::vector<std::string> got;
    // The second byte is the sub-code. Of the 69 messages only 69/1 and 69/2 count, so others the
    // client sends under 69 do not upset the expected numbers; the length test comes first because
    // f[1] is read.
    for (const std::string& f : ReceivedOf(code))
      if (f.size() >= 2 && !(code == 69 && f[1] != 1 && f[1] != 2)) got.push_back(f);
    return got;
  }
  // Rows are 36 high and counted from 0, and the click goes to the middle: row 1 is hit at y = 36
  // + 18 = 54.
  void ClickRow(TQe_BiImgList& list, int32_t r) { DoubleClickOn(list, 60, 36 * r + 18); }
};

// Each case replaces the learned skills, opens the window with one of the two skill items and
// compares the rows. The window is closed again so that the next case starts from a fresh list and
// item slot 0.
TEST_F(GiveBack, TheSkillFilterOffersWhatMayBeGivenBack) {
  struct TFilterCase {
    const char* what;
    int32_t slot;
    TLearned learned;
    std::vector<uint16_t> offered;
  };
  // A skill is held back when taking a point would break another one. With 3001 at level 1, 3006
  // would lose its prerequisite, so 3006 alone is offered; at level 2 one point can go and both
  // are. In the same way 10011 as the family's only point has to stay under 10020, but once 10012
  // is learned too, either may go. The second item also leaves out skills at level 1.
  const TFilterCase cases[] = {
      {"the class rules", 1, {{3001, 1}, {3002, 3}, {3003, 2}, {3004, 1}, {3005, 1}}, {3001}},
      {"a class-5 skill above level 1", 1, {{3005, 2}}, {3005}},
      {"no level-1 skill with the second item", 2, {{3001, 1}, {3005, 2}}, {3005}},
      {"level 2 with the second item", 2, {{3001, 2}, {3005, 2}}, {3001, 3005}},
      {"the prerequisite of a learned skill", 1, {{3001, 1}, {3006, 1}}, {3006}},
      {"the prerequisite at level 2", 1, {{3001, 2}, {3006, 1}}, {3001, 3006}},
      {"the family's only point under its top", 1, {{10011, 1}, {10020, 1}}, {10020}},
      {"two points in the family", 1, {{10011, 1}, {10012, 1}, {10020, 1}}, {10011, 10012, 10020}},
      {"the top skill the tree's first node stands on", 1, {{10020, 1}, {14038, 1}}, {14038}},
  };
  for (const TFilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    Learn(c.learned);
    UseBagItem(c.slot);
    ASSERT_TRUE(FramesUntil([] { return Qe_SkillRegressForm->Visible; }));
    EXPECT_EQ(Qe_SkillRegressForm->ItemSlot, c.slot);
    // The window keeps pictures, level texts and names in parallel lists, so the expected ones are
    // built in the order of the offered ids, which is the order of the rows.
    std::vector<std::string> pictures, lines, names;
    for (uint16_t id : c.offered) {
      pictures.push_back("icon_sk" + std::to_string(id));
      names.push_back("sk" + std::to_string(id));
      for (const auto& [learnedId, level] : c.learned)
        if (learnedId == id) lines.push_back("Lv " + std::to_string(level));
    }
    EXPECT_EQ(Qe_SkillRegressForm->RowPictures, pictures);
    EXPECT_EQ(Qe_SkillRegressForm->List->Lines, lines);
    EXPECT_EQ(Qe_SkillRegressForm->List->RowData, names);
    EXPECT_TRUE(Qe_SkillRegressForm->StatusText.empty());
    ClickOn(*Qe_SkillRegressForm->CloseButton);
    EXPECT_FALSE(Qe_SkillRegressForm->Visible);
    EXPECT_EQ(Qe_SkillRegressForm->ItemSlot, 0);
  }
  // Nothing to give back: the empty text, and a double click sends nothing.
  Learn({{3002, 1}});
  // The one learned skill bears the mark 245, so the list stays empty although the player has a
  // skill.
  UseBagItem(1);
  ASSERT_TRUE(FramesUntil([] { return Qe_SkillRegressForm->Visible; }));
  EXPECT_EQ(Qe_SkillRegressForm->StatusText, cp874("ไม่มีคะแนน skill ที่สามารถฟื้นฟูได้"));
  ClickRow(*Qe_SkillRegressForm->List, 0);
  Idle();
  EXPECT_TRUE(Requests(42).empty());
}

TEST_F(GiveBack, ADoubleClickSendsTheSkillAndTheItemsSlot) {
  Learn({{3001, 2}, {3005, 3}});
  UseBagItem(1);
  ASSERT_TRUE(FramesUntil([] { return Qe_SkillRegressForm->Visible; }));
  ClickRow(*Qe_SkillRegressForm->List, 1);
  ASSERT_TRUE(FramesUntil([this] { return Requests(42).size() == 1; }));
  // Row 1 is the second row, skill 3005. The request carries the skill's id and the bag slot 1,
  // but not the level.
  EXPECT_EQ(Requests(42)[0], TBodyBuilder(42, 1).U16(3005).U8(1).Bytes());
}

TEST_F(GiveBack, AnOpenWindowFollowsTheServersNewLevelsAndPoints) {
  Learn({{3001, 2}});
  UseBagItem(1);
  ASSERT_TRUE(FramesUntil([] { return Qe_SkillRegressForm->Visible; }));
  // A skill learned while the window is open gets its row without the item being used again.
  server_->Reply(OwnStat(110, 3, 3005));
  ASSERT_TRUE(FramesUntil([] { return Qe_SkillRegressForm->List->GetCount() == 2; }));
  EXPECT_EQ(Qe_SkillRegressForm->List->Lines, (std::vector<std::string>{"Lv 2", "Lv 3"}));
  ClickOn(*Qe_SkillRegressForm->CloseButton);
  server_->Reply(OwnStat(28, 7));
  // The window lists what the player has when it opens: the stat first.
  ASSERT_TRUE(Settled([] { return Player->GetStat(28) == 7; }));
  UseBagItem(3);
  ASSERT_TRUE(FramesUntil([] { return Qe_AttrRegressForm->Visible; }));
  ASSERT_EQ(Qe_AttrRegressForm->List->Lines, (std::vector<std::string>{"7"}));
  // The agility was not listed while it had no points; its first points add a row to the open
  // window.
  server_->Reply(OwnStat(30, 2));
  ASSERT_TRUE(FramesUntil([] { return Qe_AttrRegressForm->List->GetCount() == 2; }));
  EXPECT_EQ(Qe_AttrRegressForm->RowPictures, (std::vector<std::string>{"icon_ATK", "icon_AGI"}));
}

TEST_F(GiveBack, TheAttributeRowsFollowTheItem) {
  // Codes 27, 28 and 31 are shown with the pictures INT, ATK and HPX. With 4, 7 and 12 points, the
  // values tell which attribute a row belongs to.
  server_->Reply(OwnStat(27, 4));
  server_->Reply(OwnStat(28, 7));
  server_->Reply(OwnStat(31, 12));
  ASSERT_TRUE(Settled([] { return Player->GetStat(31) == 12; }));
  struct TAttrCase {
    int32_t slot;
    std::vector<std::string> pictures;
    std::vector<std::string> lines;
  };
  // The item decides which attributes are considered: slot 3 leaves out HPX, slot 4 also leaves
  // out INT, and slot 5 offers HPX alone.
  const TAttrCase cases[] = {
      {3, {"icon_INT", "icon_ATK"}, {"4", "7"}},
      {4, {"icon_ATK"}, {"7"}},
      {5, {"icon_HPX"}, {"12"}},
  };
  for (const TAttrCase& c : cases) {
    SCOPED_TRACE(c.slot);
    UseBagItem(c.slot);
    ASSERT_TRUE(FramesUntil([] { return Qe_AttrRegressForm->Visible; }));
    EXPECT_EQ(Qe_AttrRegressForm->RowPictures, c.pictures);
    EXPECT_EQ(Qe_AttrRegressForm->List->Lines, c.lines);
    ClickOn(*Qe_AttrRegressForm->CloseSmall, 4, 4);
    EXPECT_FALSE(Qe_AttrRegressForm->Visible);
  }
  // Closing the window keeps its rows: the one left is from the last case, slot 5.
  EXPECT_EQ(Qe_AttrRegressForm->List->RowData.size(), 1u);
  UseBagItem(3);
  ASSERT_TRUE(FramesUntil([] { return Qe_AttrRegressForm->Visible; }));
  EXPECT_EQ(Qe_AttrRegressForm->List->RowData,
            (std::vector<std::string>{cp874("ปัญญา"), cp874("โจมตี")}));
  ClickRow(*Qe_AttrRegressForm->List, 1);
  ASSERT_TRUE(FramesUntil([this] { return Requests(42).size() == 1; }));
  // Row 1 is the attack, sent as its statistic code 28 in one byte, followed by the item's slot 3.
  EXPECT_EQ(Requests(42)[0], TBodyBuilder(42, 2).U8(28).U8(3).Bytes());
}

TEST_F(GiveBack, TheResultsShowTheirTextsAndCloseTheWindows) {
  struct TResultCase {
    uint8_t result;
    const char* skill;
    const char* attribute;
  };
  const char* done = "ฟื้นฟูคะแนนสำเร็จ";
  const char* failed = "ฟื้นฟูคะแนนล้มเหลว";
  const char* limit = "คะแนนกำลังจะถึงขีดจำกัด";
  // The same number can mean different things in the two windows: 2 is the limit for attributes
  // but a failure for skills, and 4 the reverse. A null text means that the window closes without
  // a word, as 5 and 6 do for attributes and 7 does for both.
  const TResultCase cases[] = {{0, done, done},      {1, failed, failed},   {2, failed, limit},
                               {3, failed, failed},  {4, limit, failed},    {5, failed, nullptr},
                               {6, failed, nullptr}, {255, failed, failed}, {7, nullptr, nullptr}};
  // One skill and one attribute with points give both windows something to list.
  Learn({{3001, 2}});
  server_->Reply(OwnStat(27, 4));
  for (const TResultCase& c : cases) {
    for (uint8_t sub : {1, 2}) {
      SCOPED_TRACE(std::to_string(c.result) + "/" + std::to_string(sub));
      TPx_Form& form = sub == 1 ? static_cast<TPx_Form&>(*Qe_SkillRegressForm)
                                : static_cast<TPx_Form&>(*Qe_AttrRegressForm);
      UseBagItem(sub == 1 ? 1 : 3);
      ASSERT_TRUE(FramesUntil([&] { return form.Visible; }));
      // The text of the round before has to be gone; otherwise a silent result would still find it
      // in the panel.
      ClearPanel();
      server_->Reply(TBodyBuilder(42, sub).U8(c.result));
      ASSERT_TRUE(FramesUntil([&] { return !form.Visible; }));
      const char* text = sub == 1 ? c.skill : c.attribute;
      EXPECT_EQ(Px_MsgPanel->Visible ? Panel() : "", text ? cp874(text) : "");
      if (text) EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
      EXPECT_EQ(sub == 1 ? Qe_SkillRegressForm->ItemSlot : Qe_AttrRegressForm->ItemSlot, 0);
    }
  }
}

// Adds a second-generation warrior with three skills to the player, on top of the bag and the open
// window of the base fixture.
class WarriorSkills : public GiveBack {
 protected:
  static constexpr uint8_t WarriorSlot = 2;
  void SetUp() override {
    GiveBack::SetUp();
    if (HasFatalFailure()) return;
    // The second-generation warrior walks as the player's general in slot 2.
    auto& w = Player->Followers[WarriorSlot];
    w = std::make_unique<TFollowNpc>(-1, Player);
    w->Present = true;
    w->Order = 1;
    w->SkillSource = 4;
    Player->ChildKind = WarriorSlot;
    // Entries 2, 8 and 9 get the skills 3001, 3005 and 3006 with the entry's number as level, and
    // the other six stay empty. A row reading "Lv 8" therefore comes from entry 8, even though it
    // is the second row.
    for (uint8_t entry = 1; entry <= 9; ++entry) {
      const uint16_t id = entry == 2 ? 3001 : entry == 8 ? 3005 : entry == 9 ? 3006 : 0;
      server_->Reply(TBodyBuilder(69, 6).U8(entry).U16(id).U8(id ? entry : 0));
      // The skills are held twice, in the player's ChildSkills and in the follower's OwnSkills.
      // Both are filled here because the deletion tests check that both are cleared.
      Player->ChildSkills[entry] = {id, uint8_t(id ? entry : 0)};
    }
    ASSERT_TRUE(Settled([&] { return Warrior().OwnSkills[9].Id == 3006; }));
  }
  TFollowNpc& Warrior() { return *Player->Followers[WarriorSlot]; }
  void OpenWarrior() {
    // The item is used directly, without a click in the bag; 6 is the warrior item's slot, which
    // the window keeps as ItemSlot.
    ThingManage->UseItem(6, 1, 1, 0);
    ASSERT_TRUE(FramesUntil([] { return Tq_ChildSkillDelForm->Visible; }));
  }
};

TEST_F(WarriorSkills, ADoubleClickDeletesOneSkillAndAFailureKeepsTheWindow) {
  OpenWarrior();
  EXPECT_EQ(Tq_ChildSkillDelForm->ItemSlot, 6);
  EXPECT_EQ(Tq_ChildSkillDelForm->List->Lines, (std::vector<std::string>{"Lv 2", "Lv 8", "Lv 9"}));
  ClickRow(*Tq_ChildSkillDelForm->List, 1);
  ASSERT_TRUE(FramesUntil([this] { return Requests(69).size() == 1; }));
  // The request names the skill, its entry and the item's slot. Row 1 is entry 8, since the empty
  // entries 3 to 7 have no rows.
  EXPECT_EQ(Requests(69)[0], TBodyBuilder(69, 1).U16(3005).U8(8).U8(6).Bytes());
  ClearPanel();
  // The 69/10 fields are the kind of deletion (1 for a single skill), the result (0 for success,
  // here 2) and the entry. After the failure the row and ItemSlot are still there, so the same
  // click can be repeated.
  server_->Reply(TBodyBuilder(69, 10).U8(1).U8(2).U8(8));
  ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  EXPECT_EQ(Panel(), cp874("การลบทักษะของนักรบรุ่นที่สองล้มเหลว"));
  EXPECT_TRUE(Tq_ChildSkillDelForm->Visible);
  EXPECT_EQ(Tq_ChildSkillDelForm->ItemSlot, 6);
  ClickRow(*Tq_ChildSkillDelForm->List, 1);
  ASSERT_TRUE(FramesUntil([this] { return Requests(69).size() == 2; }));
  ClearPanel();
  server_->Reply(TBodyBuilder(69, 10).U8(1).U8(0).U8(8));
  ASSERT_TRUE(FramesUntil([] { return !Tq_ChildSkillDelForm->Visible; }));
  EXPECT_EQ(Panel(), cp874("การลบทักษะของนักรบรุ่นที่สองเสร็จสมบูรณ์"));
  EXPECT_EQ(Warrior().OwnSkills[8].Id, 0);
  EXPECT_EQ(Player->ChildSkills[8].Id, 0);
  // Deleting entry 8 moves nothing up: 3006 keeps its place in entry 9.
  EXPECT_EQ(Warrior().OwnSkills[9].Id, 3006);
  EXPECT_EQ(Tq_ChildSkillDelForm->ItemSlot, 0);
}

TEST_F(WarriorSkills, AGroupResultClearsItsThreeEntriesAndLeavesTheWindowOpen) {
  OpenWarrior();
  // Kind 2 deletes a group of three entries. Group 3 ends at entry 3 * 3 = 9 and so covers 7 to 9;
  // entry 2 lies outside it and keeps its skill.
  server_->Reply(TBodyBuilder(69, 10).U8(2).U8(0).U8(3));
  ASSERT_TRUE(FramesUntil([this] { return Warrior().OwnSkills[9].Id == 0; }));
  for (size_t k = 7; k <= 9; ++k) {
    EXPECT_EQ(Warrior().OwnSkills[k].Id, 0) << k;
    EXPECT_EQ(Player->ChildSkills[k].Id, 0) << k;
  }
  EXPECT_EQ(Warrior().OwnSkills[2].Id, 3001);
  EXPECT_TRUE(Tq_ChildSkillDelForm->Visible);
  // The item slot is given up although the window stays open, unlike after a failed deletion.
  EXPECT_EQ(Tq_ChildSkillDelForm->ItemSlot, 0);
  // Groups and entries the warrior does not have clear nothing.
  server_->Reply(TBodyBuilder(69, 10).U8(2).U8(0).U8(4));
  // Entry 10 lies beyond the warrior's nine, so no skill goes, but the successful single result
  // still closes the window, which the wait below uses as its sign that both messages were
  // handled.
  server_->Reply(TBodyBuilder(69, 10).U8(1).U8(0).U8(10));
  ASSERT_TRUE(FramesUntil([] { return !Tq_ChildSkillDelForm->Visible; }));
  EXPECT_EQ(Warrior().OwnSkills[2].Id, 3001);
}
}  // namespace
}  // namespace give_back_test
