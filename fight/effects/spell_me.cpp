/*
 * Starts one light on the owner's Special status holder, then sets Finished once that light is
 * inactive or the holder is gone.
 */
#include "fight/effects/spell_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/skill.h"
#include "fight/status_table.h"
#include "media/light.h"

TSpellMe::~TSpellMe() {
  StopHolderSlots(THolderKind::Special, Owner, 1, 9);
}

void TSpellMe::Run() {
  TSkill* holder = StatusHolderOf(THolderKind::Special, Owner);
  switch (Step) {
    case 1: {
      // The step advances before the fighter and holder are checked, so the light is tried only
      // once.
      Step = 2;
      const TFightHum* f = EffectFighter(Owner);
      if (f && holder)
        holder->StartLight(6, 10159, LightRow(PointOf(*f), 1, 19, 19, 40, 2, 0, 25, 20));
      break;
    }
    case 2:
      if (!holder || holder->Lights[6]->Active == 0) Finished = 1;
      break;
    default:
      break;
  }
}
