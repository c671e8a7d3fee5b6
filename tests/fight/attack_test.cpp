// The action runner and the status holders: what each effect number makes, the runner's own
// lights and their rotations, when objects are freed, and the holders' statuses.
#include <gtest/gtest.h>

#include <string>

#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effect_table.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"
#include "tests/fight/fighter_fixture.h"
#include "tests/fight/probe_effects.h"

namespace {
constexpr uint16_t RunnerMonster = 7501;

// Two monsters of one number stand at cells (2, 1) and (1, 1); the tests start numbers mostly on
// the first one's runner and let field frames pass. This SetUp does not reset the rotation
// counters in RunnerCycles, so a test reads a counter first and derives what it expects from that
// value.
class Runner : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    Npcs({Monster(RunnerMonster, 5)});
    Field();
    // Bystander is static and would otherwise carry a value over from an earlier test.
    TProbeStrike::Bystander = -1;
    caster_ = PlaceMonster(RunnerMonster, 2, 1);
    target_ = PlaceMonster(RunnerMonster, 1, 1);
  }
  // Attacks, Seals, Varies, Faints, Specs and Strongs are all indexed by the same place number, so
  // caster_ also finds the fighter's status holders.
  TAttack& Own() { return *FightField->Attacks[size_t(caster_)]; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the update, so each update sees one frame's time gone by.
      clock_->Advance(FrameMs);
      FightField->Update();
    }
  }
  static bool AnyLight(const TSkill& s) {
    for (const auto& l : s.Lights)
      if (l->Active != 0) return true;
    return false;
  }
  int32_t caster_ = -1;
  int32_t target_ = -1;
};

// Numbers that make no object. The runner still records them: a start of 11 leaves Number at 11,
// whereas a status holder is cleared by 11.
bool IgnoredNumber(uint16_t n) {
  return n == 0 || n == 11 || n == 121 || n == 137 || n == 238 || n == 255 || n > 257;
}

TEST_F(Runner, EveryNumberMakesItsClassOrNothing) {
  // Running to 260 also covers 258 to 260, past the last number that makes something.
  for (uint16_t n = 0; n <= 260; ++n) {
    SCOPED_TRACE(n);
    if (n == 250) continue;  // its rotation has a test of its own
    Own().StartSkill(n, target_, 0);
    EXPECT_EQ(Own().Number, n);
    const TEffectRow& row = EffectRow(n);
    // 248 to 253 light the runner's own slots instead of making an object, so Current stays empty
    // for them too.
    if (IgnoredNumber(n) || (n >= 248 && n <= 253)) {
      EXPECT_EQ(Own().Current, nullptr);
    } else if (EffectOps(n)) {
      // A built class: in Current, or in its class's own reference.
      EXPECT_TRUE(row.Kind == TEffectKind::Current ? Own().Current != nullptr : row.Holds(Own()));
    } else {
      ADD_FAILURE() << "a number with a class and no class made";
    }
    // Held numbers and the runner's lights never finish, nor do the classes in three frames:
    // the number stays. The instant results are finished from the start.
    Frames(3);
    EXPECT_EQ(Own().Number, n);
    // For 14, 149 and 150 the runner reports finished and yet keeps its number over the three
    // frames. Number 0, the idle runner, does not count as finished.
    EXPECT_EQ(Own().IsFinished(), n == 14 || n == 149 || n == 150);
    // Freeing returns the runner to 0 even when the number made no object, so the next turn starts
    // from an idle runner.
    Own().FreeCurrent();
    EXPECT_EQ(Own().Number, 0);
    EXPECT_EQ(Own().Current, nullptr);
  }
}

TEST_F(Runner, AStartFreesTheRunningObjectFirstAndItPutsItsFightersBack) {
  ScopedEffect probe(54, &ProbeStrikeOps);
  TFightHum& c = At(caster_);
  Own().StartSkill(54, target_, 0);
  Frames(2);
  // The caster must have left its cell by now, or the position check after the second start would
  // prove nothing.
  ASSERT_NE((TPoint{c.X, c.Y}), CellAt(2, 1));
  // Destroyed is a running total, so only its difference is meaningful.
  const int before = TProbeStrike::Destroyed;
  Own().StartSkill(5, caster_, 0);
  EXPECT_EQ(TProbeStrike::Destroyed, before + 1);
  EXPECT_EQ((TPoint{c.X, c.Y}), CellAt(2, 1));
  EXPECT_EQ(Own().Number, 5);
}

TEST_F(Runner, AFinishedObjectIsFreedBeforeItWouldRunAgain) {
  ScopedEffect probe(54, &ProbeStrikeOps);
  Own().StartSkill(54, target_, 0);
  // Steps 1..4, then step 5 sets the flag.
  Frames(5);
  ASSERT_NE(Own().Current, nullptr);
  // This pointer dies with the object in the sixth frame, so the flag has to be read before that
  // frame runs.
  auto* strike = static_cast<TProbeStrike*>(Own().Current.get());
  EXPECT_EQ(strike->Finished, 1);
  const int before = TProbeStrike::Destroyed;
  Frames(1);
  EXPECT_EQ(TProbeStrike::Destroyed, before + 1);
  EXPECT_EQ(Own().Number, 0);
}

TEST_F(Runner, LightNumbersStartTheirLightsOnTheRunner) {
  const TFightHum& t = At(target_);
  Own().StartSkill(248, target_, 0);
  // The reference is read again after 249 starts, which relies on a start refilling the light in
  // slot 7 and not replacing the light object.
  const TLight& l7 = *Own().Lights[7];
  EXPECT_EQ(l7.PictureName, "L10065");
  EXPECT_EQ(l7.X, t.X + 12);
  EXPECT_EQ(l7.LastFrame, 29);
  EXPECT_EQ(l7.Alpha, 27);
  EXPECT_EQ(l7.YOffset, 110);
  EXPECT_TRUE(l7.Loop);
  Frames(20);
  EXPECT_NE(l7.Active, 0);
  EXPECT_FALSE(Own().IsFinished());
  Own().StartSkill(249, target_, 0);
  EXPECT_EQ(l7.PictureName, "L10064");
  EXPECT_EQ(l7.LastFrame, 30);

  // 253: two flights from beside the caster to the target, slot 6 fading.
  const TFightHum& c = At(caster_);
  // With the switch at 0 a start uses the current flight variant without turning it, so the value
  // read here still holds after the start.
  RunnerCycles.EffectVariantCycle = 0;
  const uint8_t variant = RunnerCycles.FlightVariant;
  Own().StartSkill(253, target_, 0);
  const TLight& l6 = *Own().Lights[6];
  EXPECT_EQ(l6.PictureName, "L10160");
  EXPECT_EQ(Own().Lights[7]->PictureName, "L10161");
  EXPECT_EQ(l6.Mode, 3);
  EXPECT_EQ(l6.TargetX, t.X);
  EXPECT_EQ(l6.X, c.X - 30);
  EXPECT_TRUE(l6.Fading);
  EXPECT_EQ(l6.LastFrame, variant == 0 ? 39 : 1);
  EXPECT_EQ(RunnerCycles.FlightVariant, variant);
  RunnerCycles.EffectVariantCycle = 1;
  Own().StartSkill(253, target_, 0);
  // The variant turns before the lights are made. From variant 0 the first start gives a last
  // frame of 39; this one moves to variant 1 and gives 1, with speed 0.66.
  EXPECT_EQ(RunnerCycles.FlightVariant, (variant + 1) % 2);
  EXPECT_EQ(l6.LastFrame, variant == 0 ? 1 : 39);
  EXPECT_EQ(l6.Speed, variant == 0 ? 0.66 : FightSpeed);
  RunnerCycles.EffectVariantCycle = 0;
}

TEST_F(Runner, SparksTakeTurnsAcrossRunnersFromProgramStart) {
  TAttack& other = *FightField->Attacks[size_t(target_)];
  // 252 from program start: 10121, 10078, nothing, 10103, ...
  const char* spark1[4] = {"L10103", "L10121", "L10078", nullptr};
  for (int i = 0; i < 8; ++i) {
    // Alternating the runners shows that they share one counter; with a counter each, the expected
    // entry would be missed at the second turn.
    TAttack& r = i % 2 ? other : Own();
    const uint8_t next = uint8_t((RunnerCycles.SparkCycle1 + 1) % 4);
    r.StartSkill(252, i % 2 ? caster_ : target_, 0);
    SCOPED_TRACE(i);
    ASSERT_EQ(RunnerCycles.SparkCycle1, next);
    if (spark1[next]) {
      EXPECT_NE(r.Lights[1]->Active, 0);
      EXPECT_EQ(r.Lights[1]->PictureName, spark1[next]);
    } else {
      // Turns two apart fall on the same runner, so one that lit slot 1 with entry 1 meets the
      // empty entry next and must end up dark.
      EXPECT_EQ(r.Lights[1]->Active, 0);
    }
  }
  const char* spark2[4] = {"L10092", "L10127", "L10128", nullptr};
  for (int i = 0; i < 4; ++i) {
    const uint8_t next = uint8_t((RunnerCycles.SparkCycle2 + 1) % 4);
    Own().StartSkill(251, target_, 0);
    SCOPED_TRACE(i);
    if (spark2[next]) EXPECT_EQ(Own().Lights[2]->PictureName, spark2[next]);
    EXPECT_EQ(Own().Lights[2]->Active != 0, spark2[next] != nullptr);
    // The second spark alone is layered, with the fighter.
    EXPECT_EQ(Own().LightMode, next == 1 ? 2 : 1);
    if (next == 1) EXPECT_EQ(Own().Layers[2], 2);
  }
}

TEST_F(Runner, TheElementRotationPlaysItsEntriesAsTheirOwnNumbers) {
  struct Entry {
    uint16_t number;
    bool swapped;
  };
  const Entry entries[22] = {{250, false}, {188, false}, {189, false}, {191, false}, {184, false},
                             {184, true},  {187, false}, {187, true},  {185, false}, {185, true},
                             {196, false}, {196, true},  {199, false}, {199, true},  {197, false},
                             {197, true},  {192, false}, {192, true},  {195, false}, {195, true},
                             {193, false}, {193, true}};
  // 23 starts pass through all 22 entries and wrap once, wherever the counter stood.
  for (int i = 0; i < 23; ++i) {
    const uint8_t next = uint8_t((RunnerCycles.ElementCycle + 1) % 22);
    Own().StartSkill(250, target_, 0);
    SCOPED_TRACE(int(next));
    EXPECT_EQ(RunnerCycles.ElementCycle, next);
    // The runner takes over the entry's number: when the counter reaches 1, a start of 250 leaves
    // Number at 188. Only entry 0 keeps 250, and it makes no object.
    EXPECT_EQ(Own().Number, entries[next].number);
    if (next == 0) {
      EXPECT_EQ(Own().Current, nullptr);
    } else {
      EXPECT_NE(EffectOps(entries[next].number), nullptr) << "no class for the element's attack";
    }
  }
}

TEST_F(Runner, TheHandFightVariantTurnsOnlyWhileTheTestWindowCyclesIt) {
  RunnerCycles.EffectVariantCycle = 0;
  const uint8_t variant = RunnerCycles.HandFightVariant;
  Own().StartSkill(254, target_, 0);
  EXPECT_EQ(RunnerCycles.HandFightVariant, variant);
  RunnerCycles.EffectVariantCycle = 1;
  for (int i = 1; i <= 7; ++i) {
    Own().StartSkill(254, target_, 0);
    // Seven starts go past the end of the six variants: from 4 the first gives 5, the second 0 and
    // the seventh 5 again.
    EXPECT_EQ(RunnerCycles.HandFightVariant, (variant + i) % 6) << i;
    // Unlike 250, this rotation leaves the started number in place.
    EXPECT_EQ(Own().Number, 254);
  }
  // The switch is shared by the runners and outlives the test, so it is turned off again.
  RunnerCycles.EffectVariantCycle = 0;
}

TEST_F(Runner, HoldersKeepOneStatusAndElevenClears) {
  ScopedStatus probe(THolderKind::Seal, 46, &ProbeSealOps);
  TSeal& seal = *FightField->Seals[size_t(caster_)];
  seal.Start(46);
  EXPECT_EQ(seal.Number, 46);
  ASSERT_TRUE(seal.HasObject());
  Frames(3);
  // A holder runs its object once in each field frame.
  EXPECT_EQ(seal.ObjectAs<TProbeSeal>()->Runs, 3);
  // Another status replaces it and frees its object (which undoes the seal).
  seal.Start(21);
  EXPECT_EQ(At(caster_).SealByte, 0);
  EXPECT_EQ(seal.Number, 21);
  EXPECT_TRUE(seal.HasObject());  // the stand-in of a class not built
  seal.Start(11);
  EXPECT_EQ(seal.Number, 0);
  EXPECT_FALSE(seal.HasObject());
  // A status the holder has no class for is kept without an object, and ends nothing.
  seal.Start(13);
  EXPECT_EQ(seal.Number, 13);
  EXPECT_FALSE(seal.HasObject());
  Frames(3);
  EXPECT_EQ(seal.Number, 13);
  // The holder makes an object for tabled and merely records foreign. This goes by kind of holder:
  // 16 has an object in Varies and none in Faints.
  struct Case {
    TStatusHolder* holder;
    uint16_t tabled, foreign;
  };
  const Case cases[] = {{FightField->Varies[size_t(caster_)].get(), 16, 21},
                        {FightField->Faints[size_t(caster_)].get(), 144, 16},
                        {FightField->Specs[size_t(caster_)].get(), 149, 46},
                        {FightField->Strongs[size_t(caster_)].get(), 228, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tabled);
    c.holder->Start(c.tabled);
    EXPECT_TRUE(c.holder->HasObject());
    // The foreign number also drops the object that the tabled one had just made.
    c.holder->Start(c.foreign);
    EXPECT_EQ(c.holder->Number, c.foreign);
    EXPECT_FALSE(c.holder->HasObject());
    Frames(2);
    EXPECT_FALSE(c.holder->IsFinished());
    c.holder->Start(11);
    EXPECT_EQ(c.holder->Number, 0);
  }
}

TEST_F(Runner, TheSpellStatusAloneEndsByItself) {
  ScopedStatus spell(THolderKind::Special, 14, &ProbeSealOps);
  ScopedStatus guard(THolderKind::Special, 149, &ProbeSealOps);
  TSpec& spec = *FightField->Specs[size_t(caster_)];
  // 149 and 14 get the same probe and the same flag here, so the number alone decides that 149
  // stays and 14 is cleared.
  spec.Start(149);
  spec.ObjectAs<TProbeSeal>()->Finished = 1;
  Frames(2);
  EXPECT_EQ(spec.Number, 149);
  spec.Start(14);
  // Without the flag 14 stays as well; time alone does not end it.
  Frames(2);
  EXPECT_EQ(spec.Number, 14);
  spec.ObjectAs<TProbeSeal>()->Finished = 1;
  Frames(1);
  EXPECT_EQ(spec.Number, 0);
  EXPECT_FALSE(spec.HasObject());
  // The same flag on another holder's status ends nothing.
  ScopedStatus vary(THolderKind::Vary, 16, &ProbeSealOps);
  TVary& v = *FightField->Varies[size_t(caster_)];
  v.Start(16);
  v.ObjectAs<TProbeSeal>()->Finished = 1;
  Frames(2);
  EXPECT_EQ(v.Number, 16);
}

TEST_F(Runner, AFlyingLightArrivesInItsTime) {
  TLightParams p;
  p.Interval = 30;
  p.Last = p.Rows = 4;
  p.Mode = 3;
  p.X = 100;
  p.Y = 100;
  p.TargetX = 400;
  p.TargetY = 500;
  p.Speed = 9;
  // The last argument is the flight time, and it replaces the speed of 9: the way is 300 across
  // and 400 down, so 500 long, and 500 / 1000 gives 0.5.
  Own().StartFlyingLight(4, 3, 10065, p, 1000);
  EXPECT_DOUBLE_EQ(Own().Lights[4]->Speed, 0.5);
  EXPECT_EQ(Own().LightMode, 2);
  EXPECT_EQ(Own().Layers[4], 3);
  // With a target of (0, 0) no speed is derived and the given 9 is kept.
  p.TargetX = p.TargetY = 0;
  Own().StartFlyingLight(4, 3, 10065, p, 1000);
  EXPECT_DOUBLE_EQ(Own().Lights[4]->Speed, 9);
  // A layered start and then a fixed one return the whole runner to the fixed layout.
  Own().StartLight(5, 10064, p);
  EXPECT_EQ(Own().LightMode, 1);
  // The seal holder at the same place has light slots of its own, which the runner's starts leave
  // dark.
  EXPECT_FALSE(AnyLight(*FightField->Seals[size_t(caster_)]));
}
}  // namespace
