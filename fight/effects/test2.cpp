/*
 * Plays one light near the caster and closes after a fixed wait. The caster is needed only in step
 * 1; without one the effect finishes there.
 */
#include "fight/effects/test2.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// The light tried: the raised spell's strip, played once over the figures.
constexpr int32_t Test2Light = 10079;
constexpr uint8_t Test2Frames = 22;
// The strip takes about 22 x 50 = 1100 ms, so the effect stays open long after it has played.
constexpr int32_t Test2Ms = 9000;
}  // namespace

TTest2::~TTest2() {
  StopSlots(Caster, 1, 9);
}

void TTest2::Run() {
  switch (Step) {
    case 1: {
      const TFightHum* c = EffectFighter(Caster);
      if (!c) {
        Finished = 1;
        return;
      }
      StartLayerRow(Caster, 1, 3, Test2Light,
                    LightRow({c->X - 60, c->Y - 60}, 1, Test2Frames, Test2Frames, 50, 2, 1, 30, 0));
      WaitThen(*this, Test2Ms, 2);
      break;
    }
    default:
      CloseWhen(*this, 2, Wait.Passed());
      break;
  }
}
