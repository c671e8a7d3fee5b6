/*
 * Shows a shield above the target, drops it onto the cell, and shakes the field on landing. All
 * three pictures share the caster's slot 2, so each step waits for the previous row to end or
 * arrive before replacing it.
 */
#include "fight/effects/gold_shield.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr int32_t GoldShieldLight = 10501;
constexpr int32_t GoldShieldDrop = 100;
constexpr uint32_t GoldShieldLandingShakeMs = 300;
}  // namespace

TGoldShield::~TGoldShield() {
  // Stops the shaking even when the effect is destroyed before step 5 has done so.
  Shake(false);
}

void TGoldShield::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint cell = t->GetCellPoint();
  // The shield starts 100 above the cell: a cell at Y 300 gives a start at Y 200.
  const TPoint above{cell.X, cell.Y - GoldShieldDrop};
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartCastLight(Caster, EarthCast);
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 2, LayerOver, GoldShieldLight,
                    LightRow(above, 1, 18, 18, 100, 2, 0, 30, 0));
      Step = 3;
      break;
    case 3:
      if (!SlotOut(Caster, 2)) break;
      StartLayerRow(Caster, 2, LayerOver, GoldShieldLight,
                    FlyingRow(above, cell, 0.2, 9, 18, 18, 30, 3, 1, 30, 45));
      Step = 4;
      break;
    case 4:
      if (!SlotArrived(Caster, 2)) break;
      ShowHitOn(Caster, Target, 2, 1);
      // First and last frame are both 18, so the landed shield stays on its final picture instead
      // of playing the strip again.
      StartLayerRow(Caster, 2, LayerOver, GoldShieldLight,
                    LightRow(cell, 18, 18, 18, 100, 2, 1, 30, 45));
      Shake(true);
      WaitThen(*this, GoldShieldLandingShakeMs, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      Shake(false);
      Step = 6;
      break;
    default:
      Finished = 1;
      break;
  }
}
