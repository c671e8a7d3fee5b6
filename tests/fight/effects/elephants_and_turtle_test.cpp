// The elephant stampede and the turtle boss on the effect bench: the nine elephants start and end
// at their offsets along the diagonal and every fighter trampled takes its hit at the moment the
// third passes the middle of the front row; the turtle's parts hide the others by the caster's
// id and show them again; the left hand swings three times on its animation; the small turtles
// leap from the shell onto the targets, which flinch as they land; the poison bubbles keep to
// their spots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/a_horse.h"
#include "fight/effects/elephants_crush.h"
#include "fight/effects/turtle_cast.h"
#include "fight/effects/turtle_l_hand.h"
#include "fight/effects/turtle_poison.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
// Plays turtle and elephant skills frame by frame on a standing field and compares positions,
// visibility and hit calls with expected values. A test picks fighters by cell, takes the caster's
// runner, starts a skill by number and ticks until the effect reaches a given step, reading the
// effect object through the runner. The hit calls gather in hits_, which these tests never clear,
// so counts taken from it are running totals. Each run ends when the runner's Number is 0; one
// more tick follows before the field is checked for violations.
constexpr uint16_t ElephantsCrush = 42;
constexpr uint16_t TurtlePoison = 240;
constexpr uint16_t TurtleCast = 241;
constexpr uint16_t TurtleHand = 242;
constexpr uint16_t TurtleLHand = 245;

class ElephantsAndTurtle : public EffectBench {
 protected:
  // Stand() is wrapped because a fatal failure inside it would otherwise return from Stand()
  // alone; a fatal failure here keeps the test body from running.
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  // The turtle boss's three parts take the cells of the monsters there, as a fight-start record
  // seats them.
  void SeatTurtle(int32_t firstId) {
    // The order decides the ids: with firstId 35032, cell (0, 2) gets 35032, (1, 3) gets 35033 and
    // (1, 1) gets 35034. The hiding tests depend on this pairing of id and cell.
    const std::pair<int, int> cells[] = {{0, 2}, {1, 3}, {1, 1}};
    for (int k = 0; k < 3; ++k) {
      const auto [r, c] = cells[k];
      // The monster standing there is cleared first, so the part takes over an empty cell.
      FightField->ResetFighter(PlaceAt(r, c));
      THuman h(-1);
      h.Id = firstId + k;
      h.Kind = 6;
      uint8_t mode = 1;
      FightField->PlaceHuman(h, uint8_t(r), uint8_t(c), 0, false,
                             TFightValues{500, 50, 400, 50, 30, 1}, mode);
    }
    Tick();
  }
  // The cell must be occupied, since the fighter is read without a null check.
  uint8_t Shown(int r, int c) const { return FightField->Fighter(PlaceAt(r, c))->Visible; }
};

TEST_F(ElephantsAndTurtle, TheHerdRunsAlongItsOffsetsAndTramplesEveryTargetAtOneMoment) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  // Both rows of the side, columns 1..3.
  std::vector<int32_t> trampled;
  for (int r : {0, 1})
    for (int c : {1, 2, 3}) trampled.push_back(PlaceAt(r, c));
  // Six hits are queued before the skill starts, one per trampled fighter; the count of applied
  // hits is compared with this list below.
  Queue(caster, trampled, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(ElephantsCrush, target, 0);
  ASSERT_TRUE(runner.ElephantsCrush);
  TElephantsCrush& herd = *runner.ElephantsCrush;
  EXPECT_EQ(herd.TargetCount, 6);
  ASSERT_TRUE(TickUntil([&] { return herd.Step == 3; }));
  // The clock starts at step 3, so the wait before the run is not part of the time checked at the
  // end.
  uint32_t ms = 0;
  // From just past the cell two rows behind the target, up and to the left.
  const TFightCell& c = FightField->Cells[3][2];
  // One offset serves both ends of a run, so the herd keeps its formation. The first elephant
  // starts near c.X - 53 + 200 = c.X + 147 and heads for c.X - 563, which is 710 px to the left
  // like all the others.
  const TPoint offsets[] = {{200, 30}, {100, -30}, {300, 90},  {200, 100}, {100, 40},
                            {0, -20},  {200, 160}, {100, 100}, {0, 40}};
  for (size_t k = 0; k < 9; ++k) {
    const TaHorse& h = *herd.Horses[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(h.TargetX, c.X - 763 + offsets[k].X);
    EXPECT_EQ(h.TargetY, c.Y - 396 + offsets[k].Y);
    EXPECT_NEAR(h.X, c.X - 53 + offsets[k].X, 20);
    EXPECT_EQ(h.Kind, 2);
  }
  // The hit: every target's in one frame, when the third elephant passes the front row's
  // middle cell.
  const TFightCell& mid = FightField->Cells[1][2];
  // Shows that at least one frame was seen before the third elephant passed; without it the check
  // for early hits might never have run.
  bool before = false;
  ASSERT_TRUE(TickUntil([&] {
    ms += FrameMs;
    const TaHorse& lead = *herd.Horses[2];
    // This herd runs up and to the left, so both coordinates fall and passing means being at or
    // below the middle cell's on both axes.
    const bool passed = lead.X <= mid.X && lead.Y <= mid.Y;
    size_t applied = 0;
    // hits_ also holds calls that were shown but not applied; adding the flag counts the applied
    // ones.
    for (const THitCall& hit : hits_) applied += hit.Applied;
    if (!passed) {
      EXPECT_EQ(applied, 0u);
      before = true;
    }
    return applied > 0;
  }));
  EXPECT_TRUE(before);
  size_t applied = 0;
  for (const THitCall& hit : hits_) applied += hit.Applied;
  // The wait stopped at the first frame with any applied hit, so finding all six here means they
  // fell in that same frame.
  EXPECT_EQ(applied, trampled.size());
  EXPECT_EQ(FightField->ShakeScreen, 1);
  // The run: about 800 px at 0.48 px/ms.
  ASSERT_TRUE(TickUntil([&] {
    ms += FrameMs;
    return runner.Number == 0;
  }));
  EXPECT_EQ(FightField->ShakeScreen, 0);
  // 800 px at 0.48 px/ms takes about 1667 ms; six frames of slack cover the rounding to whole
  // frames. ms runs on through both waits.
  EXPECT_NEAR(int(ms), 1700, 6 * FrameMs);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElephantsAndTurtle, AHerdFromTheUpperSideRunsDownAndToTheRight) {
  const int32_t caster = PlaceAt(0, 1);
  const int32_t target = PlaceAt(2, 2);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(ElephantsCrush, target, 0);
  TElephantsCrush& herd = *runner.ElephantsCrush;
  ASSERT_TRUE(TickUntil([&] { return herd.Step == 3; }));
  const TFightCell& c = FightField->Cells[0][2];
  // The run is mirrored but the offsets are not: seven match the upward herd's, while the third
  // and seventh lie 300 px further left and 180 px further up.
  const TPoint offsets[] = {{200, 30}, {100, -30},  {0, -90},   {200, 100}, {100, 40},
                            {0, -20},  {-100, -20}, {100, 100}, {0, 40}};
  for (size_t k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(herd.Horses[k]->TargetX, c.X + 763 + offsets[k].X);
    EXPECT_EQ(herd.Horses[k]->TargetY, c.Y + 396 + offsets[k].Y);
    EXPECT_EQ(herd.Horses[k]->Pose, 5);
  }
  const TFightCell& mid = FightField->Cells[2][2];
  ASSERT_TRUE(TickUntil([&] { return !AppliedHits().empty(); }));
  // Coordinates grow in this direction, so the comparison is turned round. It is made in the first
  // frame with an applied hit and would catch a hit that came too early.
  EXPECT_GE(herd.Horses[2]->X, mid.X);
  EXPECT_GE(herd.Horses[2]->Y, mid.Y);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElephantsAndTurtle, TheHerdRunsItsCourseOverAnEmptySide) {
  const int32_t caster = PlaceAt(0, 1);
  // Clears both lower rows except (2, 2); a negative place means there is no fighter to reset.
  for (int r : {2, 3})
    for (int c = 0; c < FieldColumns; ++c)
      if ((r != 2 || c != 2) && PlaceAt(r, c) >= 0) FightField->ResetFighter(PlaceAt(r, c));
  Tick();
  TAttack& runner = RunnerOf(caster);
  // The target is the own player alone on its side, on (2, 2); around it nobody else.
  runner.StartSkill(ElephantsCrush, PlaceAt(2, 2), 0);
  EXPECT_EQ(runner.ElephantsCrush->TargetCount, 1);
  uint32_t ms = 0;
  ASSERT_TRUE(TickUntil([&] {
    ms += FrameMs;
    return runner.Number == 0;
  }));
  // Here the clock starts with the skill, so it covers the 800 ms wait as well as the run of
  // roughly 1667 ms; a herd that stopped early for want of targets would fall short.
  EXPECT_GT(ms, 800u + 1600u);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElephantsAndTurtle, EachTurtlePartHidesTheOtherTwoWhileItSlams) {
  SeatTurtle(35032);
  struct Case {
    std::pair<int, int> part;
    std::vector<std::pair<int, int>> hidden;
  };
  const Case cases[] = {
      {{0, 2}, {{1, 1}, {1, 3}}}, {{1, 3}, {{0, 2}, {1, 1}}}, {{1, 1}, {{0, 2}, {1, 3}}}};
  // The parts take turns on one field, so each case also relies on the previous one having shown
  // everybody again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part.first * 10 + c.part.second);
    TAttack& runner = RunnerOf(PlaceAt(c.part.first, c.part.second));
    runner.StartSkill(TurtleHand, PlaceAt(2, 2), 0);
    Tick();
    for (auto [r, col] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{1, 3}}) {
      const bool hidden =
          std::find(c.hidden.begin(), c.hidden.end(), std::pair{r, col}) != c.hidden.end();
      EXPECT_EQ(Shown(r, col), hidden ? 0 : 1) << r << "," << col;
    }
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
    for (auto [r, col] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{1, 3}})
      EXPECT_EQ(Shown(r, col), 1);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(ElephantsAndTurtle, TheLeftHandSwingsThreeTimesOnItsAnimation) {
  SeatTurtle(35032);
  const int32_t caster = PlaceAt(1, 1);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(TurtleLHand, PlaceAt(2, 2), 0);
  Tick();
  // The left hand hides the body and the right hand.
  EXPECT_EQ(Shown(0, 2), 0);
  EXPECT_EQ(Shown(1, 3), 0);
  EXPECT_EQ(Shown(1, 1), 1);
  const TFightHum& c = *FightField->Fighter(caster);
  std::vector<uint8_t> phases;
  size_t swings = 0;
  // Starts true because the first swing has no earlier one to come back from.
  bool backToZero = true;
  ASSERT_TRUE(TickUntil([&] {
    phases.push_back(c.THuman::Frame);
    backToZero = backToZero || c.THuman::Frame == 0;
    size_t now = 0;
    // A swing is recognised by an unapplied call from this caster with Row 255. The total only
    // grows, so a rise marks a new swing in this frame.
    for (const THitCall& h : hits_) now += !h.Applied && h.Row == 255 && h.Caster == caster;
    if (now > swings) {
      EXPECT_EQ(c.THuman::Frame, 3) << "a swing at the animation's fourth frame";
      EXPECT_TRUE(backToZero) << "after the action ran through";
      // The next swing passes only if frame 0 is seen again first, so an animation stuck on frame
      // 3 would fail at the second swing.
      backToZero = false;
      swings = now;
    }
    return runner.Number == 0;
  }));
  EXPECT_EQ(swings, 3u);
  for (auto [r, col] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{1, 3}})
    EXPECT_EQ(Shown(r, col), 1);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElephantsAndTurtle, TheSmallTurtlesLeapFromTheShellAndTheirTargetsFlinchAsTheyLand) {
  SeatTurtle(35032);
  const int32_t caster = PlaceAt(0, 2);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(TurtleCast, PlaceAt(2, 2), 0);
  ASSERT_TRUE(runner.TurtleCast);
  TTurtleCast& cast = *runner.TurtleCast;
  // Fatal on purpose: the loops below index three sprites and targets.
  ASSERT_EQ(cast.TargetCount, 3);
  ASSERT_TRUE(TickUntil([&] { return cast.Step == 3; }));
  const TPoint shell = FightField->Fighter(caster)->GetCellPoint();
  for (size_t i = 0; i < 3; ++i) {
    const THuman& s = *cast.Sprites[i];
    const TFightHum& t = *FightField->Fighter(cast.Targets[i]);
    // The start is checked with a tolerance, as the turtles may already have moved when step 3 is
    // seen; their destinations are fixed and compared exactly.
    EXPECT_NEAR(s.X, shell.X + 112, 20);
    EXPECT_NEAR(s.Y, shell.Y + 109, 20);
    EXPECT_EQ(s.TargetX, t.X - 36);
    EXPECT_EQ(s.TargetY, t.Y - 18);
    EXPECT_EQ(s.Jumping, 1);
  }
  ASSERT_TRUE(TickUntil([&] {
    for (size_t i = 0; i < 3; ++i) {
      const THuman& s = *cast.Sprites[i];
      const TFightHum& t = *FightField->Fighter(cast.Targets[i]);
      // Checked per turtle, since one target may flinch while another's turtle is still in the
      // air.
      if (!s.Idle) EXPECT_NE(t.Action, 30) << "no flinch before its turtle lands";
    }
    return cast.Step == 4;
  }));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(FightField->Fighter(cast.Targets[i])->Action, 30);
    EXPECT_EQ(cast.Sprites[i]->X, cast.Sprites[i]->TargetX);
  }
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(ElephantsAndTurtle, ThePoisonBubblesKeepToTheirSpotsAndFrameTimes) {
  const int32_t caster = PlaceAt(0, 2);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(TurtlePoison, PlaceAt(2, 2), 0);
  TTurtlePoison& poison = *runner.TurtlePoison;
  ASSERT_TRUE(TickUntil([&] { return poison.Step == 3; }));
  // The loop relies on this layout: eight bubbles per target in target order, so bubbles 0 to 7
  // belong to Targets[0] and bubble 8 to Targets[1].
  ASSERT_EQ(poison.Bubbles.size(), 8u * poison.TargetCount);
  for (size_t b = 0; b < poison.Bubbles.size(); ++b) {
    const TLight& l = *poison.Bubbles[b];
    const TFightHum& t = *FightField->Fighter(poison.Targets[b / 8]);
    // The ranges are half open: X runs from -25 to 24 around the target, Y from 99 above it down
    // to its own line, and the frame time from 50 to 149.
    EXPECT_GE(l.X, t.X - 25);
    EXPECT_LT(l.X, t.X + 25);
    EXPECT_GT(l.Y, t.Y - 100);
    EXPECT_LE(l.Y, t.Y);
    EXPECT_GE(l.FrameInterval, 50u);
    EXPECT_LT(l.FrameInterval, 150u);
  }
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}
}  // namespace

namespace {
constexpr uint16_t TurtleDis6Status = 243;
constexpr uint16_t TurtleVitality = 246;

TEST_F(ElephantsAndTurtle, TheTurtlesCastsOnNobodyPassTheirLightTestAtOnce) {
  for (uint16_t n : {TurtleDis6Status, TurtleVitality}) {
    SCOPED_TRACE(n);
    // The field is set up afresh for each number, so the second cast does not inherit the first
    // one's state.
    ASSERT_NO_FATAL_FAILURE(Stand());
    // A target off the field: nobody to cast on.
    const int32_t caster = PlaceAt(0, 2);
    uint32_t ms = 0;
    RunnerOf(caster).StartSkill(n, -1, 0);
    ASSERT_TRUE(TickUntil([&] {
      ms += FrameMs;
      return RunnerOf(caster).Number == 0;
    }));
    // The cast's own wait at most, no light of a target.
    EXPECT_LE(ms, 800u + 8 * FrameMs);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(ElephantsAndTurtle, TheLeftHandLeavesASealedFighterWhereItIsAndDoesNotWaitForIt) {
  SeatTurtle(35032);
  const int32_t caster = PlaceAt(1, 1);
  // Columns 3 and 4 of the lower side, the sealed fighter on (3, 4) among them.
  const int32_t sealed = PlaceAt(3, 4);
  const TFightHum& s = *FightField->Fighter(sealed);
  // Taken before the skill starts, as the position the fighter must keep.
  const TPoint home = s.GetCellPoint();
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(TurtleLHand, PlaceAt(2, 4), 0);
  const TTurtleLHand& hand = *runner.TurtleLHand;
  // Makes sure the sealed fighter really is among the targets, or the checks below would prove
  // nothing. The search stops at TargetCount, the end of the entries in use.
  ASSERT_NE(std::find(hand.Targets.begin(), hand.Targets.begin() + hand.TargetCount, sealed),
            hand.Targets.begin() + hand.TargetCount);
  ASSERT_TRUE(TickUntil([&] {
    // Checked in every frame, so even a brief push away from the cell is caught; reaching Number 0
    // shows that the hand does not wait for this fighter.
    EXPECT_EQ(s.TargetX, home.X);
    EXPECT_EQ(s.TargetY, home.Y);
    return runner.Number == 0;
  }));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}
}  // namespace
