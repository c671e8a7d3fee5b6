// Statistics by code, as messages 8/1 (the local player) and 8/2 (one of its
// followers) bring them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "core/main_window.h"
#include "fight/calculator.h"
#include "fight/formula_table.h"
#include "hud/input_bar.h"
#include "hud/skill_form.h"
#include "platform/files.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "tools/skill_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
// Builds statistic messages, sends them through Receive and checks what the player or a follower
// holds afterwards. Both builders send a value as a sign byte, 1 for zero or more and 2 for
// negative, and then its size, so -7 goes out as 2 and 7. The extra number comes last; codes 50,
// 110 and 209 use it to pick an entry, a skill or a kind. A table of cases checks one code after
// another on both receivers, and the later tests cover clamping, computed maxima, refused indexes
// and the windows that react.
std::string OwnStat(uint8_t code, int32_t value, int32_t extra = 0) {
  return TBodyBuilder(8, 1)
      .U8(code)
      .U8(value < 0 ? 2 : 1)
      .I32(value < 0 ? -value : value)
      .I32(extra);
}
// The slot is written as given, so a test can also send one that must be refused, such as 0, 5 or
// 65535.
std::string FollowerStat(uint16_t slot, uint8_t code, int32_t value, int32_t extra = 0) {
  return TBodyBuilder(8, 2)
      .U8(4)
      .U16(slot)
      .U8(code)
      .U8(value < 0 ? 2 : 1)
      .I32(value < 0 ? -value : value)
      .I32(extra);
}

// The reader takes a THuman, the common base of the player and the follower, so one lambda serves
// both. The result is 64 bits wide so that signed and unsigned fields compare by value; stored
// differs from value where the field clamps or the reader folds two fields into one number.
struct FieldCase {
  const char* name;
  uint8_t code;
  int32_t value;
  int32_t extra;
  std::function<int64_t(const THuman&)> field;
  int64_t stored;
};
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << c.name;
}

class StatisticFields : public DispatcherTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(StatisticFields, TheCodeNamesTheField) {
  const FieldCase& c = GetParam();
  Receive(OwnStat(c.code, c.value, c.extra));
  EXPECT_EQ(c.field(*Player), c.stored);
  Receive(FollowerStat(3, c.code, c.value, c.extra));
  EXPECT_EQ(c.field(*Player->Followers[3]), c.stored);
}

// The names become parts of the test names, so they must be unique and hold only letters, digits
// and underscores. Codes 27 to 32 fill Attributes at code - 26. Hp and Sp stop at 65535, while
// code 207 keeps 70000 whole. For 209 the extra is the kind and the value the amount, folded here
// as 218 x 1000 + 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, StatisticFields,
    ::testing::Values(
        FieldCase{"element", 24, 3, 0, [](const THuman& h) { return h.Element; }, 3},
        FieldCase{"hp_clamped_high", 25, 70000, 0, [](const THuman& h) { return h.Hp; }, 65535},
        FieldCase{"sp_clamped_high", 26, 70000, 0, [](const THuman& h) { return h.Sp; }, 65535},
        FieldCase{"first_attribute", 27, 11, 0, [](const THuman& h) { return h.Attributes[1]; },
                  11},
        FieldCase{"fourth_attribute", 30, 14, 0, [](const THuman& h) { return h.Attributes[4]; },
                  14},
        FieldCase{"hp_attribute", 31, 15, 0, [](const THuman& h) { return h.Attributes[5]; }, 15},
        FieldCase{"sp_attribute", 32, 16, 0, [](const THuman& h) { return h.Attributes[6]; }, 16},
        FieldCase{"level", 35, 42, 0, [](const THuman& h) { return h.Level; }, 42},
        FieldCase{"stat36_negative", 36, -7, 0, [](const THuman& h) { return int32_t(h.Stat36); },
                  -7},
        FieldCase{"stat37", 37, 300, 0, [](const THuman& h) { return h.Stat37; }, 300},
        FieldCase{"stat50_by_extra", 50, 9, 5, [](const THuman& h) { return h.Stat50[5]; }, 9},
        FieldCase{"stat62", 62, 13, 0, [](const THuman& h) { return h.Stat62; }, 13},
        FieldCase{"experience", 63, 123456, 0, [](const THuman& h) { return h.Experience; },
                  123456},
        FieldCase{"stat66", 66, 66, 0, [](const THuman& h) { return h.Stat66; }, 66},
        FieldCase{"max_hp", 205, 900, 0, [](const THuman& h) { return h.MaxHp; }, 900},
        FieldCase{"max_sp", 206, 800, 0, [](const THuman& h) { return h.MaxSp; }, 800},
        FieldCase{"stat207", 207, 70000, 0, [](const THuman& h) { return h.Stat207; }, 70000},
        FieldCase{"bonus_kind_and_value", 209, 7, 218,
                  [](const THuman& h) { return h.BonusKind * 1000 + h.BonusValue; }, 218007},
        FieldCase{"stat214", 214, 5, 0, [](const THuman& h) { return h.Stat214; }, 5},
        FieldCase{"stat216", 216, 6, 0, [](const THuman& h) { return h.Stat216; }, 6},
        FieldCase{"stat219", 219, 8, 0, [](const THuman& h) { return h.Stat219; }, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatcherTest, PointsAreClampedToAWordAndOnlyKnownCodesAreReadBack) {
  Receive(OwnStat(25, 100));
  Receive(OwnStat(26, 100));
  // A new value replaces the old one: -5 after 100 gives 0, not 95. And -70000 must be clamped
  // before it is narrowed, since its low 16 bits alone would read 61072.
  Receive(OwnStat(25, -5));
  Receive(OwnStat(26, -70000));
  EXPECT_EQ(Player->Hp, 0);
  EXPECT_EQ(Player->Sp, 0);

  Receive(OwnStat(36, 77));
  Receive(OwnStat(64, 5));
  Receive(OwnStat(20, 5));
  EXPECT_EQ(Player->GetStat(36), 77);
  EXPECT_EQ(Player->GetStat(64), 0) << "the player has no loyalty";
  // A code that GetStat does not know answers 0, so a 0 from it does not prove that the field is
  // 0.
  EXPECT_EQ(Player->GetStat(20), 0);
  EXPECT_EQ(Player->GetStat(210), 0) << "not read back by code";
}

// Each statistic that enters a maximum recomputes it by the growth formulas, over what the
// server sent before; the boost counts only toward the maximum of its kind.
TEST_F(DispatcherTest, TheMaximaAreRecomputedByTheGrowthFormulas) {
  Own(Calculator);
  table_rows::TFormulaValues v;
  // Exponents of 1 change nothing, so the sums below can be worked out without powers.
  v.HpExponent = v.SpExponent = 1.0;
  v.HpAttribute = 0.5;
  v.SpAttribute = 0.25;
  v.HpPerLevel = 10;
  v.SpPerLevel = 5;
  v.HpBase = 100;
  v.SpBase = 50;
  Own(FFormula).ReadRecord(table_rows::Formula(v).Bytes());
  // These two must leave no trace: the statistics that follow recompute both maxima from the
  // formula.
  Receive(OwnStat(205, 900));
  Receive(OwnStat(206, 800));
  // Codes 31 and 32 are the attribute points, to which 218 and 219 add 3 and 2. Codes 207 and 215
  // add 7 and 5 straight to the hp maximum, 208 and 216 add 6 and 4 to the sp maximum.
  const std::pair<uint8_t, int32_t> stats[] = {{31, 20}, {32, 10}, {35, 4},  {207, 7}, {208, 6},
                                               {215, 5}, {216, 4}, {218, 3}, {219, 2}};
  for (const auto& [code, value] : stats) Receive(OwnStat(code, value));
  // The extra 218 ties the boost to the hp points, so its 8 must not reach the sp points that 219
  // raises.
  Receive(OwnStat(209, 8, 218));
  // Level 4, points 20 + bonus 3 + boost 8: R(4 x 31 x 0.5 + 4 x 10) + 100 + 2 x 31 + 5 + 7.
  EXPECT_EQ(Player->MaxHp, 102 + 100 + 62 + 5 + 7);
  // Points 10 + bonus 2, no boost of its kind: R(4 x 12 x 0.25 + 4 x 5) + 50 + 4 + 6.
  EXPECT_EQ(Player->MaxSp, 32 + 50 + 4 + 6);
}

TEST_F(DispatcherTest, AnEntryOfStatistic50OutsideOneToFiveIsIgnoredWithALine) {
  // 0 and 6 lie just outside the range. -1 and 65536 show that the full signed number is checked.
  for (int32_t extra : {0, 6, -1, 65536}) {
    // Emptied each time, so that the one line counted belongs to this entry.
    Form1->Memo1->Clear();
    Receive(OwnStat(50, 9, extra));
    EXPECT_EQ(Form1->Memo1->Lines.Count(), 1) << extra;
  }
  for (uint16_t value : Player->Stat50) EXPECT_EQ(value, 0);
}

TEST_F(DispatcherTest, OnlyTheFollowerSlotsOneToFourTakeAStatistic) {
  Receive(FollowerStat(4, 36, 9));
  EXPECT_EQ(Player->Followers[4]->GetStat(36), 9);
  for (uint16_t slot : {0, 5, 65535}) {
    Form1->Memo1->Clear();
    // The refused messages carry 10 and the accepted one carried 9, so a 10 found in a follower
    // below would betray a message that got through.
    Receive(FollowerStat(slot, 36, 10));
    EXPECT_EQ(Form1->Memo1->Lines.Count(), 1) << slot;
  }
  for (const auto& follower : Player->Followers)
    EXPECT_NE(follower->GetStat(36), 10) << "slot " << follower->PickId - 900;
}

TEST_F(DispatcherTest, TheChatBarExtendsFromStatistic62Of13) {
  Own(Px_InputBar);
  Receive(OwnStat(62, 12));
  EXPECT_FALSE(Px_InputBar->Extended);
  // 13 goes to a follower before the player gets it, so the bar can open only through the player's
  // own value.
  Receive(FollowerStat(1, 62, 13));
  EXPECT_FALSE(Px_InputBar->Extended) << "a follower's value is its own";
  Receive(OwnStat(62, 13));
  EXPECT_TRUE(Px_InputBar->Extended);
}

TEST_F(DispatcherTest, Statistic37PointsTheHiddenSkillWindowAtItsCharacterWhileItLives) {
  Own(Px_SkillForm);
  // The window is not shown yet, so the statistic alone chooses whose skills it holds.
  Receive(FollowerStat(2, 37, 5));
  EXPECT_EQ(Px_SkillForm->ShownCharacter, Player->Followers[2].get());
  Px_SkillForm->Show();
  // The equipment window shows the general's skills in the open window.
  Px_SkillForm->ShowSkillsOf(Player->Followers[2].get());
  Receive(OwnStat(37, 6));
  EXPECT_EQ(Px_SkillForm->ShownCharacter, Player->Followers[2].get())
      << "a shown window keeps its own";
  Px_SkillForm->Hide();
  // Renew replaces the player together with its followers. The window holds a plain pointer to one
  // of them, which would dangle if it were not cleared, even while the window is hidden.
  TPlayer::Renew();
  EXPECT_EQ(Px_SkillForm->ShownCharacter, nullptr) << "the old follower is gone";
}

// The value is the new loyalty, set against the 50 that SetUp gives. The notice tells the
// difference without a sign: 40 reads as down 10, 65 as up 15, and an unchanged 50 as up 0.
struct LoyaltyCase {
  const char* name;
  int32_t value;
  uint8_t fightState;
  const char* text;  // UTF-8, null: no notice
};
void PrintTo(const LoyaltyCase& c, std::ostream* os) {
  *os << c.name;
}

class FollowerLoyalty : public DispatcherTest, public ::testing::WithParamInterface<LoyaltyCase> {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // The notice is shown in this panel, so it has to exist before a loyalty message arrives.
    Own(Px_MsgPanel);
    Player->Followers[2]->Name = "Guan";
    Player->Followers[2]->Loyalty = 50;
  }
};

TEST_P(FollowerLoyalty, AChangeIsToldOutsideFights) {
  const LoyaltyCase& c = GetParam();
  Player->FightState = c.fightState;
  Receive(FollowerStat(2, 64, c.value));
  // The new loyalty is stored during a fight as well; only the notice is left out.
  EXPECT_EQ(Player->Followers[2]->Loyalty, c.value);
  ExpectPanel({c.name, "", c.text, 2000});
}

INSTANTIATE_TEST_SUITE_P(Changes, FollowerLoyalty,
                         ::testing::Values(LoyaltyCase{"down", 40, 0, "Guan ระดับความซื่อสัตย์ ลดลง 10"},
                                           LoyaltyCase{"up", 65, 0, "Guan ระดับความซื่อสัตย์ เพิ่มขึ้น 15"},
                                           LoyaltyCase{"same", 50, 0, "Guan ระดับความซื่อสัตย์ เพิ่มขึ้น 0"},
                                           LoyaltyCase{"in_a_fight", 40, 1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

class FollowerSkills : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    NpcEntry general;
    general.npcId = 18001;
    general.name = "General";
    // The record's three skills, u16 at 66, 68 and 70: 1001, 1002, 1003.
    general.raw = {{66, 0xE9}, {67, 0x03}, {68, 0xEA}, {69, 0x03}, {70, 0xEB}, {71, 0x03}};
    // A copy of the general whose raw bytes are then replaced as a whole, so of the skills this
    // record sets just the first.
    NpcEntry other = general;
    other.npcId = 18002;
    other.raw = {{66, 0x10}, {67, 0x27}};  // 10000
    folder_.Write("Data\\Npc.Dat", NpcFile({general, other}));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    // Ties follower 1 to the general's record, whose skills decide which ones it can learn.
    Player->Followers[1]->Id = 18001;
  }
  void TearDown() override {
    delete FNpc;
    FNpc = nullptr;
    DispatcherTest::TearDown();
  }
  ProgramFolder folder_;
};

TEST_F(FollowerSkills, ALearnedSkillOfTheRecordSetsItsLevel) {
  TFollowNpc& f = *Player->Followers[1];
  // Skill 1002 is the record's second, so its level goes to entry 2; the skills count from 1.
  Receive(FollowerStat(1, 110, 4, 1002));
  EXPECT_EQ(f.SkillLevels, (std::array<uint8_t, 4>{0, 0, 4, 0}));
  Receive(FollowerStat(1, 110, 9, 1009));
  // 10000 is a skill of record 18002 only, so it is refused here and accepted once the follower
  // stands for that record.
  Receive(FollowerStat(1, 110, 9, 10000));
  EXPECT_EQ(f.SkillLevels, (std::array<uint8_t, 4>{0, 0, 4, 0})) << "no skill of its record";
  // Transformed, the follower stands for the other record.
  f.NpcNumber = 18002;
  // NpcNumber now goes before Id: 10000 is the first skill of 18002 and sets entry 1, while the
  // level 4 learned earlier stays in entry 2.
  Receive(FollowerStat(1, 110, 2, 10000));
  EXPECT_EQ(f.SkillLevels, (std::array<uint8_t, 4>{0, 2, 4, 0}));
}
}  // namespace
