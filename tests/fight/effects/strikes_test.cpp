// The lifts, showers and fire, wind and earth attacks on the effect bench: sealed fighters are
// struck where they stand, the hail finds only fighters on the grid and starts its second volley
// once every stone is down, the fire arrows of a target at the edge, the raging flames' shot
// plan, the beacon's fixed points, the dizzy strike's frame, the shadow left on the ground, and
// every effect started at places that hold nobody or lie off the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "fight/attack.h"
#include "fight/effect_table.h"
#include "fight/effects/fire_arrow.h"
#include "fight/effects/hail_stone.h"
#include "fight/effects/rabid.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
// Starts effects by number on a fighter's runner, steps the field frame by frame and checks the
// runner's lights, the effect's own fields, the fighters and the calls collected in hits_. SetUp
// seats everybody through Stand(), and tests with several cases call it again between them, so
// that no case inherits a moved or emptied place. Loops stop at EffectLimitMs or after a fixed
// number of ticks, so an effect that hangs fails a check instead of stalling the run. Pointers
// such as HailStone or Rabid lead into the runner's current effect and must not be read once that
// effect has ended.
class Strikes : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  void Empty(int32_t row, int32_t column) { FightField->ResetFighter(PlaceAt(row, column)); }
  // Plays a number and notes how far each fighter got from its cell.
  std::vector<int32_t> PlayNotingMoves(uint16_t number, int32_t caster, int32_t target) {
    // Indexed by place; a place whose fighter never moves, or that holds nobody, stays at 0.
    std::vector<int32_t> farthest(FighterPlaces, 0);
    RunnerOf(caster).StartSkill(number, target, 0);
    for (uint32_t ms = 0; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs) {
      Tick();
      for (int32_t p = 0; p < FighterPlaces; ++p) {
        const TFightHum* f = FightField->Fighter(p);
        if (!f || !f->InUse()) continue;
        const TPoint cell = f->GetCellPoint();
        // The distance is the sum of both axes, so 30 px across and 10 px up count as 40. Only the
        // largest value is kept, because a thrown fighter is back on its cell by the end.
        farthest[size_t(p)] =
            std::max(farthest[size_t(p)], std::abs(f->X - cell.X) + std::abs(f->Y - cell.Y));
      }
    }
    EXPECT_EQ(RunnerOf(caster).Number, 0) << number << " never ended";
    Tick();
    return farthest;
  }
  // Counts the applied calls on a fighter's cell whose Second equals the given number. A strike
  // split into four gives four such calls, each carrying 4, so the tests expect AppliedOn(target,
  // 4) to be 4.
  size_t AppliedOn(int32_t place, uint8_t hits) const {
    const TFightHum* f = FightField->Fighter(place);
    return size_t(std::count_if(hits_.begin(), hits_.end(), [&](const THitCall& h) {
      return h.Applied && h.Row == f->Row && h.Column == f->Column && h.Second == hits;
    }));
  }
};

TEST_F(Strikes, SealedFightersAreStruckWhereTheyStand) {
  // (1, 0) is sealed on the bench, (1, 1) beside it is not.
  for (uint16_t n : {51, 88, 92}) {
    SCOPED_TRACE(n);
    for (auto [column, moves] : {std::pair{0, false}, std::pair{1, true}}) {
      ASSERT_NO_FATAL_FAILURE(Stand());
      // The count below must start at zero for each target, or the calls of the previous pass
      // would be added to it.
      hits_.clear();
      const int32_t target = PlaceAt(1, column);
      const std::vector<int32_t> moved = PlayNotingMoves(n, PlaceAt(2, 2), target);
      // For the sealed fighter the distance has to be exactly 0 in every frame, not merely at the
      // end.
      EXPECT_EQ(moved[size_t(target)] > 0, moves) << column;
      if (n == 51) EXPECT_EQ(AppliedOn(target, 4), 4u) << column;
      // The beacon throws the rest of the side about all the same.
      if (n == 92 && column == 0) EXPECT_GT(moved[size_t(PlaceAt(1, 1))], 0);
    }
  }
}

TEST_F(Strikes, HailOnALoneTargetInTheCornerFindsOnlyItAndStillDropsEveryStone) {
  // With (0, 1) and (1, 0) empty, the corner target has no neighbour left for the other four
  // stones.
  Empty(0, 1);
  Empty(1, 0);
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(0, 0);
  RunnerOf(caster).StartSkill(50, target, 0);
  THailStone* hail = RunnerOf(caster).HailStone;
  ASSERT_NE(hail, nullptr);
  EXPECT_EQ(hail->StoneTargets, (std::array<int32_t, 5>{target, -1, -1, -1, -1}));
  std::array<bool, 5> splashed{};
  for (uint32_t ms = 0; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs) {
    // Read before the tick: the loop's condition has just shown that the effect still runs, so
    // hail is still valid here, and it is not touched after the tick that ends the effect. Each
    // flag sticks once set, since a splash goes dark again.
    for (size_t k = 0; k < 5; ++k) splashed[k] = splashed[k] || hail->Splashes[k]->Active != 0;
    Tick();
  }
  EXPECT_EQ(RunnerOf(caster).Number, 0);
  EXPECT_EQ(splashed, (std::array<bool, 5>{true, true, true, true, true}));
}

TEST_F(Strikes, HailAtTheLastColumnLooksNoFurtherThanTheGrid) {
  const int32_t caster = PlaceAt(0, 1), target = PlaceAt(2, 4);
  RunnerOf(caster).StartSkill(50, target, 0);
  const THailStone* hail = RunnerOf(caster).HailStone;
  ASSERT_NE(hail, nullptr);
  // Two neighbours are found, one column down and one row up. The places at -1 are the column past
  // the grid's edge and row 1, which belongs to the other side.
  EXPECT_EQ(hail->StoneTargets,
            (std::array<int32_t, 5>{target, PlaceAt(2, 3), -1, -1, PlaceAt(3, 4)}));
}

TEST_F(Strikes, TheSecondVolleyStartsOnlyOnceEveryStoneOfTheFirstIsDown) {
  const int32_t caster = PlaceAt(2, 2);
  RunnerOf(caster).StartSkill(50, PlaceAt(1, 2), 0);
  const THailStone* hail = RunnerOf(caster).HailStone;
  ASSERT_NE(hail, nullptr);
  bool allDown = false, second = false;
  for (uint32_t ms = 0; ms <= EffectLimitMs && hail->Step < 4; ms += FrameMs) {
    // Taken before the tick, so that on leaving the loop it tells how the stones lay just before
    // the frame in which Step came to 4. Taken afterwards, it would describe stones the second
    // volley may already have in hand.
    allDown = std::all_of(hail->Stones.begin(), hail->Stones.end(),
                          [](const TIceStone& s) { return s.Arrived != 0; });
    Tick();
    second = hail->Step == 4;
  }
  EXPECT_TRUE(second);
  EXPECT_TRUE(allDown);
}

TEST_F(Strikes, FireArrowsAtTheFirstColumnShootTwo) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 0);
  RunnerOf(caster).StartSkill(83, target, 0);
  ASSERT_NE(RunnerOf(caster).FireArrow, nullptr);
  EXPECT_EQ(RunnerOf(caster).FireArrow->TargetCount, 2);
  for (uint32_t ms = 0; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs) Tick();
  // lights_ remembers which slots of which place were lit at some time, so it can be asked after
  // the effect has gone. Two arrows light slots 2 and 3; slot 4 must never have been lit.
  EXPECT_TRUE(lights_.count({caster, 2}));
  EXPECT_TRUE(lights_.count({caster, 3}));
  EXPECT_FALSE(lights_.count({caster, 4}));
}

TEST_F(Strikes, TheRagingFlamesSendEveryShotToALoneTargetAndOneToEachOfThreeFirst) {
  Empty(0, 1);
  Empty(1, 1);
  for (bool lone : {true, false}) {
    // The first pass leaves (0, 0) alone; the second keeps (1, 0) as its neighbour, which gives
    // two targets.
    if (lone) Empty(1, 0);
    const int32_t caster = PlaceAt(2, 2), target = PlaceAt(0, 0);
    RunnerOf(caster).StartSkill(85, target, 0);
    hits_.clear();
    // The shot plan is read after one frame of the effect, before the shots have played out.
    Tick();
    const TRabid* rabid = RunnerOf(caster).Rabid;
    ASSERT_NE(rabid, nullptr);
    const uint8_t count = rabid->TargetCount;
    ASSERT_EQ(count, lone ? 1 : 2);
    for (size_t j = 0; j < count; ++j) {
      EXPECT_GE(rabid->Hits[j], 1);
      EXPECT_EQ(rabid->ShotTargets[j], rabid->Targets[j]);
    }
    // The six shots are shared out in full: with two targets each gets at least one, so the split
    // runs from 1 and 5 to 5 and 1.
    EXPECT_EQ(std::accumulate(rabid->Hits.begin(), rabid->Hits.end(), 0), 6);
    if (lone) EXPECT_EQ(rabid->Hits[0], 6);
    for (uint32_t ms = 0; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs)
      Tick();
    if (lone) EXPECT_EQ(AppliedOn(target, 6), 6u);
    // Fills the places again for the next pass, which needs (1, 0) back, and then clears the same
    // two as at the start.
    ASSERT_NO_FATAL_FAILURE(Stand());
    Empty(0, 1);
    Empty(1, 1);
  }
  // Three around the target: one shot each first, the other three spread over them.
  Empty(1, 0);
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(0, 3);
  // With row 1 cleared, the target is left with its neighbours in row 0, (0, 2) and (0, 4).
  Empty(1, 2);
  Empty(1, 3);
  Empty(1, 4);
  RunnerOf(caster).StartSkill(85, target, 0);
  Tick();
  const TRabid* rabid = RunnerOf(caster).Rabid;
  ASSERT_NE(rabid, nullptr);
  ASSERT_EQ(rabid->TargetCount, 3);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(rabid->ShotTargets[k], rabid->Targets[k]);
  for (size_t j = 0; j < 3; ++j) EXPECT_GE(rabid->Hits[j], 1);
  // After one shot each, three remain to be spread, so a single target can end with anything from
  // 1 to 4.
  EXPECT_EQ(rabid->Hits[0] + rabid->Hits[1] + rabid->Hits[2], 6);
}

TEST_F(Strikes, TheBeaconFallsOnFixedPointsOfTheScreen) {
  for (auto [from, to, x, y] : {std::tuple{std::pair{2, 2}, std::pair{1, 2}, 236, 260},
                                std::tuple{std::pair{0, 1}, std::pair{3, 1}, 570, 440}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(from.first, from.second);
    RunnerOf(caster).StartSkill(92, PlaceAt(to.first, to.second), 0);
    for (int i = 0; i < 200 && RunnerOf(caster).Lights[2]->Active == 0; ++i) Tick();
    const TLight& fire = *RunnerOf(caster).Lights[2];
    EXPECT_EQ(fire.X, x);
    // X already equals TargetX when the light appears, so the fire drops straight down. It may be
    // first seen up to 150 px above its end: for a TargetY of 260, anywhere from 110 to 260.
    EXPECT_EQ(fire.TargetX, x);
    EXPECT_EQ(fire.TargetY, y);
    EXPECT_LE(fire.Y, y);
    EXPECT_GE(fire.Y, y - 150);
  }
}

TEST_F(Strikes, TheDizzyStrikeLandsOnItsFourthFrame) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  hits_.clear();
  RunnerOf(caster).StartSkill(119, target, 0);
  int frameAtHit = -1;
  for (uint32_t ms = 0; ms <= EffectLimitMs && frameAtHit < 0; ms += FrameMs) {
    // Noted before the tick, because the same tick that lands the strike can also move the figure
    // on to its next frame. Frames count from 0, so the fourth is 3.
    const uint8_t before = FightField->Fighter(caster)->THuman::Frame;
    Tick();
    if (AppliedOn(target, 1) > 0) frameAtHit = before;
  }
  // The phase the effect saw is the one the figure showed when the frame began, or the one it
  // came to in that frame's drawing.
  EXPECT_EQ(frameAtHit, 3);
}

TEST_F(Strikes, ALiftedTargetLeavesItsShadowOnTheGround) {
  for (auto [n, slot] : {std::pair{118, 3}, std::pair{88, 2}, std::pair{116, 3}}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
    RunnerOf(caster).StartSkill(uint16_t(n), target, 0);
    bool groundShadow = false;
    for (uint32_t ms = 0; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs) {
      Tick();
      const TLight& l = *RunnerOf(caster).Lights[size_t(slot)];
      // Both must hold in the same frame: the figure's own shadow is off while the runner's light
      // draws one in its stead.
      if (FightField->Fighter(target)->ShowShadow == 0 && l.Active != 0 &&
          l.PictureName == "Shadow2")
        groundShadow = true;
    }
    EXPECT_TRUE(groundShadow);
    Tick();
    EXPECT_EQ(FightField->Fighter(target)->ShowShadow, 1);
  }
}

TEST_F(Strikes, ThePlantingLiftCarriesBothUpWithItsLightAndPlantsTheTargetUpsideDown) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  const int32_t ground = FightField->Fighter(caster)->Y;
  RunnerOf(caster).StartSkill(113, target, 0);
  int32_t highest = ground;
  bool together = true, flipped = false, planted = false;
  for (uint32_t ms = 0; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs) {
    Tick();
    const TFightHum& c = *FightField->Fighter(caster);
    const TFightHum& t = *FightField->Fighter(target);
    // Only frames in which the caster is held count, as JumpY is compared for both. If the hold
    // never came, together would stay true, but highest would stay at ground and fail its check.
    if (c.JumpHold == 0) continue;
    together = together && t.JumpHold == 1 && c.JumpY == t.JumpY;
    // Screen Y grows downwards, so the highest point is the smallest value.
    highest = std::min(highest, c.JumpY);
    flipped = flipped || t.Flipped == 1;
    planted = planted || RunnerOf(caster).Lights[7]->PictureName == "L10016";
  }
  EXPECT_EQ(RunnerOf(caster).Number, 0);
  EXPECT_TRUE(together);
  EXPECT_TRUE(flipped);
  EXPECT_TRUE(planted);
  // Carried about 200 px above where the caster took hold.
  EXPECT_LE(highest, ground - 150);
  Tick();
  // Both fighters were held and one was turned over, so the end has to release both, or they would
  // stay in the air or upside down for the next effect.
  for (int32_t p : {caster, target}) {
    EXPECT_EQ(FightField->Fighter(p)->JumpHold, 0);
    EXPECT_EQ(FightField->Fighter(p)->Flipped, 0);
  }
}

TEST_F(Strikes, EveryEffectAtPlacesThatHoldNobodyEndsWithoutHarm) {
  // The numbers of these attacks, the support spells, flight and item use.
  const uint16_t numbers[] = {7,   8,   9,   10,  12,  13,  14,  17,  23,  25,  26,  27,  28,
                              29,  30,  31,  50,  51,  52,  56,  57,  58,  59,  60,  83,  85,
                              86,  87,  88,  90,  91,  92,  113, 114, 116, 118, 119, 120, 141,
                              142, 143, 144, 145, 146, 147, 148, 149, 150, 151};
  for (uint16_t n : numbers) {
    // A number without an effect would end at once and pass everything below without testing
    // anything.
    ASSERT_NE(EffectOps(n), nullptr) << n;
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t empty = PlaceAt(0, 2);
    Empty(0, 2);
    for (int32_t target : {-1, 21, 255, 100000, empty, PlaceAt(0, 4)})
      for (uint8_t kind : {0, 255}) {
        ASSERT_TRUE(Play(n, PlaceAt(2, 2), target, kind)) << target << " " << int(kind);
      }
    // The field steps no runner of a place that holds nobody: its effect is made and freed.
    RunnerOf(empty).StartSkill(n, PlaceAt(1, 2), 0);
    Tick();
    // Number 11 creates nothing and so displaces the effect of n; FreeCurrent then clears the
    // runner by hand, since no tick would do it for an empty place.
    RunnerOf(empty).StartSkill(11, PlaceAt(1, 2), 0);
    RunnerOf(empty).FreeCurrent();
  }
}
}  // namespace
