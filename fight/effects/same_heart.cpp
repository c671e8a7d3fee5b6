/*
 * Casts, then lays two sign lights and the heart lights, and 600 ms later a last sign light, with
 * Wait spacing the steps.
 */
#include "fight/effects/same_heart.h"

#include "fight/effects/effect_steps.h"

void TSameHeart::Run() {
  if (EndWithoutTarget()) return;
  switch (Step) {
    case 1:
      StartCast();
      break;
    case 2: {
      if (!Wait.Passed()) break;
      const TPoint p = SideSign();
      StartLayerRow(Caster, 2, 3, 10146, LightRow(p, 1, 6, 6, 100, 1, 0, 255, 60));
      StartLayerRow(Caster, 4, 3, 10006, LightRow(p, 1, 24, 24, 50, 1, 0, 25, 60));
      StartHeartLights();
      WaitThen(*this, 600, 3);
      break;
    }
    case 3:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 3, 3, 10147, LightRow(SideSign(), 1, 1, 1, 200, 2, 0, 25, 60));
      Step = 4;
      break;
    default:
      // Step 4 closes the effect once the last sign light on slot 3 has run out.
      CloseWhen(*this, 4, SlotOut(Caster, 3));
      break;
  }
}
