/*
 * Applies the hit while it is being constructed and is finished from then on; its destructor stops
 * the caster's slots 1 to 9.
 */
#include "fight/effects/spell.h"

#include "fight/effects/effect_steps.h"

TSpell::TSpell(int32_t caster, int32_t target) : Caster(caster), Target(target) {
  ApplyHitOn(Caster, Target, TakeHitPose, 1);
  Finished = 1;
}

TSpell::~TSpell() {
  StopSlots(Caster, 1, 9);
}
