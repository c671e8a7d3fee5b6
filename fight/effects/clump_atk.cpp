/*
 * Plays a clump of earth on one fighter, who is both caster and target, and applies the hit with
 * the dust once the clump's light reaches frame 4. The call after that ends the effect.
 */
#include "fight/effects/clump_atk.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TClumpAtk::TClumpAtk(int32_t fighter) : TPlainEffect(fighter, fighter) {}

TClumpAtk::~TClumpAtk() {
  StopSlots(Caster, 1, 9);
}

void TClumpAtk::Run() {
  const TFightHum* f = EffectFighter(Caster);
  // A fighter gone from the field ends the effect at any step.
  if (!f) {
    Finished = 1;
    return;
  }
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, 3, 10023, LightRow(PointOf(*f), 1, 8, 8, 70, 1, 0, 255, 30));
      Step = 2;
      break;
    case 2: {
      if (!SlotReached(Caster, 1, 4)) break;
      const TPoint at{f->X - 10, f->Y + 20};
      ApplyHitOn(Caster, Caster, TakeHitPose, 1);
      StartRow(Caster, 7, 10016, LightRow(at, 1, 15, 15, 70, 1, 0, 35, 30));
      Step = 3;
      break;
    }
    default:
      Finished = 1;
      break;
  }
}
