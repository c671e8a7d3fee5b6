/*
 * Lights the blessing on its owner once and sets the matching strong look; destruction stops the
 * light, clears the look and stands the fighter back.
 */
#include "fight/effects/pity_soldier_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"
#include "media/light.h"

namespace {
constexpr uint8_t BlessedStrongLook = 58;
constexpr size_t BlessingGlowSlot = 2;
}  // namespace

TPitySoldierMe::~TPitySoldierMe() {
  StopHolderSlot(THolderKind::Strong, Owner, BlessingGlowSlot);
  if (TFightHum* f = EffectFighter(Owner)) f->StrongLook = 0;
  StandBack(Owner, 0);
}

void TPitySoldierMe::Run() {
  if (Step != 1) return;
  TFightHum* f = EffectFighter(Owner);
  // Step stays 1 while the owner is absent, so a later call tries again.
  if (!f) return;
  f->StrongLook = BlessedStrongLook;
  StartHolderRow(THolderKind::Strong, Owner, BlessingGlowSlot, 10773,
                 LightRow(PointOf(*f), 1, 10, 10, 100, 1, 1, 30, 13));
  // The light is reached through the status holder, so it can be mirrored only after the row has
  // started.
  if (TSkill* holder = StatusHolderOf(THolderKind::Strong, Owner))
    holder->Lights[BlessingGlowSlot]->Mirror = f->Side == 2;
  Step = 2;
}
