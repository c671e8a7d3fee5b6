/*
 * Chooses at each Run between two juggling routines by whether the caster strikes close; without a
 * caster it takes JuggleSteps.
 */
#include "fight/effects/fountain.h"

#include "fight/effects/close_strikes.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

void TFountain::Run() {
  const TFightHum* c = EffectFighter(Caster);
  if (c && StrikesClose(*c))
    JuggleStrike(*this);
  else
    JuggleSteps(*this, {false, RunSpeed});
}
