// The close-combat effects on the effect bench: the hit calls each makes and the light slots it
// lights, the spark's rules (the first attacker, a blocked hit), the weapon's variant, the
// hopping strike's choice of neighbours, the dash's growth, the test attack's spark kinds, and
// targets that are gone, fallen or whose results came short.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fight/effects/hand_fight2.h"
#include "items/item_table.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tools/record_file_writer.h"

namespace {
constexpr uint16_t NormalAttack = 1;
constexpr uint16_t TestAttack = 254;
constexpr uint16_t Combo = 111;
constexpr uint16_t Hopping = 112;
constexpr uint16_t Dash = 79;
constexpr uint8_t NoCell = 255;
constexpr uint16_t Bow = 7001;

class Melee : public EffectBench {
 protected:
  void Prepare() override {
    EffectBench::Prepare();
    using namespace table_rows;
    folder_.Write("Data/Item.Dat", ItemFile().Add(Item(Bow).Kind(1).Category(7)).Bytes());
  }
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }

  THitCall Show(int32_t caster, int32_t row, int32_t column) const {
    return {false, caster, uint8_t(row), uint8_t(column), 1, 1};
  }
  THitCall Apply(int32_t caster, int32_t row, int32_t column, uint8_t hits = 1) const {
    return {true, caster, uint8_t(row), uint8_t(column), 30, hits};
  }
  // The slots of a runner that lit while the effect played.
  std::set<size_t> SlotsLit(int32_t place) const {
    std::set<size_t> out;
    for (auto [p, s] : lights_)
      if (p == place) out.insert(s);
    return out;
  }
  // Plays a number with a hit queued on the target, and on its living neighbours unless the hit
  // is blocked, and checks that it ends and leaves the field as it was.
  void PlayQueued(uint16_t number, int32_t caster, int32_t target, uint8_t reaction = 0) {
    std::vector<int32_t> row{target};
    const TFightHum* t = FightField->Fighter(target);
    for (int dc : {-1, 1}) {
      const int32_t p = PlaceAt(t->Row, t->Column + dc);
      if (reaction == 0 && p >= 0 && FightField->Fighter(p)->Hp != 0) row.push_back(p);
    }
    Queue(caster, row, 5, 1, reaction);
    hits_.clear();
    lights_.clear();
    ASSERT_TRUE(Play(number, caster, target)) << "never ended";
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
};

struct MeleeCase {
  const char* name;
  uint16_t number;
  // The hit calls as (applied, row, column, hits); the sound of the combo names no cell.
  std::vector<std::tuple<bool, int, int, int>> hits;
  std::set<size_t> slots;
};

class MeleeRows : public Melee, public ::testing::WithParamInterface<MeleeCase> {};

// The own player strikes the monster on (1, 2), whose neighbours stand on (1, 1) and (1, 3).
TEST_P(MeleeRows, StrikeWithTheirHitCallsAndLights) {
  const MeleeCase& c = GetParam();
  const int32_t caster = PlaceAt(2, 2);
  ASSERT_NO_FATAL_FAILURE(PlayQueued(c.number, caster, PlaceAt(1, 2)));
  std::vector<THitCall> expected;
  for (auto [applied, row, column, n] : c.hits)
    expected.push_back(applied ? Apply(caster, row, column, uint8_t(n))
                               : Show(caster, row, column));
  EXPECT_EQ(hits_, expected);
  EXPECT_EQ(SlotsLit(caster), c.slots);
}

INSTANTIATE_TEST_SUITE_P(
    Family, MeleeRows,
    ::testing::Values(
        MeleeCase{"normal", NormalAttack, {{false, 1, 2, 1}, {true, 1, 2, 1}}, {6, 7}},
        MeleeCase{"test", TestAttack, {{false, 1, 2, 1}, {true, 1, 2, 1}}, {6, 7}},
        MeleeCase{"combo",
                  Combo,
                  {{false, NoCell, NoCell, 1},
                   {true, 1, 2, 3},
                   {false, NoCell, NoCell, 1},
                   {true, 1, 2, 3},
                   {false, NoCell, NoCell, 1},
                   {true, 1, 2, 3}},
                  {6, 7}},
        MeleeCase{"hopping",
                  Hopping,
                  {{false, 1, 2, 1},
                   {true, 1, 2, 1},
                   {false, 1, 1, 1},
                   {true, 1, 1, 1},
                   {false, 1, 3, 1},
                   {true, 1, 3, 1}},
                  {6, 7}},
        MeleeCase{"dash", Dash, {{false, 1, 2, 1}, {true, 1, 2, 1}}, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Melee, TheStrikeComesAtTheSecondFrameOfTheAttack) {
  const int32_t caster = PlaceAt(2, 2);
  Queue(caster, {PlaceAt(1, 2)}, 5);
  RunnerOf(caster).StartSkill(NormalAttack, PlaceAt(1, 2), 0);
  const TFightHum& c = *FightField->Fighter(caster);
  for (int i = 0; i < 1000 && hits_.empty(); ++i) Tick();
  ASSERT_FALSE(hits_.empty());
  EXPECT_EQ(c.Action, 34);
  EXPECT_EQ(c.THuman::Frame, 1);
}

TEST_F(Melee, ASecondAttackerOnTheSameTargetSlashesWithoutASpark) {
  const int32_t first = PlaceAt(2, 1), second = PlaceAt(2, 3), target = PlaceAt(1, 2);
  Queue(first, {target}, 5);
  Queue(second, {target}, 5);
  RunnerOf(first).StartSkill(NormalAttack, target, 0);
  RunnerOf(second).StartSkill(NormalAttack, target, 0);
  for (int i = 0; i < 1000 && (RunnerOf(first).Number || RunnerOf(second).Number); ++i) Tick();
  Tick();
  EXPECT_EQ(SlotsLit(first), (std::set<size_t>{6, 7}));
  EXPECT_EQ(SlotsLit(second), std::set<size_t>{7});
  EXPECT_EQ(FightField->Fighter(target)->AttackerCount, 0);
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Melee, ABlockedHitSlashesWithoutASpark) {
  const int32_t caster = PlaceAt(2, 2);
  ASSERT_NO_FATAL_FAILURE(PlayQueued(NormalAttack, caster, PlaceAt(1, 2), 1));
  EXPECT_EQ(SlotsLit(caster), std::set<size_t>{7});
}

// Whatever the caster's id, a bow shoots the arrow on slot 2 from the cast point and strikes no
// spark.
TEST_F(Melee, ABowShootsAnArrowWhoeverHoldsIt) {
  ASSERT_NE(FItem, nullptr);
  ASSERT_EQ(FItem->GetCategory(Bow), 7);
  for (int32_t id : {5001, 35029}) {
    SCOPED_TRACE(id);
    const int32_t caster = PlaceAt(2, 2);
    TFightHum& c = *FightField->Fighter(caster);
    c.Id = id;
    c.Equipment[3].ItemId = Bow;
    ASSERT_NO_FATAL_FAILURE(PlayQueued(NormalAttack, caster, PlaceAt(1, 2)));
    EXPECT_EQ(hits_, (std::vector<THitCall>{Show(caster, 1, 2), Apply(caster, 1, 2)}));
    EXPECT_EQ(SlotsLit(caster), std::set<size_t>{2});
    c.Equipment[3].ItemId = 0;
    c.Id = 5001;
  }
}

// The normal attack's other variants, by the caster's weapon or id: each strikes once with the
// spark and the slash and puts back every fighter it moved or hid.
TEST_F(Melee, TheLeapAndTheSpecialCastersStrikeOnceAndPutTheFieldBack) {
  struct Variant {
    int32_t id;
    uint16_t weapon;
  };
  for (const Variant& v : {Variant{9101, 56002}, Variant{35029, 0}, Variant{35030, 0},
                           Variant{35032, 0}, Variant{35054, 0}}) {
    SCOPED_TRACE(v.id);
    const int32_t caster = PlaceAt(0, 2);
    TFightHum& c = *FightField->Fighter(caster);
    const int32_t id = c.Id;
    c.Id = v.id;
    c.Equipment[3].ItemId = v.weapon;
    ASSERT_NO_FATAL_FAILURE(PlayQueued(NormalAttack, caster, PlaceAt(2, 2)));
    EXPECT_EQ(hits_, (std::vector<THitCall>{Show(caster, 2, 2), Apply(caster, 2, 2)}));
    EXPECT_TRUE(SlotsLit(caster).count(7));
    c.Id = id;
    c.Equipment[3].ItemId = 0;
  }
}

// The hopping strike looks for living neighbours on the target's row only inside the grid.
TEST_F(Melee, TheHoppingStrikeTakesOnlyLivingNeighboursInsideTheGrid) {
  struct Case {
    int row, column;
    std::vector<std::pair<int, int>> struck;
  };
  // (0, 4) is fallen.
  for (const Case& k : {Case{0, 0, {{0, 0}, {0, 1}, {0, 0}}}, Case{1, 4, {{1, 4}, {1, 3}, {1, 4}}},
                        Case{0, 3, {{0, 3}, {0, 2}, {0, 3}}}}) {
    SCOPED_TRACE(std::to_string(k.row) + "," + std::to_string(k.column));
    const int32_t caster = PlaceAt(2, 2);
    ASSERT_NO_FATAL_FAILURE(PlayQueued(Hopping, caster, PlaceAt(k.row, k.column)));
    std::vector<std::pair<int, int>> struck;
    for (const THitCall& h : hits_)
      if (h.Applied) struck.emplace_back(h.Row, h.Column);
    EXPECT_EQ(struck, k.struck);
  }
}

TEST_F(Melee, TheDashGrowsItsCasterUpToThirteenTenthsAndGivesItsSizeBack) {
  const int32_t caster = PlaceAt(2, 2);
  const TFightHum& c = *FightField->Fighter(caster);
  Queue(caster, {PlaceAt(1, 2)}, 5);
  RunnerOf(caster).StartSkill(Dash, PlaceAt(1, 2), 0);
  uint8_t largest = 0;
  for (int i = 0; i < 1000 && RunnerOf(caster).Number; ++i) {
    Tick();
    largest = std::max(largest, c.EffectA);
  }
  EXPECT_EQ(largest, 13);
  EXPECT_EQ(c.EffectA, 10);
  EXPECT_EQ(c.ShowShadow, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// The fight test window turns the test attack's spark through its kinds; kind 0 is the plain
// opaque spark, the others blend over the fighter.
TEST_F(Melee, TheTestAttacksSparkFollowsItsKind) {
  const int32_t caster = PlaceAt(2, 2);
  RunnerCycles.EffectVariantCycle = 1;
  for (int round = 0; round < 6; ++round) {
    Queue(caster, {PlaceAt(1, 2)}, 1);
    RunnerOf(caster).StartSkill(TestAttack, PlaceAt(1, 2), 0);
    const uint8_t kind = RunnerCycles.HandFightVariant;
    SCOPED_TRACE(int(kind));
    const TLight& spark = *RunnerOf(caster).Lights[6];
    for (int i = 0; i < 1000 && spark.Active == 0; ++i) Tick();
    ASSERT_NE(spark.Active, 0);
    EXPECT_EQ(spark.PictureName, "L" + std::to_string(TestSparkLight(kind, 1)));
    EXPECT_EQ(spark.Alpha, kind == 0 ? 255 : 30);
    for (int i = 0; i < 1000 && RunnerOf(caster).Number; ++i) Tick();
  }
  RunnerCycles.EffectVariantCycle = 0;
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// A target that is not on the field ends the effect at once; a fallen one is struck like any.
TEST_F(Melee, GoneAndFallenTargetsEndTheEffect) {
  const int32_t caster = PlaceAt(2, 2);
  for (uint16_t n : {NormalAttack, TestAttack, Combo, Hopping, Dash}) {
    SCOPED_TRACE(n);
    for (int32_t target : {-1, 20, 99}) {
      hits_.clear();
      ASSERT_TRUE(Play(n, caster, target));
      EXPECT_TRUE(hits_.empty());
    }
    ASSERT_TRUE(Play(n, caster, PlaceAt(0, 4)));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// Results whose bytes ran out keep what was whole; the strikes find nothing more to apply.
TEST_F(Melee, ResultsCutShortLeaveNothingQueued) {
  const int32_t caster = PlaceAt(2, 2);
  for (uint16_t n : {NormalAttack, TestAttack, Combo, Hopping, Dash}) {
    SCOPED_TRACE(n);
    const std::string whole{char(1), char(2), 1, 0, 1, 25, 5, 0, 1};
    for (size_t cut : {size_t(0), size_t(3), whole.size() + 4}) {
      const std::string entries = (whole + whole).substr(0, cut);
      FightField->Fighter(caster)->AddEffect(10000, 2, entries);
      ASSERT_TRUE(Play(n, caster, PlaceAt(1, 2)));
      Tick();
      EXPECT_EQ(Violations(), std::vector<std::string>{}) << cut << " bytes";
    }
  }
}
}  // namespace
