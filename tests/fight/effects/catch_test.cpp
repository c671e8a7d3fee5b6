// The catches on the effect bench: the caster strikes the creature and drags it over to its own
// side; a failed catch lets it walk back, showing the rope only when the creature was held, and
// a successful one takes it off the field, also when it is cut short; catches at empty cells,
// free places and fallen creatures end without harm.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
class Catching : public EffectBench {
 protected:
  // What the bench saw of the creature and the caster's slot 6 while a catch played.
  struct TSeen {
    bool Ended = false;
    int32_t FarthestDrag = 0;
    std::set<std::string> Slot6;
    bool DraggedLying = false;
  };
  TSeen PlayCatch(uint16_t number, int32_t caster, int32_t target) {
    TSeen seen;
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(number, target, 0);
    const TPoint cell = FightField->Fighter(target)->GetCellPoint();
    for (uint32_t ms = 0; ms <= EffectLimitMs && !seen.Ended; ms += FrameMs) {
      Tick();
      const TFightHum* t = FightField->Fighter(target);
      if (t->InUse()) {
        seen.FarthestDrag = std::max(seen.FarthestDrag, std::abs(t->X - cell.X));
        if (t->X != cell.X && t->Action == 26) seen.DraggedLying = true;
      }
      if (runner.Lights[6]->Active != 0) seen.Slot6.insert(runner.Lights[6]->PictureName);
      seen.Ended = runner.Number == 0;
    }
    Tick();
    return seen;
  }
};

TEST_F(Catching, AFailedCatchDragsTheCreatureAndLetsItGoShowingTheRopeOnlyWhenHeld) {
  struct TCase {
    uint16_t number;
    std::pair<int, int> caster, target;
    std::set<std::string> slot6;
  };
  const TCase cases[] = {
      {2, {2, 2}, {1, 2}, {"L10000"}},
      {3, {2, 2}, {1, 2}, {"L10000", "L10038"}},
      {3, {0, 1}, {2, 3}, {"L10000", "L10039"}},
      // A sealed creature is dragged too and gets its sealed look back.
      {2, {2, 2}, {1, 0}, {"L10000"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.number);
    SCOPED_TRACE(c.caster.first);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t target = PlaceAt(c.target.first, c.target.second);
    const TSeen seen = PlayCatch(c.number, PlaceAt(c.caster.first, c.caster.second), target);
    ASSERT_TRUE(seen.Ended);
    EXPECT_TRUE(seen.DraggedLying);
    EXPECT_GE(seen.FarthestDrag, 60) << "dragged over toward the caster";
    EXPECT_EQ(seen.Slot6, c.slot6);
    EXPECT_EQ(PlaceAt(c.target.first, c.target.second), target) << "the creature stays";
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(Catching, ASuccessfulCatchTakesTheCreatureOffTheFieldAfterTheDrag) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t target = PlaceAt(1, 2);
  const TSeen seen = PlayCatch(4, PlaceAt(2, 2), target);
  ASSERT_TRUE(seen.Ended);
  EXPECT_TRUE(seen.DraggedLying);
  EXPECT_GE(seen.FarthestDrag, 60);
  EXPECT_EQ(seen.Slot6, (std::set<std::string>{"L10000", "L10038"}));
  EXPECT_EQ(PlaceAt(1, 2), -1);
  EXPECT_FALSE(FightField->Fighter(target)->InUse());
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(Catching, ASuccessfulCatchCutShortStillTakesTheCreatureOff) {
  for (int frames : {0, 2, 20}) {
    SCOPED_TRACE(frames);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    RunnerOf(caster).StartSkill(4, PlaceAt(1, 3), 0);
    for (int i = 0; i < frames; ++i) Tick();
    RunnerOf(caster).StartSkill(11, PlaceAt(1, 3), 0);
    Tick();
    EXPECT_EQ(PlaceAt(1, 3), -1);
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    // Every other fighter keeps its cell.
    EXPECT_GE(PlaceAt(1, 2), 0);
    EXPECT_GE(PlaceAt(0, 0), 0);
  }
}

TEST_F(Catching, CatchesAtNoCreatureOrAFallenOneEndWithoutHarm) {
  for (uint16_t n : {2, 3, 4}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    // A place past the field, no place, and a place taken off the field.
    const int32_t gone = PlaceAt(1, 1);
    FightField->ResetFighter(gone);
    for (int32_t target : {FighterPlaces + 5, -1, gone}) {
      SCOPED_TRACE(target);
      EXPECT_TRUE(Play(n, caster, target));
      Tick();
      EXPECT_EQ(Violations(), std::vector<std::string>{});
    }
    // A fallen creature is dragged as it lies and lies on its cell again, unless taken off.
    const int32_t fallen = PlaceAt(0, 4);
    EXPECT_TRUE(Play(n, caster, fallen));
    Tick();
    const TFightHum& f = *FightField->Fighter(fallen);
    if (n == 4) {
      EXPECT_FALSE(f.InUse());
    } else {
      EXPECT_EQ(f.Action, 26);
      EXPECT_EQ(f.X, f.GetCellPoint().X);
      EXPECT_EQ(f.Y, f.GetCellPoint().Y);
    }
    for (auto [r, c] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{3, 4}})
      EXPECT_GE(PlaceAt(r, c), 0) << "a miss takes nobody else off";
  }
}
}  // namespace
