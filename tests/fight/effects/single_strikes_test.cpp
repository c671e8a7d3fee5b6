// The single-target strikes, the health drawer and its kin, the dragon strike, the giant snake,
// the war step, the mountain throw and the spirit axe on the effect bench: when each one hands out
// its hits, where its pictures stand and which fighters it hides or moves, and that each leaves
// the field as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/effects/dargon_strike.h"
#include "fight/effects/dark_mind.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/giant_snake.h"
#include "fight/effects/mountain_throw.h"
#include "fight/effects/spirit_axe.h"
#include "fight/effects/war_step.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
// These numbers are what StartSkill and Play take to choose the effect a runner plays.
constexpr uint16_t GravelSeize = 38;
constexpr uint16_t TaiChiLightning = 183;
constexpr uint16_t FireSickle = 212;
constexpr uint16_t LionSnap = 213;
constexpr uint16_t BravelyTwoGradation = 214;
constexpr uint16_t HealthDrawer = 126;
constexpr uint16_t FireGodWrath = 98;
constexpr uint16_t DarkMind = 66;
constexpr uint16_t MagicalShield = 182;
constexpr uint16_t DargonStrike = 99;
constexpr uint16_t GiantSnake = 39;
constexpr uint16_t WarStep = 181;
constexpr uint16_t MountainThrow = 125;
constexpr uint16_t SpiritAxe = 33;

// The tests share one pattern: stand the fighters, queue results for the caster, start a skill on
// its runner, then step frames until a state is reached and read lights, fighters and hit calls as
// that frame left them.
class SingleStrikes : public EffectBench {
 protected:
  void SetUp() override {
    // A failed ASSERT in a called function leaves only that function, so the wrapper around Stand
    // is what stops SetUp as well. After a fatal failure in SetUp, gtest does not run the test
    // body.
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  // Gives the live fighter, not a copy, so a reference taken before the skill starts shows what
  // later frames do to it.
  TFightHum& At(int r, int c) { return *FightField->Fighter(PlaceAt(r, c)); }
  // Plays to the end and checks what every effect leaves.
  void PlayOut(int32_t caster) {
    // A runner is idle when its Number is 0. The violations are read one frame after that, so a
    // test that has changed the field must let the effect finish first.
    ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster).Number == 0; })) << "never ended";
    Tick();
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the violations themselves.
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
  // Counts applied hits only; calls that merely sound a hit stay in hits_ but not in this number.
  size_t AppliedCount() const { return AppliedHits().size(); }
};

TEST_F(SingleStrikes, TheGravelSeizesItsTargetAtItsTenthFrame) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(GravelSeize, target, 0);
  // The wait ends in the very frame that brings the first applied hit, so the light's frame index
  // read below belongs to the moment of the hit.
  ASSERT_TRUE(TickUntil([&] { return AppliedCount() > 0; }));
  EXPECT_EQ(runner.Lights[3]->Active, 10546);
  EXPECT_EQ(runner.Lights[3]->FrameIndex, 10);
  // The call reads: applied, by this caster, on row 1 and column 2, in pose 30, with one hit.
  // Comparing the whole list also proves that no other share was made up to this frame.
  EXPECT_EQ(AppliedHits(), (std::vector<THitCall>{{true, caster, 1, 2, 30, 1}}));
  PlayOut(caster);
}

TEST_F(SingleStrikes, TheTaiChiBoltFallsAtItsColumnAndStrikesTheCasterWhenTurnedBack) {
  for (uint8_t reaction : {0, 2}) {
    SCOPED_TRACE(int(reaction));
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 3);
    // The list compared below must hold this pass's calls only, or the second reaction would also
    // find the first one's share.
    hits_.clear();
    Queue(caster, {target}, 10, 1, reaction);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(TaiChiLightning, target, 0);
    // Gathers the bolt's X in every frame it is lit. A set of one value at the end means it never
    // moved sideways, and the expected 420 is the same for both reactions.
    std::set<int32_t> boltColumns;
    ASSERT_TRUE(TickUntil([&] {
      if (runner.Lights[4]->Active != 0) boltColumns.insert(runner.Lights[4]->X);
      return AppliedCount() > 0;
    }));
    EXPECT_EQ(boltColumns, std::set<int32_t>{420});
    EXPECT_EQ(runner.Lights[2]->Active, reaction == 2 ? 10513 : 10512);
    // With reaction 2 the blow lands on the caster at (2, 2), so the struck pose and the light in
    // slot 6 are looked for there instead of at (1, 3).
    const TFightHum& struck = reaction == 2 ? At(2, 2) : At(1, 3);
    EXPECT_EQ(struck.Action, 30);
    EXPECT_EQ(runner.Lights[6]->X, struck.X);
    EXPECT_EQ(runner.Lights[6]->Y, struck.Y);
    // The share still names the target's cell.
    EXPECT_EQ(AppliedHits(), (std::vector<THitCall>{{true, caster, 1, 3, 30, 1}}));
    PlayOut(caster);
  }
}

TEST_F(SingleStrikes, TheFireSickleCutsSixTimesInOneFrame) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  Queue(caster, {target}, 60);
  RunnerOf(caster).StartSkill(FireSickle, target, 0);
  ASSERT_TRUE(TickUntil([&] { return AppliedCount() > 0; }));
  // Six equal calls, each carrying a count of 6. As the wait stopped at the first frame with an
  // applied hit, all six were made within that one frame.
  EXPECT_EQ(AppliedHits(), std::vector<THitCall>(6, THitCall{true, caster, 1, 2, 30, 6}));
  PlayOut(caster);
}

TEST_F(SingleStrikes, TheLionHidesItsCasterFromItsSecondStepUntilItIsFreed) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(LionSnap, target, 0);
  const TFightHum& c = At(2, 2);
  ASSERT_TRUE(TickUntil([&] { return c.Visible == 0; }));
  // Step is read after the frame has run and has already moved on, so 3 here means the second step
  // has just been played.
  EXPECT_EQ(runner.Current->Step, 3);
  Tick();
  // The check inside the condition runs once per frame, so a single frame of the caster showing
  // before step 6 fails the test.
  ASSERT_TRUE(TickUntil([&] {
    EXPECT_EQ(c.Visible, 0);
    return runner.Current && runner.Current->Step == 6;
  }));
  // Ends the effect halfway, while the caster is still hidden. Freeing alone has to make it
  // visible again, since no later step will run to do it.
  runner.FreeCurrent();
  EXPECT_EQ(c.Visible, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(SingleStrikes, TheThreeRidersChargeAndEveryOtherCasterStrikesOnFootWithoutAHitCall) {
  struct Case {
    int32_t id;
    int32_t rider;  // 0: on foot
  };
  // Three ids bring a rider, each with its own picture; 9013 stands for a caster without one.
  for (const Case& k :
       {Case{41064, 10640}, Case{41067, 10663}, Case{45147, 10700}, Case{9013, 0}}) {
    SCOPED_TRACE(k.id);
    ASSERT_NO_FATAL_FAILURE(Stand());
    // A monster of the lower side is the caster.
    const int32_t caster = PlaceAt(3, 1), target = PlaceAt(1, 1);
    // The id is changed after Stand and before the skill starts, because the rider is already
    // expected one frame later.
    FightField->Fighter(caster)->Id = k.id;
    Queue(caster, {target}, 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(BravelyTwoGradation, target, 0);
    Tick();
    const TFightHum& c = *FightField->Fighter(caster);
    if (k.rider != 0) {
      EXPECT_EQ(c.Visible, 0);
      EXPECT_EQ(runner.Lights[1]->Active, k.rider);
    } else {
      EXPECT_EQ(c.Visible, 1);
      EXPECT_EQ(c.Action, 32);
      ASSERT_TRUE(TickUntil([&] { return c.Action == 38; }));
    }
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
    // The whole list is compared, so a call that only sounds a hit would fail here just as an
    // applied one would.
    EXPECT_EQ(hits_, std::vector<THitCall>{});
    EXPECT_EQ(c.Visible, 1);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{})
        << "the results reach the target all the same";
  }
}

TEST_F(SingleStrikes, TheHealthDrawerAtTheEdgeOfARowDrawsOnTwoOnTheirSlots) {
  // Column 0 has a neighbour on one side only, so the draw has two fighters to work on: the target
  // and the one at (1, 1).
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 0);
  Queue(caster, {target, PlaceAt(1, 1)}, 10);
  ASSERT_TRUE(Play(HealthDrawer, caster, target));
  std::set<size_t> slots;
  // Keeps the slots lit for this caster, whatever other places have lit.
  for (auto [p, s] : lights_)
    if (p == caster) slots.insert(s);
  EXPECT_EQ(slots, (std::set<size_t>{1, 2, 3, 6, 7}));
  // The single call is a sounded one, on the target's cell with phase 2 and step 1; nothing is
  // applied and the neighbour gets no call.
  EXPECT_EQ(hits_, (std::vector<THitCall>{{false, caster, 1, 0, 2, 1}}));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(SingleStrikes, TheFireGodsFlamesStandAtTheirPointsWhateverTheTarget) {
  struct Case {
    std::pair<int, int> caster, target;
    TPoint rise, crack;
  };
  // Each pair of cases keeps the side aimed at but changes row and column. Targets (1, 0) and (0,
  // 4) share their points, as do (3, 3) and (2, 0), so only the side can matter.
  const Case cases[] = {{{2, 2}, {1, 0}, {230, 200}, {270, 370}},
                        {{2, 2}, {0, 4}, {230, 200}, {270, 370}},
                        {{0, 1}, {3, 3}, {600, 300}, {550, 500}},
                        {{0, 1}, {2, 0}, {600, 300}, {550, 500}}};
  for (const Case& k : cases) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(k.caster.first, k.caster.second);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(FireGodWrath, PlaceAt(k.target.first, k.target.second), 0);
    ASSERT_TRUE(TickUntil([&] { return runner.Lights[2]->Active == 10426; }));
    EXPECT_EQ((TPoint{runner.Lights[2]->X, runner.Lights[2]->Y}), k.rise);
    ASSERT_TRUE(TickUntil([&] { return runner.Lights[4]->Active == 10103; }));
    EXPECT_EQ((TPoint{runner.Lights[4]->X, runner.Lights[4]->Y}), k.crack);
    EXPECT_EQ(FightField->ShakeScreen, 1);
    PlayOut(caster);
  }
}

TEST_F(SingleStrikes, TheDarkMindBeatsAtEachThirdOfItsWaitAndSharesNothing) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(DarkMind, target, 0);
  Tick();
  ASSERT_TRUE(runner.DarkMind);
  // Taken after the first frame, when the effect exists, so the beats are measured from the start
  // of its own wait.
  const TDateTime start = runner.DarkMind->Wait.Stamp;
  std::vector<int64_t> beats;
  ASSERT_TRUE(TickUntil([&] {
    // Notes at most one beat per frame, which fits as long as each beat makes one hit call.
    if (hits_.size() > beats.size()) beats.push_back(MillisecondsSince(start));
    return runner.Number == 0;
  }));
  ASSERT_EQ(beats.size(), 3u);
  // The beats fall at 400, 800 and 1200 ms. One frame of slack is allowed because a beat is only
  // seen once its frame has ended.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(beats[i], 400 * int64_t(i + 1), FrameMs) << i;
  EXPECT_EQ(AppliedCount(), 0u);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(SingleStrikes, TheShieldIsThrownByTheCastersSideAndLandsByTheTargets) {
  struct Case {
    std::pair<int, int> caster, target;
    int32_t thrown, landed;
    TPoint rise, land;  // from the caster's point, from the target's
  };
  // The second case, with both fighters on the lower side, separates the two rules: the thrown
  // picture stays 10536 as in the first, while the landed one changes from 10537 to 10536 with the
  // target's side.
  const Case cases[] = {{{2, 2}, {1, 2}, 10536, 10537, {-30, -200}, {35, 120}},
                        {{2, 2}, {3, 2}, 10536, 10536, {-30, -200}, {-35, 100}},
                        {{0, 1}, {0, 2}, 10537, 10537, {30, -200}, {35, 120}}};
  for (const Case& k : cases) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(k.caster.first, k.caster.second);
    const TFightHum& c = *FightField->Fighter(caster);
    const TFightHum& t = At(k.target.first, k.target.second);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(MagicalShield, t.PlaceIndex(), 0);
    Tick();
    EXPECT_EQ(runner.Lights[3]->Active, k.thrown);
    // While the shield is on its way up, its destination is compared, not its position: for a
    // lower side caster 30 px left and 200 px above the caster's point.
    EXPECT_EQ((TPoint{runner.Lights[3]->TargetX, runner.Lights[3]->TargetY}),
              (TPoint{c.X + k.rise.X, c.Y + k.rise.Y}));
    ASSERT_TRUE(TickUntil([&] { return runner.Lights[3]->Mode == 1; }));
    EXPECT_EQ(runner.Lights[3]->Active, k.landed);
    EXPECT_EQ((TPoint{runner.Lights[3]->X, runner.Lights[3]->Y}),
              (TPoint{t.X + k.land.X, t.Y + k.land.Y}));
    PlayOut(caster);
  }
}

TEST_F(SingleStrikes, ASealedDragonStrikeTargetStaysDownButLosesItsShadowUntilTheCasterIsHome) {
  const int32_t caster = PlaceAt(2, 2);
  const TFightHum& t = At(1, 0);  // sealed
  // A copy of the point from before the skill, against which the sealed target is compared in
  // every frame below.
  const TPoint stood = PointOf(t);
  Queue(caster, {t.PlaceIndex()}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(DargonStrike, t.PlaceIndex(), 0);
  ASSERT_TRUE(TickUntil([&] { return t.ShowShadow == 0; }));
  EXPECT_EQ(runner.Lights[3]->PictureName, "Shadow2");
  ASSERT_TRUE(TickUntil([&] {
    EXPECT_EQ(PointOf(t), stood);
    // The effect may already be gone when the condition is asked, so it is tested before its step
    // is read.
    return !runner.DargonStrike || runner.DargonStrike->Step == 8;
  }));
  EXPECT_EQ(t.ShowShadow, 1);
  EXPECT_EQ(AppliedHits(), std::vector<THitCall>(2, THitCall{true, caster, 1, 0, 30, 2}));
  PlayOut(caster);
  // Cut short in the air, a free target gets its shadow back as well.
  ASSERT_NO_FATAL_FAILURE(Stand());
  const TFightHum& free = At(1, 2);
  RunnerOf(caster).StartSkill(DargonStrike, free.PlaceIndex(), 0);
  ASSERT_TRUE(TickUntil([&] { return free.ShowShadow == 0; }));
  RunnerOf(caster).FreeCurrent();
  EXPECT_EQ(free.ShowShadow, 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(SingleStrikes, TheGiantSnakeHitsTheWholeSideOnceAndShakesForAboutTwoAndAHalfSeconds) {
  const int32_t caster = PlaceAt(2, 2);
  std::vector<int32_t> side;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c) side.push_back(PlaceAt(r, c));
  // All ten fighters of rows 0 and 1 have a result queued, so each of them can be struck.
  Queue(caster, side, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(GiantSnake, PlaceAt(1, 2), 0);
  int shakingMs = 0;
  ASSERT_TRUE(TickUntil([&] {
    // From the strike, when the ground breaks and the fighters are thrown, to the end of the shake.
    if (FightField->ShakeScreen && runner.GiantSnake && runner.GiantSnake->Step >= 5)
      shakingMs += FrameMs;
    if (runner.GiantSnake && runner.GiantSnake->Step == 7)
      for (const auto& g : runner.GiantSnake->Ground) {
        EXPECT_NE(g->Active, 0);
        // FrameIndex counts from FirstFrame: a light running from frame 4 to 9 would hold at index
        // 5.
        EXPECT_EQ(g->FrameIndex, g->LastFrame - g->FirstFrame) << "the ground holds its last frame";
      }
    return runner.Number == 0;
  }));
  EXPECT_NEAR(shakingMs, 2400, 3 * FrameMs);
  // A multiset keeps repeats, so a fighter struck twice would make the lists differ; a plain set
  // would hide it.
  std::multiset<std::pair<int, int>> struck;
  for (const THitCall& h : AppliedHits()) struck.insert({h.Row, h.Column});
  std::multiset<std::pair<int, int>> every;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c) every.insert({r, c});
  EXPECT_EQ(struck, every);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(SingleStrikes, AWarStepAtTheEndOfARowFlingsTwoAndStartsTheirSixLights) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 4);
  Queue(caster, {target, PlaceAt(1, 3)}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(WarStep, target, 0);
  ASSERT_TRUE(TickUntil([&] { return runner.WarStep && runner.WarStep->Step == 5; }));
  // Two flung fighters, three lights each; slots 6 and 9 would be a third one's.
  for (size_t s : {1, 2}) EXPECT_EQ(runner.Lights[s]->Active, 10309) << s;
  for (size_t s : {4, 5}) EXPECT_EQ(runner.Lights[s]->Active, 10438) << s;
  for (size_t s : {7, 8}) EXPECT_EQ(runner.Lights[s]->Active, 10328) << s;
  for (size_t s : {6, 9}) EXPECT_EQ(runner.Lights[s]->Active, 0) << s;
  EXPECT_EQ(FightField->ShakeScreen, 1);
  PlayOut(caster);
  // Counted after the effect has ended, so it covers the whole run: one share for each of the two
  // flung fighters.
  EXPECT_EQ(AppliedCount(), 2u);
}

TEST_F(SingleStrikes, TheMountainThrowCarriesAnUpperSideTargetRightOfTheCastersLine) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  Queue(caster, {target}, 40);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(MountainThrow, target, 0);
  const TFightHum& c = At(2, 2);
  const TFightHum& t = At(1, 2);
  // Read before any frame has run: the extra layer is still there and is taken away only as the
  // effect plays.
  EXPECT_EQ(c.ExtraLayer, 1);
  // Carried on, lifted and thrown down, the target hangs 15 px right of the caster's line; on the
  // leap it is sent 10 px higher than the lower side's (150 px up to the caster's 165).
  for (uint8_t step : {8, 10, 11}) {
    ASSERT_TRUE(TickUntil([&] { return runner.MountainThrow->Step == step; })) << int(step);
    EXPECT_EQ(c.ExtraLayer, 0);
    EXPECT_EQ(t.TargetX, c.X + 15) << int(step);
    // Y grows downward, so 165 px up for the caster and 150 px up for the target leave the
    // target's goal 15 px lower: -150 - (-165) = 15.
    if (step == 10) EXPECT_EQ(t.TargetY - c.TargetY, 15);
    if (step == 11) EXPECT_EQ(t.TargetY, c.Y + 150);
  }
  PlayOut(caster);
  EXPECT_EQ(c.ExtraLayer, 1);
  EXPECT_EQ(AppliedHits().size(), 4u);
  // Cut short, the caster still gets its extra layer back and the screen stands still.
  ASSERT_NO_FATAL_FAILURE(Stand());
  TAttack& again = RunnerOf(caster);
  again.StartSkill(MountainThrow, target, 0);
  // Step 5 is a moment when the screen shakes and the layer is gone, so freeing the effect here
  // has both to put back.
  ASSERT_TRUE(TickUntil([&] { return again.MountainThrow->Step == 5; }));
  EXPECT_EQ(FightField->ShakeScreen, 1);
  EXPECT_EQ(At(2, 2).ExtraLayer, 0);
  again.FreeCurrent();
  EXPECT_EQ(At(2, 2).ExtraLayer, 1);
  EXPECT_EQ(FightField->ShakeScreen, 0);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(SingleStrikes, TheSpiritAxeSwingsPastTheTargetByItsSideAndSharesThreeTimes) {
  struct Case {
    std::pair<int, int> caster, target;
    int32_t farDX;
    uint16_t backY;
  };
  for (const Case& k : {Case{{2, 2}, {1, 2}, -100, 0}, Case{{0, 1}, {2, 1}, 110, 60}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(k.caster.first, k.caster.second);
    const TFightHum& t = At(k.target.first, k.target.second);
    hits_.clear();
    Queue(caster, {t.PlaceIndex()}, 30);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(SpiritAxe, t.PlaceIndex(), 0);
    // Per step: the hit sounds and shares made in it.
    std::vector<std::pair<int, bool>> calls;
    size_t seen = 0;
    int32_t farX = 0;
    // Neither expected value is 999, so a step 6 that never came would be noticed. Starting from 0
    // would let the first case pass unseen.
    uint16_t backY = 999;
    double back1 = 0, back3 = 0;
    ASSERT_TRUE(TickUntil([&] {
      if (!runner.SpiritAxe) return true;
      const uint8_t step = runner.SpiritAxe->Step;
      // Takes the calls added since the last frame and files them under the step just played,
      // which is one less than Step now shows.
      for (; seen < hits_.size(); ++seen) calls.push_back({step - 1, hits_[seen].Applied});
      if (step == 5) farX = runner.Lights[1]->TargetX;
      if (step == 6) backY = runner.Lights[1]->YOffset;
      if (step == 7) back1 = runner.Lights[1]->Speed;
      if (step == 9) back3 = runner.Lights[3]->Speed;
      return false;
    }));
    // Sounds come in steps 3, 4 and 5, shares in steps 4, 6 and 8. In step 4 the sound goes before
    // the share, and the list keeps that order.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{
                         {3, false}, {4, false}, {4, true}, {5, false}, {6, true}, {8, true}}));
    EXPECT_EQ(farX, t.X + k.farDX);
    EXPECT_EQ(backY, k.backY);
    EXPECT_DOUBLE_EQ(back1, 0.75);
    EXPECT_DOUBLE_EQ(back3, 0.33);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}
}  // namespace
