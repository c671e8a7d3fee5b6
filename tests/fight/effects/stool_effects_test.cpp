// The stool attacks and the boss casts on the effect bench: the falling stool presses its target
// flat from the head line down, strikes at the moment it is flat and lets it grow back a tenth
// every 100 ms; the thrown stool strikes without a sound; a four-target cast with nobody to
// cast on ends at once; the slow light follows its fighter's head and the stool's tint goes with
// its status.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/dis4_status.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/stool2.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t ThrownStool = 232;
constexpr uint16_t FallingStool = 233;
constexpr uint16_t FourStatus = 234;
constexpr uint16_t StoolTintStatus = 232;
constexpr uint16_t TardyStatus = 255;

class Stools : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
};

TEST_F(Stools, TheFallingStoolPressesItsTargetFlatStrikesThenAndLetsItGrowBack) {
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(FallingStool, target, 0);
  const TFightHum& t = *FightField->Fighter(target);
  ASSERT_TRUE(TickUntil([&] { return runner.Stool2 && runner.Stool2->Step == 3; }));
  const int32_t h = t.FigureHeight;
  ASSERT_GT(h, 0);
  // Each frame of the fall: the scale follows the stool's depth below the head line.
  std::vector<uint8_t> falling;
  ASSERT_TRUE(TickUntil([&] {
    if (!runner.Stool2 || runner.Stool2->Step != 3) return true;
    const TLight& stool = *runner.Lights[6];
    const int32_t d = stool.Y - (t.Y - h);
    const int expected =
        d < 0 ? 10 : 10 - std::min<int>(10, int(std::nearbyint(double(d) / h * 10)));
    if (expected != 0) {
      EXPECT_EQ(t.EffectB, expected) << "stool at " << stool.Y;
      EXPECT_TRUE(hits_.empty());
    }
    falling.push_back(t.EffectB);
    return false;
  }));
  EXPECT_EQ(t.EffectB, 0);
  EXPECT_EQ(hits_,
            (std::vector<THitCall>{{false, caster, 2, 2, 1, 1}, {true, caster, 2, 2, 30, 1}}));
  EXPECT_GT(falling.size(), 2u);
  // The regrowth: a tenth each 100 ms, each step taken in turn.
  std::vector<uint8_t> growth{t.EffectB};
  ASSERT_TRUE(TickUntil([&] {
    if (t.EffectB != growth.back()) growth.push_back(t.EffectB);
    return runner.Number == 0;
  }));
  EXPECT_EQ(growth, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Stools, ATargetFreedWhileItRegrowsStandsAtFullHeight) {
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(FallingStool, target, 0);
  ASSERT_TRUE(TickUntil([&] { return runner.Stool2 && runner.Stool2->Step == 5; }));
  Tick();
  Tick();
  const TFightHum& t = *FightField->Fighter(target);
  ASSERT_LT(t.EffectB, 10);
  runner.FreeCurrent();
  EXPECT_EQ(t.EffectB, 10);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Stools, TheThrownStoolStrikesOnceWithoutASound) {
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  Queue(caster, {target}, 10);
  ASSERT_TRUE(Play(ThrownStool, caster, target));
  EXPECT_EQ(hits_, (std::vector<THitCall>{{true, caster, 2, 2, 30, 1}}));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Stools, AFourTargetCastWithNobodyAroundItsTargetEndsAfterItsWait) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(0, 0);
  for (auto [r, c] : {std::pair{1, 0}, std::pair{0, 1}}) FightField->ResetFighter(PlaceAt(r, c));
  FightField->ResetFighter(target);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(FourStatus, target, 0);
  ASSERT_TRUE(runner.Dis4Status);
  EXPECT_EQ(runner.Dis4Status->TargetCount, 0);
  uint32_t ms = 0;
  ASSERT_TRUE(TickUntil([&] {
    ms += FrameMs;
    return runner.Number == 0;
  }));
  // The 1000 ms wait and a frame a step to end; no target light (1.5 s) holds it.
  EXPECT_LE(ms, 1000u + 8 * FrameMs);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Stools, TheSlowLightFollowsItsFightersHeadAlsoOnALeap) {
  const int32_t owner = PlaceAt(3, 1);
  TFaint& faint = *FightField->Faints[size_t(owner)];
  faint.Start(TardyStatus);
  Tick();
  Tick();
  TFightHum& f = *FightField->Fighter(owner);
  EXPECT_EQ(f.FaintLook, 175);
  const TLight& l = *faint.Lights[3];
  EXPECT_EQ(l.Active, 10249);
  EXPECT_EQ(l.X, f.X + 5);
  EXPECT_EQ(l.Y, f.Y - f.FigureHeight);
  // On a leap the light rides the lifted head.
  f.RunTo(f.X - 200, f.Y, false);
  bool lifted = false;
  for (int i = 0; i < 40 && f.X != f.TargetX; ++i) {
    Tick();
    const TPoint head = HeadPoint(f);
    EXPECT_EQ(l.X, head.X);
    EXPECT_EQ(l.Y, head.Y);
    lifted = lifted || head.Y < f.Y - f.FigureHeight - 20;
  }
  EXPECT_TRUE(lifted);
  faint.Start(11);
  EXPECT_EQ(f.FaintLook, 0);
  EXPECT_EQ(faint.Lights[3]->Active, 0);
}

TEST_F(Stools, TheStoolsTintLastsAsLongAsItsStatus) {
  const int32_t owner = PlaceAt(1, 2);
  TFaint& faint = *FightField->Faints[size_t(owner)];
  faint.Start(StoolTintStatus);
  Tick();
  const TFightHum& f = *FightField->Fighter(owner);
  EXPECT_EQ(f.FaintLook, 176);
  EXPECT_EQ(uint32_t(f.DrawTint), 0x8CC8C800u);
  faint.Start(11);
  EXPECT_EQ(f.FaintLook, 0);
  EXPECT_EQ(f.DrawTint, 0);
}
}  // namespace
