#include "fight/effects/invisible.h"

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TInvisible::TInvisible(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}

TInvisible::~TInvisible() {
  StopSlots(Caster, 1, 5);
  if (TFightHum* t = EffectFighter(Target)) t->DrawOption = NormalDrawMode;
}

void TInvisible::Run() {
  RunAura(
      *this, WindCast, LayerUnder, 800,
      [this](TFightHum& t) {
        t.DrawOption = SeeThroughDrawMode;
        StartSeeThroughRing(EffectRunner(Caster), PointOf(t));
        Wait.Start(2200);
      },
      [this] { return Wait.Passed(); });
}
