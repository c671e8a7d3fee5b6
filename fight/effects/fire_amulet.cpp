/*
 * Chains two stages by lights going out: the cast light in slot 1 must be out before four flames
 * start together on the target in slots 2 to 5. Run applies no hit.
 */
#include "fight/effects/fire_amulet.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr TCastLight AmuletCast{10078, 0, 1, 20, 20, 50, 2, 1, 30, 80};
}  // namespace

TFireAmulet::TFireAmulet(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}

TFireAmulet::~TFireAmulet() {
  // The range covers every slot Run starts, so a flame added in another slot needs it widened.
  StopSlots(Caster, 1, 5);
}

void TFireAmulet::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StepToCast(*c, false);
      StartCastLight(Caster, AmuletCast, LayerAmong);
      Step = 2;
      break;
    case 2: {
      if (!SlotOut(Caster, 1)) break;
      const TPoint at = PointOf(*t);
      StartLayerRow(Caster, 2, LayerAmong, 10132, LightRow(at, 1, 15, 15, 100, 2, 1, 30, 50));
      StartLayerRow(Caster, 3, LayerAmong, 10129, LightRow(at, 1, 17, 17, 100, 2, 1, 30, 50));
      StartLayerRow(Caster, 4, LayerAmong, 10037, LightRow(at, 1, 24, 24, 100, 2, 1, 30, 30));
      StartLayerRow(Caster, 5, LayerAmong, 10299, LightRow(at, 1, 11, 11, 100, 2, 1, 30, 30));
      Step = 3;
      break;
    }
    default:
      // Slot 5 alone decides the end; flames still burning in slots 2 to 4 are stopped by the
      // destructor.
      CloseWhen(*this, 3, SlotOut(Caster, 5));
      break;
  }
}
