// The element-god attacks on the effect bench: the water god's lights per target by side, its
// closing fade and its third grade's move; the rock giant's bosses hiding and showing the
// fighters beside them and the cracks each grade opens; the dragon's bobbing, which only the
// first grade has; the phoenix's bursts per grade and its end only once its flight is over.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/dragon1.h"
#include "fight/effects/dragon3.h"
#include "fight/effects/phoenix1.h"
#include "fight/effects/phoenix2.h"
#include "fight/effects/phoenix3.h"
#include "fight/effects/rocky1.h"
#include "fight/effects/rocky2.h"
#include "fight/effects/rocky3.h"
#include "fight/effects/water_god1.h"
#include "fight/effects/water_god2.h"
#include "fight/effects/water_god3.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
class ElementGods : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  void ExpectCleanEnd(int32_t caster) {
    ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster).Number == 0; }));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
};

// The own player (2, 2) at its own side (3, 2) and at the other side (1, 2): the whole side is
// lit, each on the caster's side with three lights, each on the other side with one.
TEST_F(ElementGods, TheWaterGodLightsOwnSideTargetsThriceAndTheOtherSideOnce) {
  const int32_t caster = PlaceAt(2, 2);
  for (auto [row, three] : {std::pair{3, true}, std::pair{1, false}}) {
    SCOPED_TRACE(row);
    ASSERT_NO_FATAL_FAILURE(Stand());
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(188, PlaceAt(row, 2), 0);
    ASSERT_TRUE(TickUntil([&] { return runner.WaterGod1 && runner.WaterGod1->Step >= 6; }));
    const TWaterGod1& god = *runner.WaterGod1;
    ASSERT_EQ(god.TargetCount, 10);
    for (size_t i = 0; i < god.TargetCount; ++i) {
      EXPECT_TRUE(god.TargetLights[i]) << i;
      EXPECT_EQ(bool(god.SameSideLightsA[i]), three) << i;
      EXPECT_EQ(bool(god.SameSideLightsB[i]), three) << i;
    }
    ExpectCleanEnd(caster);
  }
}

TEST_F(ElementGods, TheWaterGodFadesItsStandingLightFrom25To1In24StepsAndThenEnds) {
  const int32_t caster = PlaceAt(0, 1);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(188, PlaceAt(2, 2), 0);
  ASSERT_TRUE(TickUntil([&] { return runner.WaterGod1 && runner.WaterGod1->Step == 7; }));
  std::vector<int> levels{runner.Lights[2]->Alpha};
  ASSERT_EQ(levels.front(), 25);
  ASSERT_TRUE(TickUntil([&] {
    if (runner.Lights[2]->Alpha != levels.back()) levels.push_back(runner.Lights[2]->Alpha);
    return runner.WaterGod1->Finished != 0;
  }));
  EXPECT_EQ(levels.size(), 25u);
  EXPECT_EQ(levels.back(), 1);
  // Still shown at its last level until the effect goes.
  EXPECT_NE(runner.Lights[2]->Active, 0);
  ExpectCleanEnd(caster);
}

TEST_F(ElementGods, TheSecondGradesPickTheirGroupByVariantAndTheThirdMovesOnlyAcross) {
  const int32_t caster = PlaceAt(2, 2);
  TAttack& runner = RunnerOf(caster);
  // 189 takes the target's block of six, 190 its column and row neighbours.
  runner.StartSkill(189, PlaceAt(1, 2), 0);
  ASSERT_TRUE(runner.WaterGod2);
  EXPECT_EQ(runner.WaterGod2->TargetCount, 6);
  runner.StartSkill(190, PlaceAt(1, 2), 0);
  ASSERT_TRUE(runner.WaterGod2);
  EXPECT_EQ(runner.WaterGod2->TargetCount, 4);
  const TFightHum& c = *FightField->Fighter(caster);
  const TPoint home{c.X, c.Y};
  runner.StartSkill(191, PlaceAt(3, 2), 0);
  Tick();
  EXPECT_EQ((TPoint{c.X, c.Y}), home);
  // The cast point is a free point: taken before the caster stands on it.
  const TPoint cast = c.GetCastPoint();
  runner.StartSkill(191, PlaceAt(1, 2), 0);
  Tick();
  EXPECT_EQ(c.X, cast.X);
  EXPECT_EQ(c.Y, cast.Y);
  ExpectCleanEnd(caster);
}

struct BossCase {
  int32_t id;
  std::pair<int, int> hidden;
  std::pair<int, int> shown;
};

class RockBoss : public ElementGods, public ::testing::WithParamInterface<BossCase> {};

TEST_P(RockBoss, HidesTheFightersBesideItAndShowsThemAgainAtTheEnd) {
  const BossCase& b = GetParam();
  const int32_t caster = PlaceAt(0, 0);
  FightField->Fighter(caster)->Id = b.id;
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(184, PlaceAt(2, 2), 0);
  Tick();
  Tick();
  const auto visible = [&](std::pair<int, int> cell) {
    return FightField->Fighter(PlaceAt(cell.first, cell.second))->Visible;
  };
  EXPECT_EQ(visible({0, 2}), 0);
  EXPECT_EQ(visible(b.hidden), 0);
  EXPECT_EQ(visible(b.shown), 1);
  EXPECT_EQ(runner.Rocky1->BossVariant, 1);
  ExpectCleanEnd(caster);
}

INSTANTIATE_TEST_SUITE_P(Ids, RockBoss,
                         ::testing::Values(BossCase{35033, {1, 1}, {1, 3}},
                                           BossCase{35034, {1, 3}, {1, 1}}));

TEST_F(ElementGods, TheRockGiantsCracksGrowByGradeAndOnlyTheFirstGradeShakes) {
  const int32_t caster = PlaceAt(2, 2);
  struct TGrade {
    uint16_t Number;
    std::vector<std::pair<int, int>> Cracks;
    bool Shakes;
  };
  for (const TGrade& g :
       {TGrade{184, {{1, 2}, {3, 4}, {5, 6}}, true}, TGrade{185, {{1, 2}, {2, 3}, {3, 4}}, false},
        TGrade{187, {{1, 2}, {2, 3}, {3, 4}}, false}}) {
    SCOPED_TRACE(g.Number);
    ASSERT_NO_FATAL_FAILURE(Stand());
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(g.Number, PlaceAt(1, 2), 0);
    std::vector<std::pair<int, int>> cracks;
    bool shook = false;
    std::pair<int, int> last{};
    ASSERT_TRUE(TickUntil([&] {
      shook = shook || FightField->ShakeScreen != 0;
      const TLight& crack = *runner.Lights[3];
      if (crack.Active == 10171) {
        const std::pair<int, int> now{crack.FirstFrame, crack.LastFrame};
        if (now != last) cracks.push_back(now);
        last = now;
      }
      return runner.Number == 0;
    }));
    EXPECT_EQ(cracks, g.Cracks);
    EXPECT_EQ(shook, g.Shakes);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// The lifted targets of the first grade walk up and down again and again once the closing
// pictures play; those of the third grade hang still.
TEST_F(ElementGods, OnlyTheFirstDragonsLiftedTargetsBob) {
  const int32_t caster = PlaceAt(2, 2);
  for (auto [number, bobs] : {std::pair{uint16_t(196), true}, std::pair{uint16_t(199), false}}) {
    SCOPED_TRACE(number);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t target = PlaceAt(1, 2);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(number, target, 0);
    const TFightHum& t = *FightField->Fighter(target);
    int turns = 0;
    int32_t lastTarget = 0;
    bool lifted = false;
    ASSERT_TRUE(TickUntil([&] {
      if (runner.Number == 0) return true;
      if (!lifted && t.TargetY < t.GetCellPoint().Y) {
        lifted = true;
        lastTarget = t.TargetY;
      }
      if (lifted && t.TargetY != lastTarget) {
        ++turns;
        lastTarget = t.TargetY;
      }
      return false;
    }));
    EXPECT_TRUE(lifted);
    if (bobs)
      EXPECT_GE(turns, 2);
    else
      EXPECT_EQ(turns, 0);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(ElementGods, EachPhoenixGradeBurstsOnItsTicksAndEndsOnlyOnceItsFlightIsOver) {
  const int32_t caster = PlaceAt(2, 2);
  struct TGrade {
    uint16_t Number;
    // Three lights a burst point: two lines bursting on four, three or one on two ticks.
    size_t BurstLights;
  };
  for (const TGrade& g : {TGrade{192, 24}, TGrade{193, 18}, TGrade{195, 6}}) {
    SCOPED_TRACE(g.Number);
    ASSERT_NO_FATAL_FAILURE(Stand());
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(g.Number, PlaceAt(1, 2), 0);
    const auto phoenix = [&]() -> const TPhoenix* {
      if (runner.Phoenix1) return runner.Phoenix1;
      if (runner.Phoenix2) return runner.Phoenix2;
      return runner.Phoenix3;
    };
    size_t lights = 0;
    bool flying = false, arrivedBeforeEnd = false;
    ASSERT_TRUE(TickUntil([&] {
      const TPhoenix* p = phoenix();
      if (!p) return true;
      lights = p->BurstLights.size();
      const TLight& l = *runner.Lights[1];
      if (p->Step >= 5 && (l.Active == 0 || l.Arrived)) arrivedBeforeEnd = true;
      if (p->Step >= 5) flying = true;
      EXPECT_TRUE(p->Finished == 0 || arrivedBeforeEnd);
      return false;
    }));
    EXPECT_TRUE(flying);
    EXPECT_EQ(lights, g.BurstLights);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}
}  // namespace
