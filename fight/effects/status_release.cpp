/*
 * Plays a cast and a wait, then starts one light for each listed target that is present. The
 * constructor fills the list once, and a target's place in it decides its light's slot.
 */
#include "fight/effects/status_release.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TStatusRelease::TStatusRelease(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(RowOfThree, target, Targets, TargetCount, Saved);
}

TStatusRelease::~TStatusRelease() {
  StopSlots(Caster, 1, 9);
}

void TStatusRelease::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1:
      AuraThenWait(*this, c, WaterCast, LayerUnder, 1000);
      break;
    case 2:
      if (!Wait.Passed()) break;
      // Slot 1 belongs to the cast, so three targets take slots 2, 3 and 4, and the closing step
      // watches slot 3 + 1 = 4.
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i]))
          StartLayerRow(Caster, i + 2, LayerOver, 10094,
                        LightRow(PointOf(*t), 1, 19, 19, 80, 2, 1, 30, 60));
      Step = 3;
      break;
    default:
      // The light of the last one listed, or the cast's own with nobody listed.
      CloseWhen(*this, 3, SlotOut(Caster, size_t(TargetCount) + 1));
      break;
  }
}
