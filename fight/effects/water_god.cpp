/*
 * Plays the summoning from a TWaterGrade, which supplies the anchor, light ids and offsets, while
 * the strips and timings are fixed here. RunStep moves on when a light of the caster has run out:
 * first the rising god in slot 2, then the sparks and the wave, which follow one another in slot 1
 * while the standing god stays in slot 2. The lights on the targets are owned by this object and
 * not by the caster's slots, so DrawOver has to draw them.
 */
#include "fight/effects/water_god.h"

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint32_t WaterRiseWaitMs = 900;
constexpr uint32_t WaterFadeMs = 60;
constexpr uint8_t WaterFadeEnd = 1;
constexpr size_t WaterSparkSlot = 1;
constexpr size_t WaterGodSlot = 2;

std::unique_ptr<TLight> TargetLight(int32_t id, uint8_t frames, uint32_t ms, uint8_t level,
                                    uint16_t yOffset, TPoint at) {
  auto l = std::make_unique<TLight>();
  l->Start(id, ms, 1, frames, frames, 2, at.X, at.Y, level, true, yOffset, 0, 0, FightSpeed, 1);
  return l;
}
}  // namespace

// The grade is kept by reference, so it must outlive the effect; a temporary passed here would
// leave Grade dangling.
TWaterGod::TWaterGod(int32_t caster, int32_t target, uint8_t pattern, const TWaterGrade& grade)
    : TElementGod(caster, target, pattern, grade.Capacity), Grade(grade) {}

// The header only forward-declares TLight, so the destructor has to be defined here, where the
// type is complete and can be deleted.
TWaterGod::~TWaterGod() {
  PutBack();
  for (size_t i = 0; i < GroupTargetsMax; ++i) {
    TargetLights[i].reset();
    SameSideLightsA[i].reset();
    SameSideLightsB[i].reset();
  }
}

void TWaterGod::StartAt(size_t slot, int32_t id, uint8_t frames, uint32_t ms, uint8_t mode,
                        uint8_t loop, const TWaterLight& at) {
  const TPoint p{C.X + at.Offset.X, C.Y + at.Offset.Y};
  StartLayerRow(Caster, slot, 3, id,
                LightRow(p, 1, frames, frames, ms, mode, loop, 25, at.YOffset));
}

void TWaterGod::LightTargets() {
  const uint8_t side = CasterSide();
  for (size_t i = 0; i < TargetCount; ++i) {
    const TFightHum* t = TargetFighter(i);
    // A missing fighter leaves its entries empty, which DrawOver skips.
    if (!t) continue;
    const TPoint at = PointOf(*t);
    TargetLights[i] = TargetLight(10094, 19, 80, 30, 60, at);
    if (t->Side != side) continue;
    SameSideLightsA[i] = TargetLight(10144, 17, 70, 30, 40, at);
    SameSideLightsB[i] = TargetLight(10130, 14, 70, 35, 50, at);
  }
}

void TWaterGod::RunStep() {
  switch (Step) {
    case 1: {
      if (Grade.JumpsAcross) JumpToCastPoint(false);
      StartAura(Grade.AuraUnder, Grade.AuraOver, false);
      const TFightHum* c = CasterFighter();
      // The anchor is worked out once, after the jump, so the lights do not follow later movement
      // of the caster. With a lift of 134, a caster at (400, 300) gives (400, 166); a missing
      // caster gives (0, 0).
      C = Grade.AnchorAtCaster ? (c ? TPoint{c->X, c->Y - Grade.AnchorLift} : TPoint{})
                               : Grade.Anchor;
      WaitThen(*this, WaterRiseWaitMs, 2);
      break;
    }
    case 2:
      if (!Wait.Passed()) break;
      StartAt(WaterGodSlot, Grade.Rising.Id, 18, 90, 2, 0, Grade.Rising);
      Step = 3;
      break;
    case 3:
      if (!SlotOut(Caster, WaterGodSlot)) break;
      HitMoment(2, 1);
      StartAt(WaterSparkSlot, Grade.FirstSpark.Id, 17, 50, 2, 1, Grade.FirstSpark);
      StartAt(WaterGodSlot, Grade.Standing.Id, 8, 100, 1, 1, Grade.Standing);
      Step = 4;
      break;
    case 4:
      if (!SlotOut(Caster, WaterSparkSlot)) break;
      HitMoment(2, 1);
      StartAt(WaterSparkSlot, Grade.SecondSpark.Id, 11, 50, 2, 1, Grade.SecondSpark);
      Step = 5;
      break;
    case 5:
      if (!SlotOut(Caster, WaterSparkSlot)) break;
      StartAt(WaterSparkSlot, Grade.Wave.Id, 12, 120, 2, 1, Grade.Wave);
      HitMoment(2, 2);
      LightTargets();
      Step = 6;
      break;
    case 6:
      if (!SlotOut(Caster, WaterSparkSlot)) break;
      FadeWait.Start(WaterFadeMs);
      Step = 7;
      break;
    case 7: {
      if (!FadeWait.Passed()) break;
      FadeWait.Start(WaterFadeMs);
      TAttack* a = EffectRunner(Caster);
      if (!a) {
        Step = 8;
        break;
      }
      TLight& god = *a->Lights[WaterGodSlot];
      // Alpha falls by one per 60 ms wait and never below 1 here: from 3 it goes to 2, then to 1,
      // and that same pass sets step 8. The next call then finishes the effect.
      if (god.Alpha > WaterFadeEnd) --god.Alpha;
      if (god.Alpha <= WaterFadeEnd) Step = 8;
      break;
    }
    default:
      Finished = 1;
      break;
  }
}

void TWaterGod::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i)
    for (auto* lights : {&TargetLights, &SameSideLightsA, &SameSideLightsB})
      if (auto& l = (*lights)[i]) l->Draw(true);
}
