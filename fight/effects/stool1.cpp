/*
 * Casts, waits, throws a stool light at the target and applies the hit when its slot is out. Run
 * only moves Step forward; the end is told by IsFinished, which looks at the dust light started in
 * the last step.
 */
#include "fight/effects/stool1.h"

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr int32_t Stool1WaitMs = 1200;
constexpr size_t StoolSlot = 6;
constexpr size_t StoolDustSlot = 7;
constexpr uint8_t StoolDustLastFrame = 14;
}  // namespace

TStool1::~TStool1() {
  for (size_t slot : {1, 6, 7}) StopSlots(Caster, slot, slot);
}

void TStool1::Run() {
  const TFightHum* c = EffectFighter(Caster);
  TFightHum* t = EffectFighter(Target);
  switch (Step) {
    case 1:
      CastFromCastPoint(Caster);
      WaitThen(*this, Stool1WaitMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      // With either fighter missing no stool is thrown, but the step still advances.
      if (c && t)
        StartRow(Caster, StoolSlot, 10253,
                 FlyingRow(PointOf(*c), PointOf(*t), FightSpeed, 1, 1, 1, 50, 4, 0, 255, 10));
      Step = 3;
      break;
    case 3:
      if (!SlotOut(Caster, StoolSlot)) break;
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      if (t) {
        t->SetAction(TakeHitPose);
        StartRow(Caster, StoolDustSlot, 10019,
                 LightRow({t->X - 10, t->Y - 40}, 1, 15, 15, 60, 1, 0, 40, 80));
      }
      // Set in the same call that starts the dust, so IsFinished cannot see step 4 before the dust
      // had its chance to start.
      Step = 4;
      break;
    default:
      break;
  }
}

bool TStool1::IsFinished() const {
  if (Step != 4) return false;
  // Without its dust (no target, or the runner going) nothing is left to wait for.
  const TLight* dust = SlotLight(Caster, StoolDustSlot);
  // The frame test lets the effect end while the dust light is still active.
  return !dust || dust->Active == 0 || dust->FrameIndex >= StoolDustLastFrame;
}
