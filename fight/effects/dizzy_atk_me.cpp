/*
 * Lays the fighter down and marks it sealed on the first Run, then clears the seal byte and the
 * light when the object is destroyed.
 */
#include "fight/effects/dizzy_atk_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/skill.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t DizzySeal = 5;
constexpr uint8_t DizzyLieAction = 26;
}  // namespace

TDizzyAtkMe::~TDizzyAtkMe() {
  StopHolderSlots(THolderKind::Seal, Owner, 1, 1);
  if (TFightHum* f = EffectFighter(Owner)) f->SealByte = 0;
}

void TDizzyAtkMe::Run() {
  if (Step != 1) return;
  // Set before the lookup, so a missing fighter is not tried again on the next call.
  Step = 2;
  TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  const TPoint p = f->GetCellPoint();
  if (TSkill* seal = StatusHolderOf(THolderKind::Seal, Owner))
    seal->StartLayerLight(1, 2, 10139, LightRow({p.X, p.Y - 30}, 1, 8, 8, 50, 1, 1, 30, 0));
  f->SealByte = DizzySeal;
  f->SetAction(DizzyLieAction);
  BackupFighterState(Owner);
}
