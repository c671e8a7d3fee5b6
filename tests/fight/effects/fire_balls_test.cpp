// The fire balls and flying blades on the effect bench: how often each strikes and with what; the
// volley's five balls five steps apart, each with its own flash and fifth of the hit, and its new
// curves after 50 steps; the ice sword that strikes with its first piece when the target stands
// close; the blade that falls from the left onto the near side and from the right onto the far
// side; and the flame that hides its target.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/fire_ball_a.h"
#include "fight/effects/fire_ball_c.h"
#include "fight/effects/ice_sword.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
struct FlyingCase {
  uint16_t number;
  int showHits;
  int applies;
};
const FlyingCase FlyingCases[] = {
    {47, 1, 1}, {75, 5, 5}, {76, 5, 5}, {77, 5, 5}, {78, 5, 5},  {80, 3, 3},
    {81, 1, 1}, {82, 1, 1}, {84, 1, 1}, {89, 1, 1}, {136, 2, 0}, {158, 3, 2},
};

class FlyingEffects : public EffectBench {
 protected:
  // The hit calls of a played number on the cell of the target.
  struct TCalls {
    int ShowHits = 0;
    int Applies = 0;
  };
  TCalls CallsOn(int32_t target) const {
    const TFightHum* t = FightField->Fighter(target);
    TCalls calls;
    for (const THitCall& h : hits_)
      if (h.Row == t->Row && h.Column == t->Column) (h.Applied ? calls.Applies : calls.ShowHits)++;
    return calls;
  }
};

TEST_F(FlyingEffects, EachStrikesAsOftenAsItFliesAndLeavesTheFieldAsItWas) {
  for (const FlyingCase& c : FlyingCases) {
    SCOPED_TRACE(c.number);
    for (auto [from, to] : {std::pair{std::pair{2, 2}, std::pair{1, 2}},
                            std::pair{std::pair{0, 1}, std::pair{2, 3}}}) {
      ASSERT_NO_FATAL_FAILURE(Stand());
      hits_.clear();
      const int32_t caster = PlaceAt(from.first, from.second);
      const int32_t target = PlaceAt(to.first, to.second);
      Queue(caster, {target}, 10);
      ASSERT_TRUE(Play(c.number, caster, target));
      Tick();
      EXPECT_EQ(Violations(), std::vector<std::string>{});
      const TCalls calls = CallsOn(target);
      EXPECT_EQ(calls.ShowHits, c.showHits);
      EXPECT_EQ(calls.Applies, c.applies);
    }
  }
}

TEST_F(FlyingEffects, TheVolleysBallsStrikeFiveStepsApartEachWithItsFlashAndItsFifth) {
  for (uint16_t n : {75, 76, 77, 78}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 50);
    const TFightHum& t = *FightField->Fighter(target);
    const uint16_t hp = t.Hp;
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(n, target, 0);
    std::vector<int32_t> strikeSteps;
    std::vector<size_t> flashes;
    std::vector<int> lost;
    for (int i = 0; i < 500 && runner.Number != 0; ++i) {
      hits_.clear();
      Tick();
      const auto* volley = dynamic_cast<const TFireBall_A*>(runner.Current.get());
      if (!volley) break;
      for (const THitCall& h : hits_)
        if (!h.Applied) {
          strikeSteps.push_back(volley->Counter);
          flashes.push_back(volley->Lights.size());
          lost.push_back(hp - t.Hp);
        }
    }
    // A path of 20 points: the first ball arrives at its step 19, each later one 5 steps after.
    EXPECT_EQ(strikeSteps, (std::vector<int32_t>{19, 24, 29, 34, 39}));
    EXPECT_EQ(flashes, (std::vector<size_t>{1, 2, 3, 4, 5}));
    // Each strike takes one more part of the hit; the last one the rest.
    ASSERT_EQ(lost.size(), 5u);
    for (size_t i = 1; i < lost.size(); ++i) EXPECT_GT(lost[i], lost[i - 1]);
    EXPECT_GT(lost.front(), 0);
    EXPECT_EQ(lost.back(), 50);
  }
}

// A volley that has not ended after 50 steps flies again on new curves: the runner steps a volley
// that the field does not draw, so that no ball is ever seen to arrive.
TEST_F(FlyingEffects, AVolleyNotEndedAfterFiftyStepsFliesAgainOnNewCurves) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  TFireBall_C volley(PlaceAt(2, 2), PlaceAt(1, 2));
  volley.Run();
  ASSERT_EQ(volley.BallCount, 5);
  ASSERT_EQ(volley.Paths.size(), 5u);
  const auto firstControls = volley.Controls;
  for (int i = 0; i < 49; ++i) volley.Run();
  EXPECT_EQ(volley.Counter, 49);
  volley.Run();
  EXPECT_EQ(volley.Counter, 0);
  EXPECT_EQ(volley.Done, 0);
  EXPECT_NE(volley.Controls, firstControls);
  for (size_t b = 0; b < 5; ++b) {
    ASSERT_EQ(volley.Paths[b].size(), 20u);
    EXPECT_EQ(volley.Paths[b].front(), volley.Controls[b][0]);
    EXPECT_EQ(volley.Paths[b].back(), volley.Controls[b][2]);
    EXPECT_EQ(volley.Directions[b].size(), 20u);
  }
}

TEST_F(FlyingEffects, TheIceSwordStrikesWithItsFirstPieceWhenTheTargetStandsClose) {
  // Cast on the caster itself, the target stands at the cast point and is struck at the first
  // extension; a target across the field only after pieces have grown toward it.
  for (bool close : {true, false}) {
    SCOPED_TRACE(close);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = close ? caster : PlaceAt(0, 0);
    Queue(caster, {target}, 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(47, target, 0);
    size_t piecesAtTheStrike = 0;
    for (int i = 0; i < 500 && runner.Number != 0 && piecesAtTheStrike == 0; ++i) {
      hits_.clear();
      Tick();
      const auto* sword = dynamic_cast<const TIceSword*>(runner.Current.get());
      for (const THitCall& h : hits_)
        if (!h.Applied && sword) piecesAtTheStrike = sword->Pieces.size();
    }
    // The strike adds the piece at the target.
    if (close)
      EXPECT_EQ(piecesAtTheStrike, 2u);
    else
      EXPECT_GT(piecesAtTheStrike, 2u);
    ASSERT_TRUE(Play(47, caster, target));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(FlyingEffects, TheBladeFallsFromTheLeftOntoTheNearSideAndFromTheRightOntoTheFarSide) {
  for (auto [from, to] :
       {std::pair{std::pair{2, 2}, std::pair{1, 2}}, std::pair{std::pair{1, 2}, std::pair{2, 2}}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(from.first, from.second);
    const int32_t target = PlaceAt(to.first, to.second);
    const TFightHum& t = *FightField->Fighter(target);
    RunnerOf(caster).StartSkill(82, target, 0);
    Tick();
    const TLight& blade = *RunnerOf(caster).Lights[5];
    ASSERT_NE(blade.Active, 0);
    // Side 2 is the far side, the rows 0 and 1.
    const bool far = t.Side == 2;
    EXPECT_EQ(blade.Active, far ? 10050 : 10051);
    EXPECT_EQ(blade.TargetX, far ? t.X + 58 : t.X - 40);
    EXPECT_EQ(blade.TargetY, t.Y);
    if (far)
      EXPECT_GT(blade.X, blade.TargetX);
    else
      EXPECT_LT(blade.X, blade.TargetX);
    EXPECT_LT(blade.Y, blade.TargetY);
  }
}

TEST_F(FlyingEffects, TheFallOfFlameHidesItsTargetUntilTheFlamesDieDown) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  const TFightHum& t = *FightField->Fighter(target);
  RunnerOf(caster).StartSkill(84, target, 0);
  bool hidden = false;
  for (int i = 0; i < 500 && RunnerOf(caster).Number != 0; ++i) {
    Tick();
    hidden = hidden || t.Visible == 0;
  }
  EXPECT_TRUE(hidden);
  EXPECT_EQ(t.Visible, 1);
  // Cut short while it is hidden, it shows again.
  ASSERT_NO_FATAL_FAILURE(Stand());
  RunnerOf(caster).StartSkill(84, target, 0);
  for (int i = 0; i < 500 && FightField->Fighter(target)->Visible != 0; ++i) Tick();
  ASSERT_EQ(FightField->Fighter(target)->Visible, 0);
  RunnerOf(caster).StartSkill(11, target, 0);
  EXPECT_EQ(FightField->Fighter(target)->Visible, 1);
}

}  // namespace
