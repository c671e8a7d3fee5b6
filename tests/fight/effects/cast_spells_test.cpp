// The spells cast at a target on the effect bench: which of them strike with a sound, apply the
// hit silently or leave it all to their end; the ice wall's one hit, the bamboo trap that cannot
// move a sealed target, the mountain that presses its target flat before it strikes and always
// lets it stand up again, the glows that start the frame after the cast; and spells at fallen
// targets, at free places and with results shorter than a hit reads, as the fire balls and
// flying blades do.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"

namespace {
constexpr uint16_t CastSpellNumbers[] = {15, 16, 20, 21,  22,  24,  46,  48, 49,
                                         53, 54, 55, 109, 110, 115, 117, 135};

enum class SpellStrike { WithSound, Silently, AtTheEnd };
struct SpellCase {
  uint16_t number;
  SpellStrike strikes;
  bool shakes;
};
const SpellCase SpellCases[] = {
    {15, SpellStrike::WithSound, true},  {22, SpellStrike::WithSound, true},
    {24, SpellStrike::WithSound, false}, {53, SpellStrike::WithSound, false},
    {20, SpellStrike::Silently, false},  {21, SpellStrike::Silently, false},
    {46, SpellStrike::Silently, false},  {48, SpellStrike::Silently, false},
    {135, SpellStrike::Silently, false}, {16, SpellStrike::AtTheEnd, false},
    {49, SpellStrike::AtTheEnd, false},  {54, SpellStrike::AtTheEnd, false},
    {55, SpellStrike::AtTheEnd, false},  {109, SpellStrike::AtTheEnd, false},
    {110, SpellStrike::AtTheEnd, false}, {115, SpellStrike::AtTheEnd, false},
    {117, SpellStrike::AtTheEnd, false},
};

class CastSpells : public EffectBench {
 protected:
  // What the bench saw of the target while a spell played.
  struct TSeen {
    bool Ended = false;
    bool HpChangedWhileRunning = false;
    bool Shook = false;
    bool LeftItsCell = false;
    int ShowHits = 0;
    int Applies = 0;
  };
  TSeen Cast(uint16_t number, int32_t caster, int32_t target) {
    TSeen seen;
    TAttack& runner = RunnerOf(caster);
    const TFightHum& t = *FightField->Fighter(target);
    const uint16_t hp = t.Hp;
    const TPoint cell = t.GetCellPoint();
    runner.StartSkill(number, target, 0);
    for (uint32_t ms = 0; ms <= EffectLimitMs; ms += FrameMs) {
      Tick();
      if (runner.Number == 0) {
        seen.Ended = true;
        break;
      }
      if (t.Hp != hp) seen.HpChangedWhileRunning = true;
      if (FightField->ShakeScreen != 0) seen.Shook = true;
      if (t.X != cell.X || t.Y != cell.Y) seen.LeftItsCell = true;
    }
    for (const THitCall& h : hits_) {
      if (h.Row != t.Row || h.Column != t.Column) continue;
      (h.Applied ? seen.Applies : seen.ShowHits) += 1;
    }
    return seen;
  }
};

TEST_F(CastSpells, EachStrikesAsItsKindDoesAndLeavesTheFieldAsItWas) {
  for (const SpellCase& c : SpellCases) {
    SCOPED_TRACE(c.number);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 10);
    const TSeen seen = Cast(c.number, caster, target);
    ASSERT_TRUE(seen.Ended);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
    EXPECT_EQ(seen.HpChangedWhileRunning, c.strikes != SpellStrike::AtTheEnd);
    EXPECT_EQ(seen.ShowHits > 0, c.strikes == SpellStrike::WithSound);
    EXPECT_EQ(seen.Applies > 0, c.strikes != SpellStrike::AtTheEnd);
    EXPECT_EQ(seen.Shook, c.shakes);
  }
}

TEST_F(CastSpells, TheIceWallAppliesItsHitAtOnceAndItsLaterCallsFindNothingLeft) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  const TFightHum& t = *FightField->Fighter(target);
  RunnerOf(caster).StartSkill(48, target, 0);
  std::vector<int> hpAtEachApply;
  for (int i = 0; i < 500 && RunnerOf(caster).Number != 0; ++i) {
    hits_.clear();
    Tick();
    for (const THitCall& h : hits_)
      if (h.Applied) hpAtEachApply.push_back(t.Hp);
  }
  ASSERT_GT(hpAtEachApply.size(), 1u);
  // The first call took the whole of the result: every later one finds the same hit points.
  EXPECT_EQ(hpAtEachApply.front(), expectedHp_[target]);
  for (int hp : hpAtEachApply) EXPECT_EQ(hp, hpAtEachApply.front());
}

TEST_F(CastSpells, TheIceWallOnAFighterOfTheCastersOwnSideEndsToo) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t ally = PlaceAt(3, 1);
  Queue(caster, {ally}, 10);
  ASSERT_TRUE(Play(48, caster, ally));
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(CastSpells, TheBambooTrapJerksItsTargetAboutButNotASealedOne) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  EXPECT_TRUE(Cast(20, caster, PlaceAt(1, 2)).LeftItsCell);
  ASSERT_NO_FATAL_FAILURE(Stand());
  ASSERT_EQ(FightField->Fighter(PlaceAt(1, 0))->SealByte, 1);
  const TSeen sealed = Cast(20, caster, PlaceAt(1, 0));
  EXPECT_TRUE(sealed.Ended);
  EXPECT_FALSE(sealed.LeftItsCell);
}

TEST_F(CastSpells, TheMountainPressesItsTargetFlatBeforeItStrikesAndLetsItStandUpAgain) {
  ASSERT_NO_FATAL_FAILURE(Stand());
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  const TFightHum& t = *FightField->Fighter(target);
  RunnerOf(caster).StartSkill(24, target, 0);
  int heightAtTheStrike = -1;
  std::vector<int> heights;
  for (int i = 0; i < 500 && RunnerOf(caster).Number != 0; ++i) {
    hits_.clear();
    Tick();
    for (const THitCall& h : hits_)
      if (!h.Applied && heightAtTheStrike < 0) heightAtTheStrike = t.EffectA;
    if (heights.empty() || heights.back() != t.EffectA) heights.push_back(t.EffectA);
  }
  EXPECT_EQ(heightAtTheStrike, 0);
  // Pressed down step by step, then up one tenth at a time.
  ASSERT_GE(heights.size(), 12u);
  EXPECT_EQ(heights.front(), 10);
  EXPECT_EQ(std::vector<int>(heights.end() - 11, heights.end()),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(t.EffectB, 10);
}

TEST_F(CastSpells, TheMountainCutShortAtAnyMomentLeavesItsTargetAtItsFullHeight) {
  for (int frames : {40, 50, 60, 70, 80}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 10);
    const TFightHum& t = *FightField->Fighter(target);
    RunnerOf(caster).StartSkill(24, target, 0);
    bool pressed = false;
    for (int i = 0; i < frames; ++i) {
      Tick();
      pressed = pressed || t.EffectA < 10;
    }
    // The next action's start frees it.
    RunnerOf(caster).StartSkill(11, target, 0);
    EXPECT_EQ(t.EffectA, 10) << frames << " frames";
    if (frames >= 50) EXPECT_TRUE(pressed) << frames << " frames";
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{}) << frames << " frames";
  }
}

TEST_F(CastSpells, TheSizeSpellsGlowOnTheirTargetTheFrameAfterTheCastTheOthersAfterTheWait) {
  for (uint16_t n : {109, 110, 115, 117}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const size_t slot = n == 117 ? 2 : 6;
    RunnerOf(caster).StartSkill(n, PlaceAt(1, 2), 0);
    Tick();
    EXPECT_EQ(RunnerOf(caster).Lights[1]->Active, 10077);
    EXPECT_EQ(RunnerOf(caster).Lights[slot]->Active, 0);
    Tick();
    const bool quick = n == 109 || n == 110;
    EXPECT_EQ(RunnerOf(caster).Lights[slot]->Active, quick ? 10003 : 0);
    for (int i = 0; i < 800 / int(FrameMs) && RunnerOf(caster).Lights[slot]->Active == 0; ++i)
      Tick();
    EXPECT_NE(RunnerOf(caster).Lights[slot]->Active, 0);
  }
}

TEST_F(CastSpells, SpellsAndProjectilesAtFallenTargetsFreePlacesAndWithShortResultsEndWithoutHarm) {
  for (uint16_t n : CastSpellNumbers) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    // The fallen fighter.
    ASSERT_TRUE(Play(n, caster, PlaceAt(0, 4)));
    // A place nobody stands on, and places off the field.
    for (int32_t nobody : {FighterPlaces - 1, -1, FighterPlaces + 5})
      ASSERT_TRUE(Play(n, caster, nobody));
    // A result that says it has two parts and brings one byte of the first.
    const TFightHum* t = FightField->Fighter(PlaceAt(1, 2));
    const char cut[] = {char(t->Row), char(t->Column), 1, 0, 2, char(HpStat)};
    FightField->Fighter(caster)->AddEffect(10000, 1, std::string(cut, sizeof cut));
    ASSERT_TRUE(Play(n, caster, PlaceAt(1, 2)));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}
}  // namespace
