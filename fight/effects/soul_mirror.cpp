#include "fight/effects/soul_mirror.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TSoulMirror::TSoulMirror(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}

TSoulMirror::~TSoulMirror() {
  StopSlots(Caster, 1, 2);
}

void TSoulMirror::Run() {
  RunAura(
      *this, EarthCast, FixedLayer, 800,
      [this](const TFightHum& t) {
        // The mirror stands before the fighter: under the fighters in front of side 1, over them
        // in front of the other side.
        const TPoint g = t.GetCellPoint();
        if (t.Side != 1)
          StartLayerRow(Caster, 2, LayerOver, 10284,
                        LightRow({g.X + 30, g.Y + 30}, 1, 16, 16, 40, 2, 1, 255, 0));
        else
          StartLayerRow(Caster, 2, LayerUnder, 10284,
                        LightRow({g.X - 30, g.Y + 5}, 1, 16, 16, 40, 2, 1, 255, 0));
      },
      [this] { return SlotOut(Caster, 2); });
}
