// The growth formulas over coefficients read from Data\Formula.Dat: maximum HP and SP by stage
// and class, the experience and point rows, item growth costs, grades, level gaps and the caps;
// and what a missing or cut coefficient file tells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/calculator.h"
#include "fight/formula_table.h"
#include "items/item_table.h"
#include "items/rank_table.h"
#include "tests/items/table_fixture.h"
#include "tools/skill_writer.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
using namespace table_rows;

// Small round coefficients keep the expected values computable by hand: with exponent 2 and addend
// 5, level 3 costs 3 * 3 + 5 = 14 experience.
TFormulaValues Sample() {
  TFormulaValues v;
  v.ExpExponent = 2.0;
  v.ExpAddend = 5;
  v.HpExponent = 0.5;
  v.HpAttribute = 2;
  v.HpPerLevel = 3;
  v.HpBase = 40;
  v.SpExponent = 0.5;
  v.SpAttribute = 1;
  v.SpPerLevel = 2;
  v.SpBase = 20;
  return v;
}

// The calculator's functions are static and take their coefficients through the global FFormula,
// so the fixture points it at its own table and clears it before that table is destroyed.
class Growth : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    Write("Formula.Dat", Formula(Sample()).Bytes());
    FFormula = &formula_;
    formula_.LoadFromFile();
  }
  void TearDown() override {
    FFormula = nullptr;
    TableTest::TearDown();
  }
  TFormula formula_;
};

TEST_F(Growth, TheRecordIsReadWithoutAMessage) {
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(formula_.HpBase(), 40);
  EXPECT_EQ(formula_.ExpAddend(), 5u);
  EXPECT_DOUBLE_EQ(formula_.SpPerLevel(), 2);
}

// At stage 0 the HP is 4 * 10 * 2 + 16 * 3 = 128 from the file's exponent, attribute and level
// terms, then the base 40, a fixed 2 per point = 20, and extra plus bonus = 3. The SP is 4 * 10 +
// 16 * 2 = 72, the base 20 and the same 3. Class makes no difference at stage 0; a stage 2 class
// outside 1 to 4, or stage 3, gives 0 without even adding extra and bonus.
TEST_F(Growth, MaximaByStageAndClass) {
  struct TCase {
    uint8_t stage, klass;
    int32_t extra, bonus, hp, sp;
  };
  // Level 16, 10 points: 16^0.5 = 4, 16^0.35 = 2.639, 16^0.25 = 2.
  const TCase cases[] = {
      {0, 0, 1, 2, 128 + 40 + 20 + 3, 72 + 20 + 3},
      {0, 3, 1, 2, 128 + 40 + 20 + 3, 72 + 20 + 3},
      {1, 0, 1, 2, 128 + 180 + 40 + 3, 72 + 110 + 3},
      {2, 1, 1, 2, 114 + 280 + 250 + 3, 72 + 160 + 3},
      {2, 2, 1, 2, 127 + 380 + 300 + 3, 72 + 160 + 3},
      {2, 3, 1, 2, 101 + 180 + 230 + 3, 92 + 310 + 3},
      {2, 4, 1, 2, 101 + 180 + 210 + 3, 102 + 410 + 3},
      {2, 5, 1, 2, 0, 0},
      {2, 0, 1, 2, 0, 0},
      {3, 1, 1, 2, 0, 0},
      {0, 0, 0, -1000, 0, 72 + 20 - 1000},
      {2, 4, -600, 0, 0, 102 + 410 - 600},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " class " + std::to_string(c.klass) +
                 " extra " + std::to_string(c.extra) + " bonus " + std::to_string(c.bonus));
    // HP stops at 0: 188 - 1000 gives 0.
    EXPECT_EQ(TCalculator::MaxHP(16, 10, c.stage, c.klass, c.extra, c.bonus), c.hp);
    // SP has no such floor, so the same bonus leaves 92 - 1000 = -908.
    EXPECT_EQ(TCalculator::MaxSP(16, 10, c.stage, c.klass, c.extra, c.bonus), c.sp);
  }
}

TEST_F(Growth, ExperienceRows) {
  EXPECT_EQ(TCalculator::LevelExp(10, 1), 1000 + 5);
  EXPECT_EQ(TCalculator::LevelExp(10, 2), 1122 + 5);
  EXPECT_EQ(TCalculator::LevelExp(10, 7), 1000 + 5) << "other kinds grow as kind 1";
  EXPECT_EQ(TCalculator::LevelExp(3, 0), 9 + 5) << "kind 0 by the file's exponent";
  EXPECT_EQ(TCalculator::TotalExp(0, 0), 0);
  // The levels cost 1 + 5, 4 + 5 and 9 + 5, together 29. A level is reached when the points equal
  // its total, so 28 still gives level 2 and 29 gives level 3.
  EXPECT_EQ(TCalculator::TotalExp(3, 0), 6 + 9 + 14);
  EXPECT_EQ(TCalculator::LevelFromExp(28, 0, 0), 2);
  EXPECT_EQ(TCalculator::LevelFromExp(29, 0, 0), 3);
  EXPECT_EQ(TCalculator::LevelFromExp(0, 0, 0), 0);
  EXPECT_EQ(TCalculator::LevelFromExp(2147483647, 0, 0), 200) << "never past 200";
  EXPECT_EQ(TCalculator::LevelFromExp(2147483647, 1, 150), 200);
}

// CartKind 2 moves a character from growth kind 0 to kind 1. A general's GrowthKind counts only
// once its GrowthFlag is set; until then it grows as kind 1 like the others.
TEST_F(Growth, TheTotalExperienceOfACharacterFollowsItsGrowthKind) {
  THuman plain;
  plain.Level = 10;
  EXPECT_EQ(TCalculator::HumanTotalExp(plain), TCalculator::TotalExp(10, 0));
  plain.CartKind = 2;
  EXPECT_EQ(TCalculator::HumanTotalExp(plain), TCalculator::TotalExp(10, 1));
  TFollowNpc general;
  general.Level = 10;
  general.CartKind = 2;
  general.GrowthKind = 2;
  EXPECT_EQ(TCalculator::HumanTotalExp(general), TCalculator::TotalExp(10, 1));
  general.GrowthFlag = 1;
  EXPECT_EQ(TCalculator::HumanTotalExp(general), TCalculator::TotalExp(10, 2));
}

TEST_F(Growth, PointRows) {
  // Each cost is the cube of the level plus 20, for example 27 + 20 = 47 for level 3. The first
  // three add up to 96, so 95 points stay at level 2.
  const int32_t costs[] = {21, 28, 47, 84, 145};
  for (uint16_t i = 1; i <= 5; ++i) EXPECT_EQ(TCalculator::PointCost(i), costs[i - 1]) << i;
  EXPECT_EQ(TCalculator::TotalPoints(0), 0u);
  EXPECT_EQ(TCalculator::TotalPoints(3), 96u);
  EXPECT_EQ(TCalculator::LevelFromPoints(96, 0), 3);
  EXPECT_EQ(TCalculator::LevelFromPoints(95, 0), 2);
  // All 200 levels cost 404014000 points together, so here the cap decides and not the points.
  EXPECT_EQ(TCalculator::LevelFromPoints(4294967295u, 0), 200);
}

TEST_F(Growth, ItemGrowthCostsAndLevels) {
  // Byte 47 of the item record holds the grade, here 2, which the costs below depend on.
  Write("Item.Dat", ItemFile().Add(Item(101).U8(47, 2)));
  TFItem items;
  items.LoadFromFile();
  FItem = &items;
  // The costs are the squares of 19, 32 and 45, rising by 13 a level; their sum 3410 is exactly
  // what level 3 needs.
  EXPECT_EQ(TCalculator::SkillLevelCost(2, 1), 361);
  EXPECT_EQ(TCalculator::SkillLevelCost(2, 2), 1024);
  EXPECT_EQ(TCalculator::SkillLevelCost(2, 3), 2025);
  EXPECT_EQ(TCalculator::SkillPointsToLevel(101, 0), 0u);
  EXPECT_EQ(TCalculator::SkillPointsToLevel(101, 3), 3410u);
  EXPECT_EQ(TCalculator::SkillPointsToLevel(999, 1), 169u) << "an absent item has grade 0";
  EXPECT_EQ(TCalculator::SkillLevelFromPoints(101, 0, 3409), 2);
  EXPECT_EQ(TCalculator::SkillLevelFromPoints(101, 0, 3410), 3);
  EXPECT_EQ(TCalculator::SkillLevelFromPoints(101, 2, 3410), 3)
      << "the points are counted from level 1 whatever the start";
  EXPECT_EQ(TCalculator::SkillLevelFromPoints(101, 5, 0), 5) << "never below the start";
  EXPECT_EQ(TCalculator::SkillLevelFromPoints(101, 0, 4294967295u), 20);
  // The table is a local of this test, so the global must be cleared before it goes out of scope.
  // EXPECT checks do not return, so this is reached after a failed one too.
  FItem = nullptr;
}

TEST_F(Growth, GradesAndLevelGaps) {
  // 32 and 243 are the fifth powers of 2 and 3 and still belong to the lower grade; the next value
  // starts the new one.
  const std::pair<int32_t, int32_t> grades[] = {
      {0, 0}, {1, 1}, {2, 1}, {32, 1}, {33, 2}, {243, 2}, {244, 3}, {-5, 0}, {2147483647, 42}};
  for (const auto& [value, grade] : grades)
    EXPECT_EQ(TCalculator::GradeOfValue(value), grade) << value;
  struct TGap {
    int32_t own, other;
    uint8_t value;
    int32_t result;
  };
  // Being 5 levels below takes 3 a level, 70 - 15 = 55, while 5 levels above takes 10. The result
  // does not fall below 0. The rows with extreme levels have gaps at the edge of 32 bits or
  // beyond, which must not wrap.
  const TGap gaps[] = {{30, 35, 70, 55},     {40, 35, 70, 60}, {10, 80, 50, 0},
                       {35, 35, 20, 20},     {34, 35, 0, 0},   {-2147483647, 2147483647, 255, 0},
                       {2147483647, 0, 9, 9}};
  for (const TGap& g : gaps)
    EXPECT_EQ(TCalculator::LevelGapValue(g.own, g.other, g.value), g.result)
        << g.own << " " << g.other << " " << int(g.value);
}

TEST_F(Growth, ThePlayersMaximaAddItsBoostItsRanksBonusAndItsEquipment) {
  // Rank one starts at value 0 and rank two at 100, so RankValue 50 picks the first and 150 the
  // second. Kind 207 adds to HP and kind 208 to SP.
  Write("Rank.Dat", TRecordFileWriter(43)
                        .Add(Rank("one", 0, {{{207, 50}, {208, 30}}}))
                        .Add(Rank("two", 100, {{{207, 200}}})));
  TFRank ranks;
  ranks.LoadFromFile();
  FRank = &ranks;
  THuman h;
  h.Kind = 1;
  h.Level = 16;
  h.Attributes[5] = 6;
  h.Stat218 = 2;
  h.BonusKind = 218;
  h.BonusValue = 2;
  h.Stat215 = 1;
  h.Stat207 = 2;
  h.Attributes[6] = 10;
  h.Stat216 = 1;
  h.Stat208 = 2;
  h.RankValue = 50;
  // Points 6 + bonus 2 + boost 2 = 10, as in the stage rows; the rank's 50 with the equipment's 2.
  EXPECT_EQ(TCalculator::PlayerMaxHP(h), 128 + 40 + 20 + 1 + 52);
  EXPECT_EQ(TCalculator::PlayerMaxSP(h), 72 + 20 + 1 + 32) << "the boost is of the HP's kind";
  EXPECT_EQ(TCalculator().HumanMaxHP(h), 128 + 40 + 20 + 1 + 52);
  h.RankValue = 150;
  EXPECT_EQ(TCalculator::PlayerMaxHP(h), 128 + 40 + 20 + 1 + 202);
  EXPECT_EQ(TCalculator::PlayerMaxSP(h), 72 + 20 + 1 + 2) << "the rank has no SP bonus";
  h.RankValue = 50;
  // The field is unsigned but read as signed: 6 - 100 + 2 is -92 points, counted as 0. What
  // remains is 16 * 3 = 48, the base 40, the extra 1 and the 52 of rank and equipment.
  h.Stat218 = uint32_t(-100);
  EXPECT_EQ(TCalculator::PlayerMaxHP(h), 48 + 40 + 0 + 1 + 52) << "points below 0 count 0";
  FRank = nullptr;
}

TEST_F(Growth, TheCurrentGeneralGrowsByItsOwnStageAndClassAndOthersByTheirStage) {
  const TCalculator calc;
  TPlayer player;
  Player = &player;
  TFollowNpc& general = *player.Followers[2];
  general.Id = 7001;
  general.Level = 16;
  general.Attributes[5] = 10;
  general.Stat215 = 1;
  general.Stat207 = 2;
  general.OwnRebirthStage = 2;
  general.OwnCareer = 1;
  general.CartKind = 2;
  EXPECT_EQ(calc.OtherMaxHP(general), 128 + 180 + 40 + 3)
      << "not the current general: stage 1 for a character of stage 2, no class";
  // Selecting the slot makes the general current, so its own stage 2 and class 1 now apply; a
  // nonzero LinkValue undoes that below.
  player.SelectedFollowerSlot = 2;
  EXPECT_EQ(calc.OtherMaxHP(general), 114 + 280 + 250 + 3);
  EXPECT_EQ(calc.HumanMaxHP(general), 114 + 280 + 250 + 3);
  general.LinkValue = 1;
  EXPECT_EQ(calc.OtherMaxHP(general), 128 + 180 + 40 + 3) << "a linked general";
  THuman other;
  other.Kind = 2;
  other.Level = 16;
  other.Attributes[5] = 10;
  other.Stat215 = 1;
  other.Stat207 = 2;
  // Stat215 is left out for this kind, while Stat207 still counts: 2 is added instead of 3.
  EXPECT_EQ(calc.HumanMaxHP(other), 128 + 40 + 20 + 2) << "only a general has its extra";
  Player = nullptr;
}
}  // namespace

TEST(FormulaFile, AMissingOrCutFileIsToldAndKeepsWhatWasRead) {
  ProgramFolder folder;
  ScopedDialogRecorder dialogs;
  TFormula f;
  f.LoadFromFile();
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Formula.Dat檔不存在"});
  // With no coefficients read, the powers, level terms and base vanish and only the fixed 2 per
  // point is left: 2 * 5 = 10.
  EXPECT_EQ(TCalculator::MaxHP(10, 5, 0, 0, 0, 0), 10) << "the fixed terms alone";
  const std::string bytes = table_rows::Formula(Sample()).Bytes();
  // The cut at 174 bytes falls after the HP base and before the SP base, so the first is read and
  // the second stays 0.
  folder.Write("Data\\Formula.Dat", bytes.substr(0, 174));
  f.LoadFromFile();
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"Formula.Dat檔不存在", "讀Formula.Dat檔錯誤"}));
  EXPECT_EQ(f.HpBase(), 40) << "read before the cut";
  EXPECT_EQ(f.SpBase(), 0);
  folder.Write("Data\\Formula.Dat", bytes + std::string(300, '\xFF'));
  f.LoadFromFile();
  // The recorder keeps earlier texts, so a count still at 2 means that this load told nothing.
  EXPECT_EQ(dialogs.Texts().size(), 2u) << "a longer file gives its first record";
  EXPECT_EQ(f.SpBase(), 20);
}
