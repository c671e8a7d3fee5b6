/*
 * Hands each call to SingleStrike when the caster passes StrikesClose, and otherwise, or with no
 * caster, to StrikeSteps at RunSpeed.
 */
#include "fight/effects/grass_tree.h"

#include "fight/effects/close_strikes.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

void TGrassTree::Run() {
  const TFightHum* c = EffectFighter(Caster);
  if (c && StrikesClose(*c))
    SingleStrike(*this);
  else
    StrikeSteps(*this, {false, RunSpeed});
}
