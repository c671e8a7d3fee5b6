// The element casts from the cast point on the effect bench: the wind balls push a free target
// back but not a sealed one, which still takes the hit; the balls circle their paths; the ice
// saw's last saw comes slower at a target of the lower side and its one hit call splits the
// values in three; the landslip lights only the cells it strikes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/ice_circular_saw.h"
#include "fight/effects/landslip.h"
#include "fight/effects/wind_pressure_ball.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t WindPressureBall = 131;
constexpr uint16_t FireBallsAndBursts = 103;
constexpr uint16_t IceCircularSaw = 69;
constexpr uint16_t Landslip = 44;

class ElementCasts : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
};

TEST_F(ElementCasts, TheWindBallsPushAFreeTargetBackButNotASealedOne) {
  const int32_t caster = PlaceAt(2, 2);
  for (auto [cell, pushed] :
       {std::pair{std::pair{1, 2}, true}, std::pair{std::pair{1, 0}, false}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t target = PlaceAt(cell.first, cell.second);
    const TFightHum& t = *FightField->Fighter(target);
    const TPoint home = t.GetCellPoint();
    Queue(caster, {target}, 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(WindPressureBall, target, 0);
    ASSERT_TRUE(TickUntil([&] { return runner.WindPressureBall->Step == 3; }));
    // The balls circle their straight paths, 40 px out.
    for (size_t slot : {2, 3, 4}) {
      EXPECT_EQ(runner.Lights[slot]->Active, 10270);
      EXPECT_TRUE(runner.Lights[slot]->Orbiting);
      EXPECT_EQ(runner.Lights[slot]->OrbitRadius, 40);
    }
    ASSERT_TRUE(TickUntil([&] { return runner.WindPressureBall->Step == 4; }));
    EXPECT_EQ(AppliedHits().size(), 1u);
    const int32_t pushedBy = std::abs(t.TargetX - home.X) + std::abs(t.TargetY - home.Y);
    if (pushed)
      EXPECT_GE(pushedBy, 30);
    else
      EXPECT_EQ(pushedBy, 0);
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(ElementCasts, TheIceSawsLastSawComesSlowerAtTheLowerSideAndItsHitSplitsInThree) {
  struct Case {
    std::pair<int, int> caster, target;
    double lastSpeed;
  };
  for (const Case& c : {Case{{0, 1}, {2, 2}, 0.7}, Case{{2, 2}, {1, 2}, 0.77}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(c.caster.first, c.caster.second);
    const int32_t target = PlaceAt(c.target.first, c.target.second);
    Queue(caster, {target}, 30);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(IceCircularSaw, target, 0);
    ASSERT_TRUE(TickUntil([&] { return runner.IceCircularSaw->Step == 5; }));
    for (size_t slot = 2; slot <= 6; ++slot)
      EXPECT_DOUBLE_EQ(runner.Lights[slot]->Speed, slot == 6 ? c.lastSpeed : 0.77) << slot;
    ASSERT_TRUE(TickUntil([&] { return runner.IceCircularSaw->Step == 6; }));
    const TFightHum& t = *FightField->Fighter(target);
    EXPECT_EQ(hits_.back(), (THitCall{false, caster, t.Row, t.Column, 2, 2}));
    EXPECT_EQ(AppliedHits().size(), 1u);
    EXPECT_EQ(hits_[hits_.size() - 2], (THitCall{true, caster, t.Row, t.Column, 30, 3}));
    // The rest of the values come with the caster's restore.
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(ElementCasts, TheLandslipLightsOnlyTheCellsItStrikes) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 0);
  FightField->ResetFighter(PlaceAt(1, 1));
  Tick();
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(Landslip, target, 0);
  ASSERT_EQ(runner.Landslip->TargetCount, 1);
  ASSERT_TRUE(TickUntil([&] { return runner.Landslip->Step == 3; }));
  std::vector<size_t> lit;
  for (size_t slot = 1; slot < LightSlots; ++slot)
    if (runner.Lights[slot]->Active != 0) lit.push_back(slot);
  EXPECT_EQ(lit, (std::vector<size_t>{2, 5}));
  EXPECT_EQ(FightField->ShakeScreen, 1);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(FightField->ShakeScreen, 0);
}

TEST_F(ElementCasts, TheFireBallsStrikeOnceAndTheRestComesWithTheRestore) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 30);
  ASSERT_TRUE(Play(FireBallsAndBursts, caster, target));
  EXPECT_EQ(AppliedHits().size(), 1u);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}
}  // namespace
