// Every built effect on the bench: it ends in its time and leaves its fighters, the runner's
// lights and the screen as they were, also when it is cut short by the next start or by the
// field going; a probe that leaves a fighter off its cell is caught.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "fight/effect_table.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tests/kit/pixel565.h"
#include "world/player/player.h"

namespace {
// The probe strike stands in for this number, whose class is not built.
constexpr uint16_t BenchProbeNumber = 33;

// The built numbers are played in groups, each a case of its own, so that the test program's
// shards share them; the probe plays in every group.
constexpr int BenchGroups = 8;

// The numbers whose classes are built, all of them or those of a group.
std::vector<uint16_t> BuiltNumbers(int group = -1) {
  std::vector<uint16_t> out;
  for (uint16_t n = 1; n < EffectNumbers; ++n)
    if (EffectOps(n) && (group < 0 || n % BenchGroups == group || n == BenchProbeNumber))
      out.push_back(n);
  return out;
}

class Effects : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    TProbeStrike::Bystander = -1;
  }
  // Entering and leaving are started by the join and leave messages, never by a turn's action:
  // no results wait on their fighter.
  static bool TakesResults(uint16_t n) { return n != 5 && n != 6; }
  // The target and the fighters beside it, as the server reports an action that may reach them.
  std::vector<int32_t> TargetRow(int32_t target) const {
    const TFightHum* t = FightField->Fighter(target);
    std::vector<int32_t> out{target};
    for (int dc : {-1, 1})
      if (const int32_t p = PlaceAt(t->Row, t->Column + dc); p >= 0) out.push_back(p);
    return out;
  }
  // Where a number's results wait and the cells they are for, as the server reports them: the
  // instant results on the one cell they are handed to (the caster's own for the stances, the
  // guarded fighter's own for the mirror's turned hit); any other action may reach the target
  // and its neighbours.
  void QueueResults(uint16_t n, int32_t caster, int32_t target, uint16_t value) {
    if (!TakesResults(n)) return;
    switch (n) {
      case 14:
        Queue(caster, {target}, value);
        break;
      case 30:
      case 149:
      case 150:
        Queue(caster, {caster}, value);
        break;
      case 31:
        Queue(target, {target}, value);
        break;
      default:
        Queue(caster, TargetRow(target), value);
        break;
    }
  }
  // The instant results leave their fighter in the hit pose (the status the result carries takes
  // it over in a fight): it shows the pose, and is put back in its look as the next effect on it
  // would.
  void SettleInstantHit(uint16_t n, int32_t caster, int32_t target) {
    if (n != 14 && n != 149) return;
    const int32_t struck = n == 14 ? target : caster;
    // A fallen fighter keeps lying.
    const uint8_t pose = FightField->Fighter(struck)->Hp > 0 ? 30 : 26;
    EXPECT_EQ(FightField->Fighter(struck)->Action, pose) << "place " << struck;
    RestoreFighterState(struck, TFighterState{}, 0);
  }
  // The magma bomb's caster lands without its ground shadow, which stays off after the effect: it
  // is given back as the next effect that lifts the caster would.
  void SettleLandedShadow(uint16_t n, int32_t caster) {
    if (n == 94) FightField->Fighter(caster)->ShowShadow = 1;
  }
  // Each number from the own player at a monster of the other side, and from a monster at the
  // own player, each on a field seated anew (some take fighters off it or end the fight), with a
  // hit queued on the target and its neighbours.
  void PlayEveryBuiltNumber(int group) {
    for (uint16_t n : BuiltNumbers(group)) {
      SCOPED_TRACE(n);
      for (auto [from, to] : {std::pair{std::pair{2, 2}, std::pair{1, 2}},
                              std::pair{std::pair{0, 1}, std::pair{2, 2}}}) {
        ASSERT_NO_FATAL_FAILURE(Stand());
        const int32_t caster = PlaceAt(from.first, from.second);
        const int32_t target = PlaceAt(to.first, to.second);
        QueueResults(n, caster, target, 10);
        ASSERT_TRUE(Play(n, caster, target)) << "never ended";
        Tick();
        SettleInstantHit(n, caster, target);
        if (n == 94) EXPECT_EQ(FightField->Fighter(caster)->ShowShadow, 0);
        SettleLandedShadow(n, caster);
        // A fighter that fled is no longer shown, on its cell.
        if (n == 9) {
          EXPECT_EQ(FightField->Fighter(target)->Visible, 0);
          FightField->Fighter(target)->Visible = 1;
        }
        EXPECT_EQ(Violations(), std::vector<std::string>{});
      }
    }
  }
};

class EffectGroups : public Effects, public ::testing::WithParamInterface<int> {};

TEST_P(EffectGroups, EveryBuiltEffectEndsAndLeavesTheFieldAsItWas) {
  // The probe keeps the table honest while few classes are built.
  ScopedEffect probe(BenchProbeNumber, &ProbeStrikeOps);
  ASSERT_GT(BuiltNumbers(GetParam()).size(), 1u);
  PlayEveryBuiltNumber(GetParam());
  // The probe did run: it lit its slot and shook the screen on the way.
  EXPECT_TRUE(lights_.count({PlaceAt(2, 2), 3}));
}

TEST_P(EffectGroups, AnEffectCutShortByTheNextStartLeavesTheFieldAsItWas) {
  ScopedEffect probe(BenchProbeNumber, &ProbeStrikeOps);
  for (uint16_t n : BuiltNumbers(GetParam())) {
    SCOPED_TRACE(n);
    for (int frames : {0, 1, 3, 12}) {
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t caster = PlaceAt(2, 2);
      // One point a time: the row is struck many times over here.
      QueueResults(n, caster, PlaceAt(1, 3), 1);
      RunnerOf(caster).StartSkill(n, PlaceAt(1, 3), 0);
      for (int i = 0; i < frames; ++i) Tick();
      // A number that makes nothing replaces it.
      RunnerOf(caster).StartSkill(11, PlaceAt(1, 3), 0);
      RunnerOf(caster).FreeCurrent();
      Tick();
      SettleInstantHit(n, caster, PlaceAt(1, 3));
      EXPECT_EQ(Violations(), std::vector<std::string>{}) << frames << " frames";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, EffectGroups, ::testing::Range(0, BenchGroups));

// Every built number at every odd target the server may name, each group and target a case of
// its own so that the shards share them.
constexpr int BenchOddTargets = 5;
class OddTargetGroups : public Effects, public ::testing::WithParamInterface<std::tuple<int, int>> {
  static_assert(BenchOddTargets == OddTargets);
};

TEST_P(OddTargetGroups, EveryBuiltEffectEndsAndLeavesTheFieldAsItWas) {
  const auto [group, variant] = GetParam();
  const std::vector<uint16_t> numbers = BuiltNumbers(group);
  ASSERT_FALSE(numbers.empty());
  for (uint16_t n : numbers) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    int32_t caster = 0;
    int32_t target = 0;
    OddTarget(variant, caster, target);
    // The living caster's own action strikes it: its results wait on its own cell.
    if (variant == OwnCasterAtItself) QueueResults(n, caster, target, 10);
    EXPECT_TRUE(Play(n, caster, target)) << "never ended";
    Tick();
    if (variant == OwnCasterAtItself) SettleInstantHit(n, caster, target);
    SettleLandedShadow(n, caster);
    // A fighter that fled itself is no longer shown, on its cell.
    if (n == 9 && caster == target) {
      EXPECT_EQ(FightField->Fighter(target)->Visible, 0);
      FightField->Fighter(target)->Visible = 1;
    }
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(GroupsAndTargets, OddTargetGroups,
                         ::testing::Combine(::testing::Range(0, BenchGroups),
                                            ::testing::Range(0, BenchOddTargets)));

// The fields the later effects are played on besides the seated one: targets in the front and
// the back row at the edge columns (the front one sealed, the back one fallen), a side of ten
// against a side of one (each way round), casters of both sides, the own player's fighter on the
// field or not, empty cells beside the target, and the boss of three fighters (figure kind 0, ids
// 35054..35056 on (0, 2), (1, 3) and (1, 1)) casting with one of its parts in turn.
enum class TLayout : uint8_t {
  SealedFrontRowLeft,
  FrontRowRight,
  OwnBackRowLeft,
  FallenBackRowRight,
  SideOfOne,
  AgainstASideOfOne,
  OtherSideWithoutOwnFighter,
  EmptyCellsBeside,
  Boss,
};
constexpr int BenchLayouts = 9;

class LayoutGroups : public Effects, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void TearDown() override {
    Player->Id = 5001;
    Effects::TearDown();
  }
  void Empty(int row, int column) { FightField->ResetFighter(PlaceAt(row, column)); }
  // Seats the layout's field for a number; the caster and the target it names.
  void Lay(TLayout layout, uint16_t n, int32_t& caster, int32_t& target) {
    Player->Id = 5001;
    ASSERT_NO_FATAL_FAILURE(Stand());
    std::pair<int, int> from{2, 2}, to{1, 2};
    switch (layout) {
      case TLayout::SealedFrontRowLeft:
        to = {1, 0};
        break;
      case TLayout::FrontRowRight:
        to = {1, 4};
        break;
      case TLayout::OwnBackRowLeft:
        from = {0, 1};
        to = {3, 0};
        break;
      case TLayout::FallenBackRowRight:
        to = {0, 4};
        break;
      case TLayout::SideOfOne:
      case TLayout::AgainstASideOfOne:
        for (int r : {0, 1})
          for (int c = 0; c < FieldColumns; ++c)
            if (r != 1 || c != 2) Empty(r, c);
        if (layout == TLayout::AgainstASideOfOne) std::swap(from, to);
        break;
      case TLayout::OtherSideWithoutOwnFighter:
        from = {1, 3};
        to = {2, 1};
        Player->Id = 77;
        break;
      case TLayout::EmptyCellsBeside:
        for (auto [r, c] : {std::pair{1, 1}, std::pair{1, 3}, std::pair{0, 2}}) Empty(r, c);
        break;
      case TLayout::Boss: {
        SeatAt(0, 2, 35054);
        SeatAt(1, 3, 35055);
        SeatAt(1, 1, 35056);
        const std::pair<int, int> parts[] = {{0, 2}, {1, 3}, {1, 1}};
        from = parts[n % 3];
        to = {2, 2};
        break;
      }
    }
    Tick();
    Resnapshot();
    caster = PlaceAt(from.first, from.second);
    target = PlaceAt(to.first, to.second);
    ASSERT_GE(caster, 0);
    ASSERT_GE(target, 0);
  }
};

// Every built number on every layout: it ends in its time, applies its results, leaves every
// fighter and light as it found them and frees every light it made.
TEST_P(LayoutGroups, EveryBuiltEffectEndsAndLeavesTheFieldAsItWas) {
  const auto [group, layout] = GetParam();
  const std::vector<uint16_t> numbers = BuiltNumbers(group);
  ASSERT_FALSE(numbers.empty());
  for (uint16_t n : numbers) {
    SCOPED_TRACE(n);
    int32_t caster = 0;
    int32_t target = 0;
    ASSERT_NO_FATAL_FAILURE(Lay(TLayout(layout), n, caster, target));
    const int32_t lights = LiveLights();
    QueueResults(n, caster, target, 10);
    ASSERT_TRUE(Play(n, caster, target)) << "never ended";
    Tick();
    SettleInstantHit(n, caster, target);
    if (n == 9) FightField->Fighter(target)->Visible = 1;
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    EXPECT_EQ(LiveLights(), lights) << "lights made and not freed";
  }
}

INSTANTIATE_TEST_SUITE_P(GroupsAndLayouts, LayoutGroups,
                         ::testing::Combine(::testing::Range(0, BenchGroups),
                                            ::testing::Range(0, BenchLayouts)));

TEST_F(Effects, TheFieldGoingMidEffectFreesItCleanly) {
  ScopedEffect probe(BenchProbeNumber, &ProbeStrikeOps);
  for (uint16_t n : BuiltNumbers()) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    Queue(PlaceAt(2, 2), TargetRow(PlaceAt(1, 1)), 10);
    Queue(PlaceAt(0, 0), TargetRow(PlaceAt(3, 3)), 10);
    RunnerOf(PlaceAt(2, 2)).StartSkill(n, PlaceAt(1, 1), 0);
    RunnerOf(PlaceAt(0, 0)).StartSkill(n, PlaceAt(3, 3), 0);
    Tick();
    Tick();
    const int before = TProbeStrike::Destroyed;
    delete FightField;
    FightField = nullptr;
    if (n == BenchProbeNumber) EXPECT_EQ(TProbeStrike::Destroyed, before + 2);
    Tick();
  }
}

TEST_F(Effects, AProbeThatLeavesItsCasterOffItsCellBreaksTheRules) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  ScopedEffect probe(BenchProbeNumber, &ProbeStrikeOps);
  const int32_t bystander = PlaceAt(3, 0);
  TProbeStrike::Bystander = bystander;
  ASSERT_TRUE(Play(BenchProbeNumber, PlaceAt(2, 2), PlaceAt(1, 2)));
  Tick();
  EXPECT_EQ(Violations(),
            std::vector<std::string>{"place " + std::to_string(bystander) + " is off its cell"});
  TProbeStrike::Bystander = -1;
}

// A runner's slot drawn over the fighters covers a holder's slot drawn under them; a fixed start
// on another slot turns the runner's slots back to their fixed places, slot 1 under the
// holders' slot 1.
TEST_F(Effects, TheRunnersLightsTakeTheirLayerUntilAFixedStartReturnsThemToTheirSlots) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  TLightParams at;
  at.Interval = 100;
  at.X = 700;
  at.Y = 100;
  at.Loop = 1;
  TAttack& runner = RunnerOf(PlaceAt(2, 2));
  TSeal& holder = *FightField->Seals[size_t(PlaceAt(0, 0))];
  holder.StartLight(1, 9002, at);
  runner.StartLayerLight(1, 3, 9001, at);
  Tick();
  EXPECT_EQ(Shown().Pixel(700, 90), Rgb565(LightColours[0]));
  TLightParams elsewhere = at;
  elsewhere.X = 60;
  runner.StartLight(6, 9003, elsewhere);
  Tick();
  EXPECT_EQ(Shown().Pixel(700, 90), Rgb565(LightColours[1]));
  EXPECT_EQ(Shown().Pixel(60, 90), Rgb565(LightColours[2]));
}

TEST_F(Effects, ANumberThatNeverEndsIsCaughtByTheLimit) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  // An effect that never ends holds its number for good.
  constexpr uint16_t Number = 26;
  const ScopedEffect never(Number, &ProbeNeverEndingOps);
  EXPECT_FALSE(Play(Number, PlaceAt(2, 2), PlaceAt(1, 2)));
}
}  // namespace
