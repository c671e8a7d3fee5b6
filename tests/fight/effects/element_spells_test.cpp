// The element row and group spells and the sword and charge attacks on the effect bench: the
// boulders keep their row's path whatever stands there and press the row flat a tenth each
// 100 ms; the lightning spans the whole row; the snow falls over the target's half; the healing
// glow takes its fighters from the action's variant; the sun sword's caster leaves the top of
// the screen; the dragon's charge leaves a sealed target on the ground; the ice forms and
// shatters with its strip played both ways; the repeated dash strikes in three parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/body_mind_health.h"
#include "fight/effects/fire_dragon_snap.h"
#include "fight/effects/fire_inferno.h"
#include "fight/effects/freeze_vigor.h"
#include "fight/effects/horizontal_crush.h"
#include "fight/effects/lightning_stroke.h"
#include "fight/effects/snow_wintwer.h"
#include "fight/effects/sunlight_sword.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
// Skill numbers as StartSkill and Play take them. The members of the runner with the same names,
// such as runner.HorizontalCrush, are something else: they reach the state of the effect, its Step
// and TargetCount.
constexpr uint16_t HorizontalCrush = 43;
constexpr uint16_t LightningStroke = 107;
constexpr uint16_t FireInferno = 104;
constexpr uint16_t SnowWintwer = 71;
constexpr uint16_t BodyMindHealth = 74;
constexpr uint16_t SunlightSword = 101;
constexpr uint16_t FireDragonSnap = 102;
constexpr uint16_t FreezeVigor = 70;
constexpr uint16_t ShaowRepeated = 133;

class ElementSpells : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    // A failed ASSERT inside Stand only returns from Stand. The wrapper makes it fatal here too,
    // and GoogleTest then skips the test body instead of running it on a half-built field.
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
};

TEST_F(ElementSpells, TheBouldersOfRowTwoKeepTheirPathAndPressTheRowFlat) {
  const int32_t caster = PlaceAt(0, 1);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(HorizontalCrush, PlaceAt(2, 2), 0);
  ASSERT_EQ(runner.HorizontalCrush->TargetCount, 5);
  ASSERT_TRUE(TickUntil([&] { return runner.HorizontalCrush->Step == 3; }));
  // Start and target share X 700, so the boulders drop straight down to (700, 350). Only at step 5
  // do they turn left and down to (350, 489).
  for (size_t slot : {2, 3, 4}) {
    const TLight& l = *runner.Lights[slot];
    EXPECT_EQ(l.X, 700);
    EXPECT_EQ(l.TargetX, 700);
    EXPECT_EQ(l.TargetY, 350);
  }
  ASSERT_TRUE(TickUntil([&] { return runner.HorizontalCrush->Step == 5; }));
  for (size_t slot : {2, 3, 4}) {
    EXPECT_EQ(runner.Lights[slot]->TargetX, 350);
    EXPECT_EQ(runner.Lights[slot]->TargetY, 489);
  }
  // From the boulders' roll on, the row loses a tenth of its height each 100 ms.
  const TFightHum& t = *FightField->Fighter(PlaceAt(2, 0));
  uint32_t ms = 0;
  // Pairs of time and height, seeded with the height at step 5. A pair is added only when the
  // height changes, so the list holds the drops and not the frames.
  std::vector<std::pair<uint32_t, uint8_t>> scale{{0, t.EffectB}};
  ASSERT_TRUE(TickUntil([&] {
    ms += FrameMs;
    if (t.EffectB != scale.back().second) scale.push_back({ms, t.EffectB});
    // Checked on every poll while step 6 lasts. It has to be an EXPECT, as an ASSERT returns void
    // and would not compile in a lambda that returns bool.
    if (runner.HorizontalCrush->Step == 6)
      for (size_t slot : {2, 3, 4}) EXPECT_EQ(runner.Lights[slot]->TargetY, 600);
    return runner.HorizontalCrush->Step >= 6 && t.EffectB == 0;
  }));
  // The starting height and ten drops: entry 1 is 9, entry 10 is 0.
  ASSERT_EQ(scale.size(), 11u);
  for (size_t i = 1; i < scale.size(); ++i) {
    EXPECT_EQ(scale[i].second, 10 - i);
    // The first gap is left out because it runs from the moment counting began, not from a drop.
    // The others may be one frame off, since a change is only seen on a poll.
    if (i > 1) EXPECT_NEAR(int(scale[i].first - scale[i - 1].first), 100, FrameMs) << i;
  }
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  EXPECT_EQ(t.EffectB, 10) << "full height at once when the effect ends";
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElementSpells, EachRowHasItsOwnBoulderPath) {
  struct Case {
    std::pair<int, int> caster, target;
    TPoint p0, p1, p2;
  };
  // Each caster strikes across to the other side. In each row the boulders fall at a fixed X and
  // then roll left and down: in row 0 from (350, 180) to (29, 350), in row 3 from (764, 365) to
  // (430, 570).
  const Case cases[] = {
      {{2, 2}, {0, 2}, {350, 0}, {350, 180}, {29, 350}},
      {{2, 2}, {1, 2}, {430, 0}, {430, 254}, {120, 367}},
      {{0, 1}, {2, 2}, {700, 0}, {700, 350}, {350, 489}},
      {{0, 1}, {3, 2}, {764, 0}, {764, 365}, {430, 570}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.first);
    ASSERT_NO_FATAL_FAILURE(Stand());
    TAttack& runner = RunnerOf(PlaceAt(c.caster.first, c.caster.second));
    runner.StartSkill(HorizontalCrush, PlaceAt(c.target.first, c.target.second), 0);
    ASSERT_TRUE(TickUntil([&] { return runner.HorizontalCrush->Step == 3; }));
    EXPECT_EQ(runner.Lights[4]->X, c.p0.X);
    EXPECT_EQ(runner.Lights[4]->TargetX, c.p1.X);
    EXPECT_EQ(runner.Lights[4]->TargetY, c.p1.Y);
    ASSERT_TRUE(TickUntil([&] { return runner.HorizontalCrush->Step == 5; }));
    EXPECT_EQ(runner.Lights[4]->TargetX, c.p2.X);
    EXPECT_EQ(runner.Lights[4]->TargetY, c.p2.Y);
    // The path is known by step 5, so the case is cut off here instead of being played to its end.
    runner.FreeCurrent();
  }
}

TEST_F(ElementSpells, TheLightningSpansTheWholeRowAlsoOverEmptyCells) {
  // Both end cells of row 1 are emptied. That leaves three fighters to count as targets, while the
  // lights must still reach columns 0 and 4.
  FightField->ResetFighter(PlaceAt(1, 4));
  FightField->ResetFighter(PlaceAt(1, 0));
  Tick();
  const int32_t caster = PlaceAt(2, 2);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(LightningStroke, PlaceAt(1, 2), 0);
  EXPECT_EQ(runner.LightningStroke->TargetCount, 3);
  ASSERT_TRUE(TickUntil([&] { return runner.LightningStroke->Step == 3; }));
  // The expected points come from the grid, because no fighter stands on these cells to ask.
  const TFightCell& q0 = FightField->Cells[1][0];
  const TFightCell& q4 = FightField->Cells[1][4];
  EXPECT_EQ(runner.Lights[4]->TargetX, q4.X + 20);
  EXPECT_EQ(runner.Lights[4]->TargetY, q4.Y + 30);
  EXPECT_EQ(runner.Lights[5]->TargetX, q0.X + 20);
  // The bolt of column 4 aims at the cell's own point, without the 20 and 30 px that the light in
  // slot 4 adds.
  const TLight& bolt = *runner.LightningStroke->Bolts[4];
  EXPECT_EQ(bolt.TargetX, q4.X);
  EXPECT_EQ(bolt.TargetY, q4.Y);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElementSpells, TheSnowFallsOverTheHalfOfTheTargetsSide) {
  struct Case {
    std::pair<int, int> caster, target;
    int low, high;
  };
  for (const Case& c : {Case{{2, 2}, {1, 2}, 120, 450}, Case{{0, 1}, {2, 2}, 380, 740}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    TAttack& runner = RunnerOf(PlaceAt(c.caster.first, c.caster.second));
    runner.StartSkill(SnowWintwer, PlaceAt(c.target.first, c.target.second), 0);
    EXPECT_EQ(runner.SnowWintwer->TargetCount, 10);
    ASSERT_TRUE(TickUntil([&] { return runner.SnowWintwer->Step == 3; }));
    // Both start outside the expected ranges, so the first flake replaces them. With no flakes at
    // all they would stay 800 and 0 and fail the checks below.
    int low = 800, high = 0;
    for (const auto* snow : {&runner.SnowWintwer->SnowA, &runner.SnowWintwer->SnowB})
      for (const auto& l : *snow) {
        EXPECT_EQ(l->Active, 10020);
        low = std::min(low, l->X);
        high = std::max(high, l->X);
      }
    // Equality pins the outermost flakes: a spread that is too narrow fails just as one that is
    // too wide.
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    runner.FreeCurrent();
  }
}

TEST_F(ElementSpells, TheHealingGlowTakesItsFightersFromTheVariantAndEndsWithNone) {
  const int32_t caster = PlaceAt(2, 2);
  // The third argument of StartSkill picks the group: 0 gives one fighter, 8 gives ten, with the
  // same caster and target cell.
  for (auto [kind, count] : {std::pair{0, 1}, std::pair{8, 10}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(BodyMindHealth, PlaceAt(1, 2), uint8_t(kind));
    ASSERT_TRUE(runner.BodyMindHealth);
    EXPECT_EQ(runner.BodyMindHealth->TargetCount, count) << kind;
    runner.FreeCurrent();
  }
  // Nobody left around the target's corner: no fighter to heal, no glow to wait for.
  for (uint16_t n : {BodyMindHealth, FireInferno}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    // Kept before the corner is emptied, because the spell is still cast at this index afterwards.
    const int32_t gone = PlaceAt(0, 0);
    for (auto [r, c] : {std::pair{1, 0}, std::pair{0, 1}}) FightField->ResetFighter(PlaceAt(r, c));
    FightField->ResetFighter(gone);
    Tick();
    // Time from the cast to the end. The limit below is the spell's wait, 800 or 1800 ms, plus
    // eight frames of slack.
    uint32_t ms = 0;
    RunnerOf(caster).StartSkill(n, gone, 0);
    ASSERT_TRUE(TickUntil([&] {
      ms += FrameMs;
      return RunnerOf(caster).Number == 0;
    }));
    // Only the spells' waits hold them.
    EXPECT_LE(ms, (n == BodyMindHealth ? 800u : 1800u) + 8 * FrameMs) << n;
  }
}

TEST_F(ElementSpells, TheSunSwordsCasterLeavesTheTopOfTheScreenAndDropsOntoTheTarget) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(SunlightSword, target, 0);
  const TFightHum& c = *FightField->Fighter(caster);
  const TFightHum& t = *FightField->Fighter(target);
  ASSERT_TRUE(TickUntil([&] { return runner.SunlightSword->Step == 4; }));
  EXPECT_EQ(runner.Lights[3]->FrameInterval, 900u) << "the first round of the second sword";
  ASSERT_TRUE(TickUntil([&] { return runner.SunlightSword->Step == 5; }));
  EXPECT_EQ(runner.Lights[3]->FrameInterval, 90u);
  ASSERT_TRUE(TickUntil([&] { return runner.SunlightSword->Step == 7; }));
  EXPECT_EQ(c.TargetY, -10);
  EXPECT_DOUBLE_EQ(c.Speed, 1.99);
  // Y grows downwards, so the highest point is the smallest Y. It is gathered on each poll because
  // by step 8 the caster is already placed above the target, and its peak could no longer be read.
  int32_t highest = c.Y;
  ASSERT_TRUE(TickUntil([&] {
    highest = std::min(highest, c.Y);
    return runner.SunlightSword->Step == 8;
  }));
  // The swords reach the top edge as the caster does, a few pixels before its own end.
  EXPECT_LE(highest, 0);
  // It comes down from the top edge above the target.
  EXPECT_LT(c.Y, t.Y);
  EXPECT_NEAR(c.X, t.X, 60);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  // No hit call of its own: the three strikes are the caster's restore's.
  EXPECT_TRUE(AppliedHits().empty());
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElementSpells, TheDragonsChargeLeavesASealedTargetOnTheGroundWithBothHits) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 0);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(FireDragonSnap, target, 0);
  const TFightHum& t = *FightField->Fighter(target);
  const int32_t ground = t.Y;
  // Latches once the shadow is seen off during steps 4 to 6; it need not be off for all of them.
  bool hidden = false;
  ASSERT_TRUE(TickUntil([&] {
    // Both the position and the goal are held to the ground on every poll, so even a lift that is
    // ordered but not yet begun would show.
    EXPECT_EQ(t.Y, ground);
    EXPECT_EQ(t.TargetY, ground);
    if (runner.FireDragonSnap && runner.FireDragonSnap->Step >= 4 &&
        runner.FireDragonSnap->Step <= 6)
      hidden = hidden || t.ShowShadow == 0;
    return runner.Number == 0;
  }));
  EXPECT_TRUE(hidden);
  EXPECT_EQ(AppliedHits(),
            (std::vector<THitCall>{{true, caster, 1, 0, 30, 2}, {true, caster, 1, 0, 30, 2}}));
  Tick();
  // The shadow must be back one tick after the skill has ended.
  EXPECT_EQ(t.ShowShadow, 1);
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElementSpells, TheIceFormsForwardsAndShattersBackwards) {
  const int32_t caster = PlaceAt(2, 2);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(FreezeVigor, PlaceAt(1, 2), 0);
  Tick();
  EXPECT_EQ(runner.Lights[6]->FirstFrame, 1);
  EXPECT_EQ(runner.Lights[6]->LastFrame, 13);
  ASSERT_TRUE(TickUntil([&] { return runner.FreezeVigor->Step == 5; }));
  // The same light in slot 6 runs its strip in reverse by having its ends swapped: 1 to 13 while
  // forming, 13 to 1 while shattering.
  EXPECT_EQ(runner.Lights[6]->FirstFrame, 13);
  EXPECT_EQ(runner.Lights[6]->LastFrame, 1);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElementSpells, TheRepeatedDashStrikesInThreeParts) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  ASSERT_TRUE(Play(ShaowRepeated, caster, target));
  // Three equal calls on cell (1, 2). Comparing whole lists checks their number and every field at
  // once.
  EXPECT_EQ(AppliedHits(), std::vector<THitCall>(3, THitCall{true, caster, 1, 2, 30, 3}));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}
}  // namespace
