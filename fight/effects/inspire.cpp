#include "fight/effects/inspire.h"

#include "fight/effects/effect_steps.h"
#include "media/light.h"

void TInspire::Run() {
  if (EndWithoutTarget()) return;
  switch (Step) {
    case 1:
      StartCast();
      break;
    case 2: {
      if (!Wait.Passed()) break;
      const TPoint p = SideSign();
      StartLayerRow(Caster, 2, 3, 10122, LightRow(p, 1, 1, 1, 150, 1, 1, 255, 50));
      StartLayerRow(Caster, 3, 3, 10123,
                    FlyingRow({p.X, p.Y + 150}, p, 0.16, 1, 10, 10, 100, 3, 1, 25, 0));
      StartHeartLights();
      Step = 3;
      break;
    }
    case 3: {
      const TLight* rising = SlotLight(Caster, 3);
      if (!rising || rising->Active == 0 || rising->Arrived) Step = 4;
      break;
    }
    default:
      Finished = 1;
      break;
  }
}
