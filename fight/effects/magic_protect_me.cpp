#include "fight/effects/magic_protect_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

TMagicProtectMe::~TMagicProtectMe() {
  StopHolderSlot(THolderKind::Special, Owner, 1);
  StandBack(Owner, 0);
}

// The shield stands over the fighter's cell, not where an effect may have moved it.
void TMagicProtectMe::Run() {
  if (Step != 1) return;
  const TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  const TPoint cell = f->GetCellPoint();
  StartHolderRow(THolderKind::Special, Owner, 1, 10752,
                 LightRow({cell.X + 4, cell.Y - 38}, 1, 8, 8, 120, 1, 1, 20, 80));
  BackupFighterState(Owner);
  Step = 2;
}
