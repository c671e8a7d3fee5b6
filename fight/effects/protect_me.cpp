#include "fight/effects/protect_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t GuardAction = 28;
// Restores during the stance leave the fighter where it stands guard.
constexpr uint8_t KeepPosition = 241;
}  // namespace

TProtectMe::TProtectMe(int32_t owner) : Owner(owner) {
  TFightHum* f = EffectFighter(Owner);
  if (!f || f->OwnerId == 0) return;
  const TFightHum* master = EffectFighter(PlaceOfId(f->OwnerId));
  if (!master) return;
  const TPoint p = master->GetFreeOffsetPoint(1, 35);
  f->JumpTo(p.X, p.Y, false);
  f->SetAction(GuardAction);
  BackupFighterState(Owner);
  f->PoseLock = KeepPosition;
  Step = 1;
}

TProtectMe::~TProtectMe() {
  // Without a master the stance set nothing up, and puts nothing back.
  if (Step == 1) {
    if (TFightHum* f = EffectFighter(Owner)) f->PoseLock = 0;
    StandBack(Owner, 0);
  }
  StopHolderSlots(THolderKind::Special, Owner, 1, 9);
}

void TProtectMe::Run() {}
