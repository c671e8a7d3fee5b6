// The heavy single-target strikes, the punches, the magma bomb and the close-combat strikes on
// the effect bench: how many shares each applies and when, the darkened and shaking field and
// when it clears, the knock-ups and lifts, and the scene a caster of model 34 plays in place of
// the earth claw's and the fountain's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effects/magma_bomb.h"
#include "fight/effects/roast_flame.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tests/kit/pixel565.h"

namespace {
class PunchesAndStrikes : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
    caster_ = PlaceAt(2, 2);
    target_ = PlaceAt(1, 2);
  }
  TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
  // The hit counts of the shares applied on a fighter's cell, in their order.
  std::vector<uint8_t> SharesOn(int32_t place) {
    const TFightHum& f = At(place);
    std::vector<uint8_t> out;
    for (const THitCall& h : AppliedHits())
      if (h.Row == f.Row && h.Column == f.Column) out.push_back(h.Second);
    return out;
  }
  size_t SoundsOn(int32_t place, uint8_t phase, uint8_t step) const {
    const TFightHum& f = *FightField->Fighter(place);
    size_t n = 0;
    for (const THitCall& h : hits_)
      n += !h.Applied && h.Row == f.Row && h.Column == f.Column && h.First == phase &&
           h.Second == step;
    return n;
  }
  const TLight& Slot(size_t slot) { return *RunnerOf(caster_).Lights[slot]; }
  int32_t caster_ = -1;
  int32_t target_ = -1;
};

// Each strike's shares on its target, as the fight applies them: the result is shown whole by
// the last of them, and the effects that make none leave it to the caster's restore.
TEST_F(PunchesAndStrikes, EachStrikeAppliesItsSharesAndUsesTheResultUp) {
  struct Case {
    uint16_t Number;
    std::vector<uint8_t> Shares;
  };
  const Case cases[] = {
      {200, {1}},      {201, {3, 3, 3}}, {202, {3, 3, 3}}, {205, {1}},         {206, {1}},
      {207, {2, 2}},   {94, {}},         {62, {1}},        {32, {1}},          {122, {1}},
      {93, {3, 3, 3}}, {123, {1}},       {26, {1}},        {51, {4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Number);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    Queue(caster_, {target_}, 30);
    TAttack& runner = RunnerOf(caster_);
    runner.StartSkill(c.Number, target_, 0);
    // The result is used up by the last share at the latest, while the effect still plays.
    bool usedUpInTime = c.Shares.empty();
    ASSERT_TRUE(TickUntil([&] {
      if (SharesOn(target_).size() == c.Shares.size() && runner.Number != 0 &&
          At(caster_).Effects.empty())
        usedUpInTime = true;
      return runner.Number == 0;
    }));
    EXPECT_EQ(SharesOn(target_), c.Shares);
    EXPECT_TRUE(usedUpInTime);
    Tick();
    if (c.Number == 94) {
      // The magma bomb's caster lands without its shadow, and keeps it off.
      EXPECT_EQ(At(caster_).ShowShadow, 0);
      At(caster_).ShowShadow = 1;
    }
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// The rush's bursts fall at random points, the blows on the same moments run after run.
TEST_F(PunchesAndStrikes, TheRushesBurstsMoveWithTheRandomSourceButNotTheirTiming) {
  struct Run {
    std::vector<uint32_t> HitTimes;
    std::vector<TPoint> Bursts;
  };
  const auto play = [&](int32_t seed) {
    Run r;
    EXPECT_NO_FATAL_FAILURE(Stand());
    SetRandSeed(seed);
    hits_.clear();
    Queue(caster_, {target_}, 30);
    RunnerOf(caster_).StartSkill(201, target_, 0);
    uint32_t ms = 0;
    size_t seen = 0;
    EXPECT_TRUE(TickUntil([&] {
      ms += FrameMs;
      const std::vector<THitCall> applied = AppliedHits();
      if (applied.size() > seen) {
        seen = applied.size();
        r.HitTimes.push_back(ms);
        for (size_t s : {2, 3, 6, 7}) r.Bursts.push_back({Slot(s).X, Slot(s).Y});
      }
      return RunnerOf(caster_).Number == 0;
    }));
    return r;
  };
  const Run a = play(11);
  const Run b = play(12);
  ASSERT_EQ(a.HitTimes.size(), 3u);
  EXPECT_EQ(a.HitTimes, b.HitTimes);
  EXPECT_NE(a.Bursts, b.Bursts);
}

// The roast flame knocks its target up 150 px at 0.36 px/ms over a ground shadow, and leaves it
// up there until the effect goes.
TEST_F(PunchesAndStrikes, TheRoastFlameKnocksItsTargetUpUntilTheEffectGoes) {
  Queue(caster_, {target_}, 30);
  TAttack& runner = RunnerOf(caster_);
  TFightHum& t = At(target_);
  const TPoint cell = t.GetCellPoint();
  runner.StartSkill(207, target_, 0);
  ASSERT_TRUE(TickUntil([&] { return t.TargetY == cell.Y - 150; }));
  EXPECT_EQ(t.TargetX, cell.X);
  EXPECT_DOUBLE_EQ(t.Speed, 0.36);
  EXPECT_EQ(t.ShowShadow, 0);
  EXPECT_EQ(Slot(3).PictureName, "Shadow2");
  EXPECT_EQ(t.Action, 26);
  ASSERT_TRUE(TickUntil([&] { return runner.Current && runner.Current->Finished != 0; }));
  EXPECT_EQ(t.Y, cell.Y - 150);
  EXPECT_EQ(t.ShowShadow, 1);
  Tick();
  EXPECT_EQ(runner.Number, 0);
  EXPECT_EQ((TPoint{t.X, t.Y}), cell);
}

// The bull charges under a field darkened from 0 to 200 by 50, which only the effect's going
// clears; the wave darkens it from its hit for 800 ms and clears it itself.
TEST_F(PunchesAndStrikes, TheBullKeepsTheFieldDarkUntilItGoesAndTheWaveClearsItAfterItsHit) {
  // The field's corner, where no fighter or light stands: the dark fill covers it.
  const TPoint corner{5, 5};
  const uint16_t open = Shown().Pixel(corner.X, corner.Y);
  Queue(caster_, {target_}, 30);
  TAttack& runner = RunnerOf(caster_);
  runner.StartSkill(205, target_, 0);
  Tick();
  EXPECT_EQ(FightField->DarkenOn, 1);
  EXPECT_EQ(FightField->DarkenTarget, 200);
  EXPECT_EQ(FightField->DarkenStep, 50);
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_NE(Shown().Pixel(corner.X, corner.Y), open) << "no dark fill over the field";
  ASSERT_TRUE(TickUntil([&] {
    EXPECT_EQ(FightField->DarkenOn, 1);
    return runner.Current && runner.Current->Finished != 0;
  }));
  EXPECT_EQ(FightField->DarkenOn, 1);
  Tick();
  EXPECT_EQ(runner.Number, 0);
  EXPECT_EQ(FightField->DarkenOn, 0);
  Tick();
  EXPECT_EQ(Shown().Pixel(corner.X, corner.Y), open);

  ASSERT_NO_FATAL_FAILURE(Stand());
  hits_.clear();
  Queue(caster_, {target_}, 30);
  TAttack& waver = RunnerOf(caster_);
  waver.StartSkill(32, target_, 0);
  uint32_t ms = 0;
  uint32_t darkFrom = 0, darkTo = 0, hitAt = 0;
  ASSERT_TRUE(TickUntil([&] {
    ms += FrameMs;
    if (FightField->DarkenOn && !darkFrom) darkFrom = ms;
    if (!FightField->DarkenOn && darkFrom && !darkTo) darkTo = ms;
    if (!AppliedHits().empty() && !hitAt) hitAt = ms;
    return waver.Number == 0;
  }));
  ASSERT_NE(darkTo, 0u);
  EXPECT_LE(darkFrom, hitAt);
  EXPECT_NEAR(double(darkTo - hitAt), 800, 2 * FrameMs);
}

// Freed while the field shakes, the wave, the lightning and the storm ball stop the shaking and
// the darkening.
TEST_F(PunchesAndStrikes, AnEffectFreedWhileTheFieldShakesStopsIt) {
  for (uint16_t n : {32, 122, 123, 35}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    Queue(caster_, {target_}, 30);
    TAttack& runner = RunnerOf(caster_);
    runner.StartSkill(n, target_, 0);
    ASSERT_TRUE(TickUntil([&] { return FightField->ShakeScreen == 1; }));
    runner.StartSkill(11, target_, 0);
    EXPECT_EQ(FightField->ShakeScreen, 0);
    EXPECT_EQ(FightField->DarkenOn, 0);
    runner.FreeCurrent();
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// The serpent sets off on the frame right after the cast.
TEST_F(PunchesAndStrikes, TheSerpentStartsOnTheFrameAfterTheCast) {
  for (auto [caster, target, serpent] : {std::tuple{PlaceAt(2, 2), PlaceAt(1, 2), "L10280"},
                                         std::tuple{PlaceAt(0, 1), PlaceAt(2, 2), "L10279"}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    caster_ = caster;
    RunnerOf(caster).StartSkill(206, target, 0);
    Tick();
    EXPECT_NE(Slot(1).Active, 0);
    EXPECT_EQ(Slot(3).Active, 0);
    Tick();
    EXPECT_NE(Slot(3).Active, 0);
    EXPECT_EQ(Slot(3).PictureName, serpent);
    ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster_).Number == 0; }));
  }
}

// The lightning ball's first frame sends ball and sparks to the corner; the next aims them at the
// target, which is then lifted 300 px at 0.8 px/ms.
TEST_F(PunchesAndStrikes, TheLightningBallAimsAtTheCornerForOneFrameThenLiftsItsTarget) {
  Queue(caster_, {target_}, 30);
  TFightHum& t = At(target_);
  const TPoint cell = t.GetCellPoint();
  RunnerOf(caster_).StartSkill(122, target_, 0);
  Tick();
  for (size_t s : {1, 2}) {
    EXPECT_EQ(Slot(s).TargetX, 0) << s;
    EXPECT_EQ(Slot(s).TargetY, 0) << s;
  }
  Tick();
  for (size_t s : {1, 2, 3}) {
    EXPECT_EQ(Slot(s).TargetX, cell.X) << s;
    EXPECT_EQ(Slot(s).TargetY, cell.Y) << s;
  }
  ASSERT_TRUE(TickUntil([&] { return t.TargetY == cell.Y - 300; }));
  EXPECT_DOUBLE_EQ(t.Speed, 0.8);
  EXPECT_EQ(t.Action, 26);
  EXPECT_TRUE(AppliedHits().empty());
  ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster_).Number == 0; }));
  EXPECT_EQ(SharesOn(target_), std::vector<uint8_t>{1});
}

// The freeze punch's share comes on the frame after the ice on slot 7 has shown its twelfth
// frame.
TEST_F(PunchesAndStrikes, TheFreezePunchStrikesAsTheIceHasGrownTwelveFrames) {
  Queue(caster_, {target_}, 30);
  RunnerOf(caster_).StartSkill(62, target_, 0);
  int iceFrames = -1;
  ASSERT_TRUE(TickUntil([&] {
    if (!AppliedHits().empty()) return true;
    if (Slot(7).Active != 0 && Slot(7).PictureName == "L10012") iceFrames = Slot(7).FrameIndex;
    return false;
  }));
  EXPECT_EQ(iceFrames, 12);
  EXPECT_EQ(Slot(7).PictureName, "L10395");
}

// A caster of figure kind 0 with model 34 walks up to its target in the walk action for the
// earth claw and the fountain; any other caster runs as those effects do.
TEST_F(PunchesAndStrikes, OnlyAModel34CasterOfTheFirstFigureKindWalksUpToItsStrike) {
  struct Case {
    uint16_t Number;
    uint8_t BodyType;
    uint8_t Model;
    uint8_t Action;
    double Speed;
  };
  const Case cases[] = {{26, 0, 34, 40, 0.5},
                        {51, 0, 34, 40, 0.6},
                        {26, 0, 33, 32, 0.72},
                        {51, 1, 34, 32, 0.72},
                        {26, 2, 34, 32, 0.72}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Number << " " << int(c.BodyType) << " " << int(c.Model));
    ASSERT_NO_FATAL_FAILURE(Stand());
    TFightHum& caster = At(caster_);
    caster.BodyType = c.BodyType;
    caster.NpcCategory = c.Model;
    Queue(caster_, {target_}, 30);
    RunnerOf(caster_).StartSkill(c.Number, target_, 0);
    Tick();
    EXPECT_EQ(caster.Action, c.Action);
    EXPECT_DOUBLE_EQ(caster.Speed, c.Speed);
    ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster_).Number == 0; }));
    caster.BodyType = 0;
    caster.NpcCategory = 0;
  }
}

// The juggling strike lifts and juggles a free target; a sealed one stays on its cell, yet takes
// its four shares and ends there.
TEST_F(PunchesAndStrikes, TheJugglingStrikeMovesNoSealedTarget) {
  for (bool sealed : {false, true}) {
    SCOPED_TRACE(sealed);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    TFightHum& caster = At(caster_);
    caster.NpcCategory = 34;
    const int32_t target = sealed ? PlaceAt(1, 0) : target_;
    TFightHum& t = At(target);
    ASSERT_EQ(t.SealByte != 0, sealed);
    const TPoint cell = t.GetCellPoint();
    Queue(caster_, {target}, 40);
    RunnerOf(caster_).StartSkill(51, target, 0);
    int32_t highest = cell.Y;
    ASSERT_TRUE(TickUntil([&] {
      highest = std::min(highest, t.Y);
      if (sealed) EXPECT_EQ((TPoint{t.X, t.Y}), cell);
      return RunnerOf(caster_).Number == 0;
    }));
    EXPECT_EQ(SharesOn(target), (std::vector<uint8_t>{4, 4, 4, 4}));
    if (!sealed) EXPECT_LE(highest, cell.Y - 100);
    EXPECT_EQ((TPoint{t.X, t.Y}), cell);
    caster.NpcCategory = 0;
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}
}  // namespace
