// The anger effects and their statuses, the second group's status companions and the effects
// derived from earlier classes on the effect bench: the flags the anger's subclasses end by, the
// strike-free crazy soul, the shield's picture by side, the shake's span, the circling sparks and
// their legs, each companion's marker, slot and end, the gold shield's landing shake, the quake
// lightning's strikes, the sun's punches and the super dissolve's beats and lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/anger_shield.h"
#include "fight/effects/angry_mind.h"
#include "fight/effects/crazy_soul.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/quake_lightning.h"
#include "fight/effects/super_dissolve.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "world/player/player.h"

namespace {
// The status list's holder bytes, and the game skill that clears a holder.
constexpr uint8_t AngerSealHolder = 1;
constexpr uint8_t AngerVaryHolder = 2;
constexpr uint8_t AngerFaintHolder = 3;
constexpr uint8_t AngerStrongHolder = 5;
constexpr uint16_t AngerClearingSkill = 0;

class AngerAndCompanions : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
  static uint8_t MarkerOn(const TFightHum& f, uint8_t holder) {
    switch (holder) {
      case AngerSealHolder:
        return f.SealByte;
      case AngerVaryHolder:
        return f.StateLook;
      case AngerFaintHolder:
        return f.FaintLook;
      default:
        return f.StrongLook;
    }
  }
  // The bench's rules, the status's marker and its holder's lights.
  std::vector<std::string> Left(int32_t place, uint8_t holder) {
    std::vector<std::string> out = Violations();
    if (MarkerOn(At(place), holder) != 0) out.push_back("the marker is set");
    HolderLightsOn(holder, place, out);
    return out;
  }
  // Whether a light plays on over some frames rather than starting over every frame.
  bool PlaysOn(const TLight& light) {
    bool advanced = false;
    for (int i = 0; i < 10; ++i) {
      Tick();
      advanced = advanced || light.FrameIndex > 0;
    }
    return advanced;
  }
  // How far a flying light has still to go, along its longer axis; and the most a spark of the
  // diamond goes in a frame (0.1 px/ms).
  static int32_t LeftToGo(const TLight& l) {
    return std::max(std::abs(l.TargetX - l.X), std::abs(l.TargetY - l.Y));
  }
  static constexpr int32_t SparkStepPx = 3;
  size_t HitSounds() const {
    size_t n = 0;
    for (const THitCall& h : hits_) n += h.Applied ? 0 : 1;
    return n;
  }
};

// ---- The anger effects ----

TEST_F(AngerAndCompanions, TheCrazySoulAndTheAngerShieldEndByTheirOwnFlagsTheBasesStaying0) {
  for (uint16_t n : {179, 180}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(n, target, 0);
    const auto effect = [&]() -> TAngryMind* {
      return n == 179 ? static_cast<TAngryMind*>(runner.CrazySoul) : runner.AngerShield;
    };
    ASSERT_NE(effect(), nullptr);
    uint8_t own = 0;
    ASSERT_TRUE(TickUntil([&] {
      if (!effect()) return runner.Number == 0;
      EXPECT_EQ(effect()->Finished, 0);
      own = n == 179 ? runner.CrazySoul->OwnFinished : runner.AngerShield->OwnFinished;
      return false;
    }));
    EXPECT_EQ(own, 1);
    Tick();
    if (n == 179) {
      // No hit routine is called: the result lands as the effect goes.
      EXPECT_TRUE(hits_.empty());
    } else {
      const TFightHum& t = At(target);
      EXPECT_EQ(AppliedHits(), (std::vector<THitCall>{{true, caster, t.Row, t.Column, 16, 1}}));
    }
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(AngerAndCompanions, TheAngerShieldTakesThePictureOfItsTargetsSide) {
  struct Case {
    int row, column;
    uint8_t side;
    int32_t light;
  };
  for (const Case& c :
       {Case{1, 2, 2, 10522}, Case{3, 1, 1, 10523}, Case{3, 1, 0, 10523}, Case{1, 3, 7, 10523}}) {
    SCOPED_TRACE(testing::Message() << "side " << int(c.side));
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t target = PlaceAt(c.row, c.column);
    At(target).Side = c.side;
    TAttack& runner = RunnerOf(PlaceAt(2, 2));
    runner.StartSkill(180, target, 0);
    Tick();
    EXPECT_EQ(runner.Lights[2]->Active, c.light);
    EXPECT_EQ(AngerShieldLight(c.side), c.light);
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  }
}

// The field shakes from the anger's first step to its last; the going of any of the three stops a
// shake it leaves on.
TEST_F(AngerAndCompanions, TheAngerShakesTheFieldFromItsFirstStepToItsLast) {
  const int32_t caster = PlaceAt(2, 2);
  Queue(caster, {PlaceAt(1, 2)}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(178, PlaceAt(1, 2), 0);
  int shaking = 0;
  uint8_t lastStep = 0;
  ASSERT_TRUE(TickUntil([&] {
    const TAngryMind* e = runner.AngryMind;
    if (!e) return runner.Number == 0;
    if (e->Finished) {
      EXPECT_EQ(FightField->ShakeScreen, 0);
    } else if (e->Step >= 2) {
      EXPECT_EQ(FightField->ShakeScreen, 1) << "step " << int(e->Step);
      ++shaking;
    }
    lastStep = e->Step;
    return false;
  }));
  EXPECT_EQ(lastStep, 4);
  // The sparks' rise and the flare's 800 ms.
  EXPECT_GT(shaking * int(FrameMs), 1500);
  EXPECT_EQ(HitSounds(), 3u);
  for (uint16_t n : {178, 179, 180}) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(Stand());
    RunnerOf(caster).StartSkill(n, PlaceAt(1, 2), 0);
    Frames(3);
    FightField->ShakeScreen = 1;
    RunnerOf(caster).StartSkill(11, PlaceAt(1, 2), 0);
    RunnerOf(caster).FreeCurrent();
    EXPECT_EQ(FightField->ShakeScreen, 0);
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// The crazy soul's sparks circle once round the target, each leg starting when the last spark has
// come round, the pictures handed on one slot each time.
TEST_F(AngerAndCompanions, TheCrazySoulsSparksGoRoundTheDiamondOnce) {
  const int32_t caster = PlaceAt(2, 2);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(179, PlaceAt(1, 2), 0);
  std::vector<int32_t> firstSlot;
  int32_t lastLeft = 0;
  ASSERT_TRUE(TickUntil([&] {
    if (!runner.CrazySoul) return runner.Number == 0;
    const TLight& l = *runner.Lights[1];
    if (runner.CrazySoul->Step >= 4 && (firstSlot.empty() || firstSlot.back() != l.Active)) {
      if (!firstSlot.empty()) EXPECT_LE(lastLeft, SparkStepPx) << "a leg before the last was round";
      firstSlot.push_back(l.Active);
    }
    lastLeft = LeftToGo(*runner.Lights[4]);
    return false;
  }));
  EXPECT_EQ(firstSlot, (std::vector<int32_t>{10049, 10066, 10051, 10050}));
}

// ---- The statuses ----

struct AngerStatusCase {
  const char* name;
  uint8_t holder;
  // The game skill of the status list; 0 where no skill gives the status: its holder starts it.
  uint16_t skill;
  uint16_t status;
  uint8_t marker;
  // The slot and picture for a holder of the upper side (2) and of the lower one (1).
  size_t upperSlot;
  int32_t upperLight;
  size_t lowerSlot;
  int32_t lowerLight;
  // Whether its end puts the fighter back on its cell.
  bool restores;
  // Its first light plays on (it has more than one frame).
  bool plays;
};
const AngerStatusCase AngerStatusCases[] = {
    {"anger 178", AngerStrongHolder, 14040, 178, 54, 2, 10436, 2, 10436, true, true},
    {"crazy soul 179", AngerStrongHolder, 14053, 179, 55, 6, 10049, 6, 10049, true, true},
    {"anger shield 180", AngerStrongHolder, 14046, 180, 114, 2, 10522, 2, 10523, true, true},
    {"gold shield 36", AngerVaryHolder, 10031, 36, 115, 6, 10501, 6, 10501, false, true},
    {"gravel 38", AngerSealHolder, 10033, 38, 3, 1, 10547, 1, 10547, true, false},
    {"dark mind 66", AngerStrongHolder, 11032, 66, 114, 6, 10540, 2, 10540, true, true},
    {"thunder fire 96", AngerFaintHolder, 12030, 96, 179, 1, 10304, 1, 10304, false, true},
    {"health drawer 126", AngerFaintHolder, 13030, 126, 180, 2, 10280, 1, 10279, true, true},
    {"magical shield 182", AngerStrongHolder, 14044, 182, 114, 6, 10537, 1, 10536, true, false},
    {"fire sickle 212", AngerFaintHolder, 0, 212, 179, 1, 10304, 1, 10304, false, true},
};
// A status of each holder that replaces the one there.
uint16_t AngerReplacement(uint8_t holder) {
  switch (holder) {
    case AngerSealHolder:
      return 11028;
    case AngerVaryHolder:
      return 12024;
    case AngerFaintHolder:
      return 10025;
    default:
      return 13020;
  }
}

class AngerStatuses : public AngerAndCompanions {
 protected:
  void Begin(const AngerStatusCase& c, int32_t place) {
    if (c.skill != 0)
      SendStatus(place, c.holder, c.skill);
    else
      static_cast<TStatusHolder&>(HolderOf(c.holder, place)).Start(c.status);
  }
};

TEST_F(AngerStatuses, EachSetsItsMarkerAndPictureByItsSideAndLeavesNothingWhenItEnds) {
  // 0 cleared, 1 replaced by another status of its holder, 2 started again and cleared, 3 the
  // field going.
  for (int end = 0; end < 4; ++end)
    for (const AngerStatusCase& c : AngerStatusCases)
      for (bool upper : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + (upper ? " upper" : " lower") + " end " +
                     std::to_string(end));
        ASSERT_NO_FATAL_FAILURE(Stand());
        const int32_t lightsBefore = LiveLights();
        const int32_t place = upper ? PlaceAt(1, 2) : PlaceAt(2, 1);
        const TFightHum& f = At(place);
        Begin(c, place);
        Frames(3);
        EXPECT_EQ(HolderOf(c.holder, place).Number, c.status);
        EXPECT_EQ(MarkerOn(f, c.holder), c.marker);
        const size_t slot = upper ? c.upperSlot : c.lowerSlot;
        const TLight& light = *HolderOf(c.holder, place).Lights[slot];
        EXPECT_EQ(light.Active, upper ? c.upperLight : c.lowerLight);
        if (c.holder == AngerSealHolder) EXPECT_EQ(f.Action, TakeHitPose);
        // Its pictures start once: the light plays on rather than starting over every frame.
        if (c.plays) EXPECT_TRUE(PlaysOn(light)) << "slot " << slot;
        if (end == 1) {
          SendStatus(place, c.holder, AngerReplacement(c.holder));
          EXPECT_NE(MarkerOn(f, c.holder), c.marker);
          EXPECT_NE(light.Active, upper ? c.upperLight : c.lowerLight);
        } else if (end == 2) {
          Begin(c, place);
          Frames(2);
          EXPECT_EQ(MarkerOn(f, c.holder), c.marker);
          EXPECT_EQ(light.Active, upper ? c.upperLight : c.lowerLight);
          if (c.plays) EXPECT_TRUE(PlaysOn(light)) << "slot " << slot;
        } else if (end == 3) {
          delete FightField;
          FightField = nullptr;
          Tick();
          continue;
        }
        SendStatus(place, c.holder, AngerClearingSkill);
        Tick();
        EXPECT_EQ(Left(place, c.holder), std::vector<std::string>{});
        EXPECT_EQ(LiveLights(), lightsBefore);
      }
}

// The companions that put their fighter back do it without its queued results; the thunder
// fire's and the fire sickle's end does not move it.
TEST_F(AngerStatuses, TheirEndPutsTheFighterBackWithNoQueuedResultsOrLeavesItWhereItIs) {
  for (const AngerStatusCase& c : AngerStatusCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t place = PlaceAt(2, 1);
    TFightHum& f = At(place);
    const int32_t struck = PlaceAt(1, 1);
    const uint16_t hp = At(struck).Hp;
    Begin(c, place);
    Frames(3);
    Queue(place, {struck}, 10);
    f.X = f.TargetX = f.X + 40;
    SendStatus(place, c.holder, AngerClearingSkill);
    EXPECT_EQ(f.X, f.GetCellPoint().X + (c.restores ? 0 : 40));
    EXPECT_EQ(At(struck).Hp, hp);
    EXPECT_FALSE(f.Effects.empty());
    RestoreFighterState(place, TFighterState{}, 1);
    Tick();
    EXPECT_EQ(Left(place, c.holder), std::vector<std::string>{});
  }
}

// The crazy soul's status circles its fighter until it goes, each leg once the last spark of the
// one before has come round.
TEST_F(AngerStatuses, TheCrazySoulsSparksCircleTheirFighterUntilTheStatusGoes) {
  const int32_t place = PlaceAt(1, 2);
  SendStatus(place, AngerStrongHolder, 14053);
  TSkill& strong = HolderOf(AngerStrongHolder, place);
  std::vector<int32_t> legs;
  int32_t lastLeft = 0;
  for (uint32_t ms = 0; ms < 20000; ms += FrameMs) {
    Tick();
    const int32_t now = strong.Lights[6]->Active;
    if (now != 0 && (legs.empty() || legs.back() != now)) {
      if (!legs.empty()) EXPECT_LE(lastLeft, SparkStepPx) << "leg " << legs.size();
      legs.push_back(now);
    }
    lastLeft = LeftToGo(*strong.Lights[9]);
  }
  ASSERT_GE(legs.size(), 6u);
  const std::vector<int32_t> round{10049, 10066, 10051, 10050};
  for (size_t i = 0; i < legs.size(); ++i) EXPECT_EQ(legs[i], round[i % 4]) << i;
  EXPECT_EQ(At(place).StrongLook, 55);
  SendStatus(place, AngerStrongHolder, AngerClearingSkill);
  Tick();
  EXPECT_EQ(Left(place, AngerStrongHolder), std::vector<std::string>{});
}

// ---- The effects derived from earlier classes ----

// The gold shield shakes the field for the 300 ms after it lands, and at no other time.
TEST_F(AngerAndCompanions, TheGoldShieldShakesOnlyAsItLands) {
  const int32_t caster = PlaceAt(2, 2);
  const int32_t target = PlaceAt(2, 1);
  Queue(caster, {target}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(36, target, 0);
  int shakingFrames = 0;
  bool landed = false;
  ASSERT_TRUE(TickUntil([&] {
    if (runner.Number == 0) return true;
    landed = landed || HitSounds() > 0;
    if (FightField->ShakeScreen) {
      EXPECT_TRUE(landed) << "a shake before the shield landed";
      ++shakingFrames;
    }
    return false;
  }));
  EXPECT_NEAR(shakingFrames * int(FrameMs), 300, 2 * int(FrameMs));
  EXPECT_EQ(HitSounds(), 1u);
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// With no living fighter beside it the main target takes all three strikes, one share each; where
// the next strike's point has the caster's x it strikes again from where it stands.
TEST_F(AngerAndCompanions, TheQuakeLightningStrikesALoneTargetThreeTimes) {
  for (bool samePoint : {false, true}) {
    SCOPED_TRACE(samePoint);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    FightField->ResetFighter(PlaceAt(1, 1));
    At(PlaceAt(1, 3)).Hp = 0;
    Tick();
    Resnapshot();
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    Queue(caster, {target}, 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(128, target, 0);
    bool moved = false;
    TPoint stood{};
    ASSERT_TRUE(TickUntil([&] {
      const TQuakeLightning* e = runner.QuakeLightning;
      if (!e) return runner.Number == 0;
      TFightHum& c = At(caster);
      if (samePoint && e->Step == 3 && e->StrikeCounter == 1 && e->StrikeShown && stood.X == 0) {
        // The next point (direction 2 for the second strike) lies straight below the caster.
        const TPoint next = At(target).GetOffsetPoint(2, 60);
        c.X = c.TargetX = next.X;
        stood = {c.X, c.Y};
      }
      if (stood.X != 0 && e->StrikeCounter == 2 && !e->StrikeShown &&
          (c.X != stood.X || c.Y != stood.Y))
        moved = true;
      return false;
    }));
    const TFightHum& t = At(target);
    const THitCall strike{true, caster, t.Row, t.Column, TakeHitPose, 1};
    EXPECT_EQ(AppliedHits(), (std::vector<THitCall>{strike, strike, strike}));
    EXPECT_EQ(HitSounds(), 3u);
    if (samePoint) EXPECT_FALSE(moved) << "the caster ran for its second strike";
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(AngerAndCompanions, TheSunPunchesThreeTimesEachWithThreeShares) {
  for (int32_t caster : {PlaceAt(2, 2), PlaceAt(1, 2)}) {
    SCOPED_TRACE(caster);
    ASSERT_NO_FATAL_FAILURE(Stand());
    hits_.clear();
    const int32_t target = caster == PlaceAt(2, 2) ? PlaceAt(1, 2) : PlaceAt(2, 2);
    Queue(caster, {target}, 10);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(209, target, 0);
    Tick();
    EXPECT_EQ(runner.Lights[1]->Active, At(caster).Side == 1 ? 10550 : 10551);
    std::set<size_t> sparks;
    ASSERT_TRUE(TickUntil([&] {
      for (size_t s = 2; s <= 6; ++s)
        if (runner.Lights[s]->Active != 0) sparks.insert(s);
      return runner.Number == 0;
    }));
    const TFightHum& t = At(target);
    const THitCall punch{true, caster, t.Row, t.Column, TakeHitPose, 3};
    EXPECT_EQ(AppliedHits(), (std::vector<THitCall>{punch, punch, punch}));
    EXPECT_EQ(sparks, (std::set<size_t>{2, 3, 4, 5, 6}));
    Tick();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

// The super dissolve sounds as its water starts to fall and five times more, at each fifth of
// the fall's 900 ms.
TEST_F(AngerAndCompanions, TheSuperDissolveBeatsAtEachFifthOfItsFall) {
  const int32_t caster = PlaceAt(2, 2);
  Queue(caster, {PlaceAt(1, 2)}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(65, PlaceAt(1, 2), 1);
  std::vector<int> at;
  int frame = 0;
  size_t heard = 0;
  ASSERT_TRUE(TickUntil([&] {
    ++frame;
    if (HitSounds() > heard) {
      heard = HitSounds();
      at.push_back(frame * int(FrameMs));
    }
    return runner.Number == 0;
  }));
  ASSERT_EQ(at.size(), 6u);
  for (size_t i = 1; i < at.size(); ++i)
    EXPECT_NEAR(at[i] - at[0], int(180 * i), int(FrameMs)) << i;
  EXPECT_TRUE(AppliedHits().empty());
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// One target: four lights, two of them its own; a whole side of ten: the god water's two on each
// and its own two on the first six only; all freed when it goes.
TEST_F(AngerAndCompanions, TheSuperDissolveLightsItsOwnPicturesOnTheFirstSixTargetsOnly) {
  for (uint8_t kind : {1, 8}) {
    SCOPED_TRACE(int(kind));
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t lightsBefore = LiveLights();
    const int32_t caster = PlaceAt(2, 2);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(65, PlaceAt(1, 2), kind);
    ASSERT_NE(runner.SuperDissolve, nullptr);
    const TSuperDissolve& e = *runner.SuperDissolve;
    const size_t targets = e.TargetCount;
    EXPECT_EQ(targets, kind == 8 ? 10u : 1u);
    std::set<const TLight*> water, own;
    ASSERT_TRUE(TickUntil([&] {
      if (!runner.SuperDissolve) return runner.Number == 0;
      for (const auto* wave : {&e.FirstWave, &e.SecondWave})
        for (const auto& l : *wave)
          if (l->Active != 0) water.insert(l.get());
      for (const auto* lights : {&e.OwnFirst, &e.OwnSecond})
        for (const auto& l : *lights)
          if (l->Active != 0) own.insert(l.get());
      return false;
    }));
    EXPECT_EQ(water.size(), 2 * targets);
    EXPECT_EQ(own.size(), 2 * std::min<size_t>(targets, 6));
    Tick();
    EXPECT_EQ(LiveLights(), lightsBefore);
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}
}  // namespace
