// The support and curse spells on the effect bench, and the statuses they leave: the waits before
// the target's light, the mirror's layer by side, the revive's held glow, the poverty that holds
// however early the spell ends, the group lights and the side sign, the looks, tints and lights of
// the statuses and what their end puts back, the protect stance with and without a master, the
// item use over siege machines, and the instant results that end in the frame they start.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/effects/all_heal.h"
#include "fight/effects/same_heart.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/vary.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "world/player/player.h"

namespace {
// Starts spells on a fighter's runner, or statuses directly on the Varies, Faints, Seals and Specs
// holders of a place, and steps the field to see what they show and when. A runner's effect ends
// by itself, while a status stays with its holder until it is cleared, replaced or done, so the
// two are checked apart. MsUntilLit brings a spell to the frame in which a chosen slot lights, and
// most timing and position checks go on from there. Times are counted in whole frames of FrameMs,
// so they are checked as ranges rather than exact values.
class SupportSpells : public EffectBench {
 protected:
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }
  // A fighter of this id (and commanding id) seated anew on a cell.
  int32_t Reseat(int32_t row, int32_t column, int32_t id, int32_t ownerValue) {
    FightField->ResetFighter(PlaceAt(row, column));
    THuman h(-1);
    h.Id = id;
    h.Kind = 6;
    uint8_t mode = 1;
    FightField->PlaceHuman(h, uint8_t(row), uint8_t(column), ownerValue, false,
                           TFightValues{200, 50, 150, 50, 10, 1}, mode);
    Tick();
    return PlaceAt(row, column);
  }
  // Starts a number and steps until a slot of the runner lights; the fake milliseconds it took.
  uint32_t MsUntilLit(uint16_t number, int32_t caster, int32_t target, size_t slot) {
    RunnerOf(caster).StartSkill(number, target, 0);
    for (uint32_t ms = 0; ms <= EffectLimitMs; ms += FrameMs) {
      // Checked before the tick, so a slot lit by StartSkill itself gives 0. A slot that never
      // lights gives EffectLimitMs, which the callers' upper bounds reject; callers that ignore
      // the result only want the field at that frame.
      if (RunnerOf(caster).Lights[slot]->Active != 0) return ms;
      Tick();
    }
    return EffectLimitMs;
  }
  // The number that creates nothing takes the runner's effect away.
  void StopRunner(int32_t caster) {
    RunnerOf(caster).StartSkill(11, caster, 0);
    RunnerOf(caster).FreeCurrent();
    Tick();
  }
  // How long a light plays its frames on the bench: a frame moves on at the first tick after its
  // interval has passed.
  static uint32_t PlayedMs(uint32_t frames, uint32_t interval) {
    // The whole ticks that fit into the interval plus one more, even when the interval is an exact
    // multiple of FrameMs. Were FrameMs 16, an interval of 40 would take 3 ticks or 48 ms, and 19
    // frames 912 ms.
    return frames * ((interval / FrameMs + 1) * FrameMs);
  }
};

TEST_F(SupportSpells, TheTargetsLightWaitsTheSpellsTime) {
  struct TCase {
    uint16_t number;
    uint32_t wait;
  };
  // Naming TCase in the first entry is enough to give the whole list its type.
  for (TCase c : {TCase{59, 800},
                  {27, 800},
                  {29, 800},
                  {58, 1000},
                  {60, 1000},
                  {141, 800},
                  {148, 800},
                  {151, 800},
                  {8, 800},
                  {28, 800}}) {
    SCOPED_TRACE(c.number);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const uint32_t ms = MsUntilLit(c.number, PlaceAt(2, 2), PlaceAt(1, 2), 2);
    EXPECT_GE(ms, c.wait);
    // The wait can only end on a tick, so up to two frames beyond it are allowed, but never a
    // frame too early.
    EXPECT_LE(ms, c.wait + 2 * FrameMs);
    // The spell is still playing when its light appears, so it is taken away before the next case
    // seats the fighters anew.
    StopRunner(PlaceAt(2, 2));
  }
}

TEST_F(SupportSpells, TheMirrorRisesUnderTheFightersOnTheNearSideAndOverThemOnTheFar) {
  for (auto [from, to, layer] : {std::tuple{std::pair{0, 1}, std::pair{3, 1}, 1},
                                 std::tuple{std::pair{2, 2}, std::pair{1, 2}, 3}}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(from.first, from.second);
    MsUntilLit(28, caster, PlaceAt(to.first, to.second), 2);
    // The near side is the own player's, rows 2 and 3: the mirror on (3, 1) goes to layer 1, the
    // one on (1, 2) to layer 3.
    EXPECT_EQ(RunnerOf(caster).Layers[2], layer);
    EXPECT_EQ(RunnerOf(caster).Lights[2]->PictureName, "L10142");
  }
}

TEST_F(SupportSpells, TheRevivesGlowHoldsItsLastFrameUntilTheEffectEnds) {
  const int32_t caster = PlaceAt(2, 2);
  MsUntilLit(59, caster, PlaceAt(0, 4), 2);
  const TLight& glow = *RunnerOf(caster).Lights[1];
  // The revive's light on the target plays long past the glow's 28 frames.
  while (RunnerOf(caster).Lights[2]->Active != 0) Tick();
  // The target's light has just gone out and the effect must still be running, or the glow would
  // have nothing to hold it.
  EXPECT_NE(RunnerOf(caster).Number, 0);
  EXPECT_NE(glow.Active, 0);
  EXPECT_EQ(glow.LastFrame, 28);
  // FrameIndex counts from FirstFrame, so their sum is the frame on show; it has to rest on the
  // last one.
  EXPECT_EQ(glow.FirstFrame + glow.FrameIndex, 28);
  for (int i = 0; i < 100 && RunnerOf(caster).Number != 0; ++i) Tick();
  Tick();
  EXPECT_EQ(RunnerOf(caster).Lights[1]->Active, 0);
}

TEST_F(SupportSpells, PovertyHoldsOnceTheSpellEndsEvenWhenItIsCutShort) {
  for (int frames : {1, 200}) {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
    RunnerOf(caster).StartSkill(12, target, 0);
    // One frame cuts the spell off right after its start; 200 let it play on, and the loop leaves
    // early if it ends by itself.
    for (int i = 0; i < frames && RunnerOf(caster).Number != 0; ++i) Tick();
    RunnerOf(caster).StartSkill(11, target, 0);
    Tick();
    // The status is kept by the target's holder, not by the caster's runner, so it outlives the
    // spell in both cases.
    EXPECT_EQ(FightField->Faints[size_t(target)]->Number, 12) << frames;
    EXPECT_EQ(FightField->Fighter(target)->FaintLook, 240) << frames;
    EXPECT_EQ(FightField->Faints[size_t(target)]->Lights[6]->PictureName, "L10152") << frames;
  }
}

TEST_F(SupportSpells, TheStatusesSetTheirLooksAndTintsAndTheirEndClearsThem) {
  struct TCase {
    THolderKind holder;
    uint16_t status;
    uint8_t stateLook, faintLook, seal;
    int32_t tint;
  };
  const TCase cases[] = {
      {THolderKind::Vary, 28, 103, 0, 0, 0},
      {THolderKind::Vary, 142, 108, 0, 0, 0},
      {THolderKind::Vary, 143, 109, 0, 0, 0},
      {THolderKind::Vary, 13, 0, 170, 0, 0},
      {THolderKind::Faint, 144, 0, 171, 0, int32_t(0x8C00C800)},
      {THolderKind::Faint, 147, 0, 173, 0, int32_t(0x8CC80000)},
      {THolderKind::Faint, 146, 0, 174, 0, 0},
      {THolderKind::Faint, 12, 0, 240, 0, 0},
      {THolderKind::Seal, 119, 0, 0, 5, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.status);
    // Every case uses the same place without a new Stand(), so a look, seal or tint left behind by
    // one status would fail the zero checks of the next.
    const int32_t p = PlaceAt(1, 3);
    // The three holders are different classes, so each branch is cast to their common base to give
    // the conditional one type.
    TStatusHolder& holder = c.holder == THolderKind::Vary
                                ? static_cast<TStatusHolder&>(*FightField->Varies[size_t(p)])
                            : c.holder == THolderKind::Faint
                                ? static_cast<TStatusHolder&>(*FightField->Faints[size_t(p)])
                                : static_cast<TStatusHolder&>(*FightField->Seals[size_t(p)]);
    holder.Start(c.status);
    Tick();
    const TFightHum& f = *FightField->Fighter(p);
    EXPECT_EQ(f.StateLook, c.stateLook);
    EXPECT_EQ(f.FaintLook, c.faintLook);
    EXPECT_EQ(f.SealByte, c.seal);
    EXPECT_EQ(f.DrawTint, c.tint);
    if (c.seal != 0) EXPECT_EQ(f.Action, 26);
    // The end clears a tint whoever set it last.
    if (c.tint != 0) FightField->Fighter(p)->DrawTint = 0x11223344;
    holder.Start(ClearStatus);
    Tick();
    EXPECT_EQ(f.StateLook, 0);
    EXPECT_EQ(f.FaintLook, 0);
    EXPECT_EQ(f.SealByte, 0);
    if (c.tint != 0) EXPECT_EQ(f.DrawTint, 0);
    for (size_t s = 1; s < LightSlots; ++s) {
      EXPECT_EQ(FightField->Faints[size_t(p)]->Lights[s]->Active, 0) << s;
      EXPECT_EQ(FightField->Varies[size_t(p)]->Lights[s]->Active, 0) << s;
    }
    // The seal forced a pose, and its end must give back the fighter's home pose, not just clear
    // the seal byte.
    if (c.seal != 0) EXPECT_EQ(f.Action, FightField->Fighter(p)->HomeState.Action);
  }
}

TEST_F(SupportSpells, OnlyTheMirroredFightersOwnSideSeesTheMirror) {
  // The own player stands on (2, 2): side 1.
  for (auto [row, column, seen] : {std::tuple{3, 1, true}, std::tuple{1, 1, false}}) {
    const int32_t p = PlaceAt(row, column);
    FightField->Varies[size_t(p)]->Start(28);
    Tick();
    const TVary& vary = *FightField->Varies[size_t(p)];
    const bool lit = vary.Lights[1]->Active != 0 || vary.Lights[2]->Active != 0;
    EXPECT_EQ(lit, seen) << row;
    // The status holds on both sides alike; only its lights depend on who is looking.
    EXPECT_EQ(FightField->Fighter(p)->StateLook, 103) << row;
  }
}

TEST_F(SupportSpells, TheProtectStanceStepsInFrontOfItsMasterAndWithoutOneDoesNothing) {
  // The commanding id 4242 stands for a master who is not on the field, so the stance has nobody
  // to step in front of.
  const int32_t stray = Reseat(3, 0, 9701, 4242);
  const TPoint cell = FightField->Fighter(stray)->GetCellPoint();
  const uint8_t action = FightField->Fighter(stray)->Action;
  FightField->Specs[size_t(stray)]->Start(149);
  Tick();
  EXPECT_EQ(FightField->Fighter(stray)->X, cell.X);
  EXPECT_EQ(FightField->Fighter(stray)->Y, cell.Y);
  EXPECT_EQ(FightField->Fighter(stray)->PoseLock, 0);
  EXPECT_EQ(FightField->Fighter(stray)->Action, action);

  // This guard is commanded by the own player, who stands on (2, 2).
  const int32_t guard = Reseat(3, 2, 9702, Player->Id);
  FightField->Specs[size_t(guard)]->Start(149);
  Tick();
  const TFightHum& g = *FightField->Fighter(guard);
  const TPoint front = FightField->Fighter(PlaceAt(2, 2))->GetFreeOffsetPoint(1, 35);
  EXPECT_NE(g.GetCellPoint().X, g.X);
  EXPECT_EQ(g.PoseLock, 241);
  EXPECT_EQ(g.Action, 28);
  // The distance is the sum of both axes, so being 25 px off across and 15 px off down still
  // passes, and one more does not.
  EXPECT_LE(std::abs(g.X - front.X) + std::abs(g.Y - front.Y), 40);
  FightField->Specs[size_t(guard)]->Start(ClearStatus);
  Tick();
  EXPECT_EQ(g.PoseLock, 0);
  // Ending the stance has to undo the step as well as the lock, or the guard would stay away from
  // its cell.
  EXPECT_EQ(g.X, g.GetCellPoint().X);
  EXPECT_EQ(g.Y, g.GetCellPoint().Y);
}

TEST_F(SupportSpells, TheSpellLightPlaysOnceAndTheStatusEndsItself) {
  const int32_t p = PlaceAt(1, 1);
  TSpec& special = *FightField->Specs[size_t(p)];
  special.Start(14);
  uint32_t ms = 0;
  bool lit = false;
  // The loop leaves as soon as the holder drops number 14, so ms is the whole life of the status:
  // at least 19 times 40, or 760 ms. lit sticks once set, because the slot is dark again by then.
  for (; ms <= EffectLimitMs && special.Number == 14; ms += FrameMs) {
    Tick();
    lit = lit || (special.Lights[6]->Active != 0 && special.Lights[6]->PictureName == "L10159");
  }
  EXPECT_TRUE(lit);
  EXPECT_EQ(special.Number, 0);
  // Nineteen frames of 40 ms.
  EXPECT_GE(ms, 19u * 40);
  EXPECT_LE(ms, PlayedMs(19, 40) + 5 * FrameMs);
}

TEST_F(SupportSpells, TheGroupHealLightsEveryFighterAtOnceAndEndsWithTheFirstsLight) {
  const int32_t caster = PlaceAt(2, 2), target = PlaceAt(1, 2);
  Queue(caster, {target}, 10);
  RunnerOf(caster).StartSkill(57, target, 3);
  // The lights of the group belong to the effect and not to the runner's slots, so the effect
  // itself is needed; the cast also proves that number 57 made this type.
  auto* heal = dynamic_cast<TAllHeal*>(RunnerOf(caster).Current.get());
  ASSERT_NE(heal, nullptr);
  ASSERT_EQ(heal->TargetCount, 3);
  uint32_t ms = 0, litAt = 0;
  for (; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs) {
    Tick();
    // The tick may have ended the effect, and heal must not be read after that. Once the first lit
    // frame is noted there is nothing more to look at, and the loop only measures the time.
    if (litAt != 0 || RunnerOf(caster).Number == 0) continue;
    size_t on = 0;
    for (size_t i = 0; i < 3; ++i)
      on += size_t(heal->LightsA[i] && heal->LightsA[i]->Active != 0) +
            size_t(heal->LightsB[i] && heal->LightsB[i]->Active != 0);
    if (on == 0) continue;
    // Two lights for each of three fighters, all in the first frame that shows any; a staggered
    // start would give fewer.
    EXPECT_EQ(on, 6u);
    litAt = ms;
  }
  ASSERT_NE(litAt, 0u);
  // The first fighter's light plays seventeen frames of 70 ms.
  EXPECT_GE(ms - litAt, 17u * 70);
  EXPECT_LE(ms - litAt, PlayedMs(17, 70) + 5 * FrameMs);
}

TEST_F(SupportSpells, TheSideSignStandsInFrontOfTheMiddleOfTheTargetsBackRow) {
  for (auto [from, to, backRow] : {std::tuple{std::pair{2, 2}, std::pair{1, 2}, 0},
                                   std::tuple{std::pair{0, 1}, std::pair{3, 3}, 3}}) {
    for (uint16_t n : {142, 143}) {
      SCOPED_TRACE(n);
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t caster = PlaceAt(from.first, from.second);
      const TFightHum& t = *FightField->Fighter(PlaceAt(to.first, to.second));
      const uint8_t pose = FightField->Fighter(caster)->Action;
      MsUntilLit(n, caster, t.PlaceIndex(), 2);
      // Column 2 is the middle of the five, whatever column the target has: a target on (3, 3)
      // still puts the sign before (3, 2). A target on (1, 2) puts it before row 0, not before its
      // own row.
      const TPoint sign = t.GetGridOffsetPoint(uint8_t(backRow), 2, 1, 50);
      EXPECT_EQ(RunnerOf(caster).Lights[2]->X, sign.X);
      EXPECT_EQ(RunnerOf(caster).Lights[2]->Y, sign.Y);
      // No cast pose for these two.
      EXPECT_EQ(FightField->Fighter(caster)->Action, pose);
    }
  }
}

TEST_F(SupportSpells, AGroupStatusSpellGivenKindNoneTakesTheTargetAlone) {
  const int32_t caster = PlaceAt(2, 2);
  RunnerOf(caster).StartSkill(142, PlaceAt(1, 2), 0);
  ASSERT_NE(RunnerOf(caster).SameHeart, nullptr);
  // The targets are chosen when the skill starts, so no tick is needed. Kind 0 gives one target,
  // where the group heal above, started with kind 3, gives three.
  EXPECT_EQ(RunnerOf(caster).SameHeart->TargetCount, 1);
  EXPECT_EQ(RunnerOf(caster).SameHeart->Targets[0], PlaceAt(1, 2));
}

TEST_F(SupportSpells, ItemUseOverASiegeMachineLoopsItsLightAndOtherwisePlaysTheSparkle) {
  for (auto [id, light, loop, above] :
       {std::tuple{37002, "L10725", true, 90}, std::tuple{37010, "L10028", false, 35}}) {
    SCOPED_TRACE(id);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = Reseat(2, 3, id, 0);
    MsUntilLit(10, caster, target, 2);
    const TLight& l = *RunnerOf(caster).Lights[2];
    EXPECT_EQ(l.PictureName, light);
    // The looping light never runs out by itself, so the effect has to put it out; the sparkle
    // plays once and may be dark before the end.
    EXPECT_EQ(l.Loop, loop);
    EXPECT_EQ(l.Y, FightField->Fighter(target)->Y - above);
    EXPECT_EQ(RunnerOf(caster).Lights[3]->PictureName, "L10033");
    // The effect ends with the recovery light, 25 frames of 32 ms; the siege light with it.
    uint32_t ms = 0;
    for (; ms <= EffectLimitMs && RunnerOf(caster).Number != 0; ms += FrameMs) {
      if (id == 37002 && RunnerOf(caster).Number != 0) EXPECT_NE(l.Active, 0);
      Tick();
    }
    // Counted from the frame in which slot 2 lit; 25 frames of 32 ms make at least 800 ms.
    EXPECT_GE(ms, 25u * 32);
    EXPECT_LE(ms, PlayedMs(25, 32) + 5 * FrameMs);
    EXPECT_EQ(RunnerOf(caster).Lights[2]->Active, 0);
  }
}

TEST_F(SupportSpells, TheInstantResultsEndInTheFrameThatStartsThem) {
  const int32_t caster = PlaceAt(2, 2);
  // Gives the caster a stance beforehand, so that there is one for number 150 to end.
  FightField->Specs[size_t(caster)]->Start(149);
  Tick();
  for (uint16_t n : {149, 150, 14}) {
    RunnerOf(caster).StartSkill(n, PlaceAt(1, 2), 0);
    // No tick lies between the start and this check, so StartSkill itself must have brought the
    // effect to its end.
    EXPECT_TRUE(RunnerOf(caster).IsFinished()) << n;
    // The end of the stance goes at once.
    if (n == 150) EXPECT_EQ(FightField->Specs[size_t(caster)]->Number, 0);
  }
}
}  // namespace
