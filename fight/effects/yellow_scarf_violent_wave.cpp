/*
 * Runs one great wave on the caster's slot 2 and takes its timing from that light's progress. At 2
 * the screen starts to shake and ShakeTargets begins to switch the targets' poses; at 8 the
 * targets are struck, the shaking ends and the next Run finishes.
 */
#include "fight/effects/yellow_scarf_violent_wave.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t WaveBlockPattern = 6;
constexpr uint32_t ShakeMs = 100;
}  // namespace

TYellowScarfViolentWave::TYellowScarfViolentWave(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, WaveBlockPattern) {}

void TYellowScarfViolentWave::ShakeTargets() {
  if (!ShakeWait.Passed()) return;
  // Each fighter flinches or stands up again, at random, every tenth of a second.
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* f = EffectFighter(Targets[i]);
    // Each target has an even chance to be passed over in a round, so the group does not move in
    // step.
    if (!f || Random(2) != 0) continue;
    // ShowHitOn is called only on the way into the flinch, not when the fighter stands up.
    if (f->Action != TakeHitPose) {
      ShowHitOn(Caster, Targets[i], 1, 1);
      f->SetAction(TakeHitPose);
    } else {
      f->SetAction(ReadyAction);
    }
  }
  ShakeWait.Start(ShakeMs);
}

void TYellowScarfViolentWave::Run() {
  TGroupSkill::Run();
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      TakeCastPose(c);
      StartLayerRow(Caster, 1, 3, 10732, LightRow(PointOf(*c), 1, 9, 9, 130, 1, 0, 25, 35));
      // Between the two rows of the target's side.
      const TPoint w = t->GetCellOffsetPoint(t->Row == 0 || t->Row == 3 ? 1 : 2, 30);
      StartLayerRow(Caster, 2, 3, 10736, LightRow(w, 1, 9, 9, 210, 2, 1, 25, 70));
      Step = 2;
      break;
    }
    case 2:
      if (!SlotReached(Caster, 2, 2)) break;
      Shake(true);
      ShakeTargets();
      Step = 3;
      break;
    case 3:
      if (!SlotReached(Caster, 2, 8)) {
        ShakeTargets();
        break;
      }
      // No ShakeTargets call follows the strike, so a random pose change cannot replace what it
      // sets.
      for (size_t i = 0; i < TargetCount; ++i) StrikeTarget(Caster, Targets[i], 1);
      Shake(false);
      StopSlots(Caster, 1, 1);
      c->SetAction(ReadyAction);
      Step = 4;
      break;
    default:
      Finished = 1;
      break;
  }
}
