// The claw sweeps, the tornado, the dragon head and the left claw on the effect bench: a lifted
// fighter rides its light 200 px up and falls back twice as fast, turned over, landing with its
// hit; sealed and fallen fighters stay on the ground and still take their hits; the tornado
// stands by the target's side; the left claw throws every fighter back and streaks the free ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/dragon_head.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/left_claw.h"
#include "fight/effects/sweep_claw.h"
#include "fight/effects/twister.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t SweepClaw = 236;
constexpr uint16_t Twister = 132;
constexpr uint16_t DragonHead = 237;
constexpr uint16_t LeftClaw = 239;

class ClawSweeps : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  std::vector<int32_t> Places(std::initializer_list<std::pair<int, int>> cells) const {
    std::vector<int32_t> out;
    for (auto [r, c] : cells) out.push_back(PlaceAt(r, c));
    return out;
  }
};

// How a target's drawn height went over an effect: the time it rose, the time it fell, its
// highest lift and whether it was turned over before it reached the top.
struct TFlight {
  int riseMs = 0;
  int fallMs = 0;
  int highest = 0;
  bool flippedRising = false;
};

TEST_F(ClawSweeps, ALiftedFighterRisesInAboutHalfASecondAndFallsTurnedOverTwiceAsFast) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 1);
  // Both rows of the side, columns 0..2: the sealed fighter on (1, 0) among them.
  const std::vector<int32_t> around = Places({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}});
  Queue(caster, around, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(SweepClaw, target, 0);
  ASSERT_TRUE(runner.SweepClaw);
  EXPECT_EQ(runner.SweepClaw->Lift.TargetCount, 6);
  const TFightHum& t = *FightField->Fighter(target);
  const TFightHum& sealed = *FightField->Fighter(PlaceAt(1, 0));
  ASSERT_TRUE(TickUntil([&] { return runner.SweepClaw->Step == 3; }));
  // At the lift every target hears its hit; nothing is applied yet.
  std::vector<THitCall> lift;
  for (int32_t p : around) {
    const TFightHum& f = *FightField->Fighter(p);
    lift.push_back({false, caster, f.Row, f.Column, 2, 1});
  }
  EXPECT_EQ(hits_, lift);
  // The rise: from the lift to the top; the fall: from turning over at the top to the ground.
  TFlight flight;
  ASSERT_TRUE(TickUntil([&] {
    if (!runner.SweepClaw || runner.SweepClaw->Step != 3) return true;
    EXPECT_EQ(t.JumpHold, 1);
    EXPECT_EQ(sealed.JumpHold, 0) << "a sealed fighter is never lifted";
    const int lift = t.Y - t.JumpY;
    flight.highest = std::max(flight.highest, lift);
    if (t.Flipped == 0) {
      if (lift < 200) flight.riseMs += FrameMs;
    } else if (lift > 0) {
      flight.fallMs += FrameMs;
    }
    flight.flippedRising = flight.flippedRising || (t.Flipped != 0 && flight.highest < 200);
    return false;
  }));
  EXPECT_EQ(flight.highest, 200);
  EXPECT_NEAR(flight.riseMs, 556, 2 * FrameMs);
  EXPECT_NEAR(flight.fallMs, 278, 2 * FrameMs);
  EXPECT_FALSE(flight.flippedRising);
  EXPECT_EQ(t.Flipped, 1) << "it lands turned over";
  // The landing: the plain hit sound on each target and one hit of its results, a burst 60 px
  // under the feet of each one that flew, the screen shaking.
  std::vector<THitCall> landing = lift;
  for (int32_t p : around) {
    const TFightHum& f = *FightField->Fighter(p);
    landing.push_back({false, p, 255, 255, 1, 1});
    landing.push_back({true, caster, f.Row, f.Column, 30, 1});
  }
  EXPECT_EQ(hits_, landing);
  EXPECT_EQ(FightField->ShakeScreen, 1);
  const TLight& burst = *runner.SweepClaw->Lift.TargetLights[4];
  EXPECT_EQ(burst.Active, 10016);
  EXPECT_EQ(burst.Y, t.Y + 60);
  EXPECT_EQ(runner.SweepClaw->Lift.TargetLights[3]->Active, 0) << "no burst under the sealed one";
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ClawSweeps, ASweepOverSealedAndFallenFightersOnlyEndsAllTheSame) {
  const int32_t caster = PlaceAt(2, 2);
  // Columns 3 and 4 of the far side: (0, 4) has fallen, the other three are sealed here.
  for (auto [r, c] : {std::pair{0, 3}, std::pair{1, 3}, std::pair{1, 4}})
    FightField->Seals[size_t(PlaceAt(r, c))]->Start(SealStatus);
  Tick();
  for (uint16_t n : {SweepClaw, Twister}) {
    SCOPED_TRACE(n);
    hits_.clear();
    ASSERT_TRUE(Play(n, caster, PlaceAt(0, 4)));
    for (auto [r, c] : {std::pair{0, 3}, std::pair{0, 4}, std::pair{1, 3}, std::pair{1, 4}})
      EXPECT_EQ(FightField->Fighter(PlaceAt(r, c))->JumpHold, 0);
    size_t applied = 0;
    for (const THitCall& h : hits_) applied += h.Applied;
    EXPECT_GE(applied, 4u) << "every target takes its landing hit";
    EXPECT_EQ(FightField->ShakeScreen, 0);
  }
}

TEST_F(ClawSweeps, TheTornadoStandsBesideATargetOfTheUpperSideAndOnOneOfTheLower) {
  struct Case {
    std::pair<int, int> caster, target;
    TPoint shift;
  };
  for (const Case& c : {Case{{2, 2}, {1, 2}, {30, 60}}, Case{{0, 1}, {2, 2}, {0, 0}}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(c.caster.first, c.caster.second);
    const TFightHum& t = *FightField->Fighter(PlaceAt(c.target.first, c.target.second));
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(Twister, t.PlaceIndex(), 0);
    ASSERT_TRUE(TickUntil([&] { return runner.TWISTER && runner.TWISTER->Step == 4; }));
    for (size_t slot : {6, 7}) {
      const TLight& l = *runner.Lights[slot];
      EXPECT_EQ(l.Active, 10283);
      EXPECT_TRUE(l.Orbiting);
      EXPECT_EQ(l.X, t.X + c.shift.X) << slot;
      EXPECT_EQ(l.Y, t.Y + c.shift.Y) << slot;
    }
    // Every target loses its own shadow to the ground shadow left where it stood.
    for (size_t i = 0; i < runner.TWISTER->Lift.TargetCount; ++i)
      EXPECT_EQ(FightField->Fighter(runner.TWISTER->Lift.Targets[i])->ShowShadow, 0);
    runner.FreeCurrent();
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(ClawSweeps, TheDragonHeadBitesTheRowAtItsOpenJaws) {
  const int32_t caster = PlaceAt(0, 2);
  const std::vector<int32_t> row = Places({{2, 1}, {2, 2}, {2, 3}});
  Queue(caster, row, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(DragonHead, PlaceAt(2, 2), 0);
  const TFightHum& c = *FightField->Fighter(caster);
  ASSERT_TRUE(TickUntil([&] { return !hits_.empty(); }));
  EXPECT_EQ(c.THuman::Frame, 3);
  EXPECT_EQ(c.HeldFrame, 3);
  std::vector<THitCall> expected;
  for (int32_t p : row) {
    const TFightHum& f = *FightField->Fighter(p);
    expected.push_back({false, caster, f.Row, f.Column, 1, 1});
    expected.push_back({true, caster, f.Row, f.Column, 30, 1});
  }
  EXPECT_EQ(hits_, expected);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  EXPECT_EQ(c.HeldFrame, 255);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ClawSweeps, TheLeftClawThrowsEveryFighterBackAndStreaksTheFreeOnes) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 1);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(LeftClaw, target, 0);
  ASSERT_TRUE(runner.LeftClaw);
  TLeftClaw& claw = *runner.LeftClaw;
  std::vector<TPoint> from;
  for (size_t i = 0; i < claw.TargetCount; ++i)
    from.push_back(PointOf(*FightField->Fighter(claw.Targets[i])));
  ASSERT_TRUE(TickUntil([&] { return claw.Step == 3; }));
  for (size_t i = 0; i < claw.TargetCount; ++i) {
    const TFightHum& f = *FightField->Fighter(claw.Targets[i]);
    EXPECT_EQ(claw.Streaks[i]->Active != 0, f.Row != 1 || f.Column != 0)
        << "only the free ones streak, not the sealed one on (1, 0)";
  }
  ASSERT_TRUE(TickUntil([&] { return claw.Step == 4; }));
  for (size_t i = 0; i < claw.TargetCount; ++i) {
    const TFightHum& f = *FightField->Fighter(claw.Targets[i]);
    SCOPED_TRACE(i);
    EXPECT_EQ(f.TargetX, from[i].X);
    EXPECT_EQ(f.TargetY, from[i].Y - 150) << "sealed or not, each is thrown back";
    EXPECT_EQ(f.ShowShadow, 0);
    EXPECT_NE(claw.Shadows[i]->Active, 0);
  }
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}
}  // namespace
