/*
 * Keeps three arrows in the caster's slots 6 to 8 flying at the target. Run updates their frames
 * from both fighters' present positions, then lets RunTowerArrows pace the shots through Shoot; if
 * a fighter is missing, Step becomes 10, which ends the effect.
 */
#include "fight/effects/arrow_tower.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t TowerFirstArrow = 6;
constexpr double TowerArrowSpeed = 1.0;

TPoint TowerAim(const TFightHum& t) {
  return {t.X, t.Y - 120};
}
}  // namespace

TArrowTower::~TArrowTower() {
  Saved.PutBack();
  StopSlots(Caster, TowerFirstArrow, TowerFirstArrow + 2);
  // StopSlots takes the last slot and this loop one past it, so both cover 6, 7 and 8. The slots
  // are the caster's, so the shadows that Shoot turned off are put back.
  for (size_t slot = TowerFirstArrow; slot < TowerFirstArrow + 3; ++slot)
    if (TLight* l = SteeredLight(Caster, slot)) l->ShadowOn = true;
}

void TArrowTower::Shoot(const TFightHum& c, const TFightHum& t, size_t slot) {
  StartRow(Caster, slot, c.Side != 2 ? 10072 : 10073,
           FlyingRow(LaunchPoint(c), TowerAim(t), TowerArrowSpeed, 3, 3, 6, 50, 4, 0, 255, 120));
  if (TLight* l = SteeredLight(Caster, slot)) l->ShadowOn = false;
}

void TArrowTower::SetArrowFrame(const TFightHum& c, const TFightHum& t, size_t slot) {
  SetProgressFrame(SteeredLight(Caster, slot), LaunchPoint(c), TowerAim(t), 4, 2);
}

void TArrowTower::Run() {
  TFightHum* c = EffectFighter(Caster);
  TFightHum* t = EffectFighter(Target);
  if (!c || !t) {
    Step = 10;
    return;
  }
  for (size_t slot = TowerFirstArrow; slot < TowerFirstArrow + 3; ++slot)
    SetArrowFrame(*c, *t, slot);
  RunTowerArrows(Caster, Target, TowerFirstArrow, Step, Wait,
                 [&](size_t slot) { Shoot(*c, *t, slot); });
}
