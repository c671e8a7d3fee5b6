/*
 * Sends three balls from beside the caster to the target and sets off three bursts when the first
 * arrives. The balls start at slot 2 and the bursts take slots 5 to 7, all within the range the
 * destructor stops. The destructor also turns the target's shadow on, if the target is still
 * there.
 */
#include "fight/effects/t3_4.h"

#include <array>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

T3_4::~T3_4() {
  Saved.PutBack();
  StopSlots(Caster, 1, 7);
  if (TFightHum* t = EffectFighter(Target)) t->ShowShadow = 1;
}

void T3_4::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  TPoint at, to;
  if (!FightersPresent(*this, c, t, at, to, TCasterCounts::Present)) return;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, SlowFireCast, 1, 500);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      const std::array<TOrbitingBall, 3> balls{{
          {{at.X - 60, at.Y - 10}, {to.X, to.Y + 60}, 0.6, 30},
          {{at.X - 40, at.Y - 30}, {to.X, to.Y + 20}, 0.63, 90},
          {{at.X - 30, at.Y - 10}, {to.X, to.Y + 10}, 0.65, 90},
      }};
      StartOrbitingBalls(Caster, 2, 10269, balls);
      Step = 3;
      break;
    }
    case 3: {
      // Only the first ball is watched; the strike does not wait for the other two.
      if (!SlotArrived(Caster, 2)) break;
      StrikeTarget(Caster, Target, 1);
      constexpr int32_t bursts[] = {10098, 10099, 10098};
      constexpr int32_t spread[] = {10, 15, 20};
      for (size_t i = 0; i < 3; ++i) {
        // Offsets are added only rightwards and downwards from the target's point, with the
        // vertical spread growing from 10 to 20.
        const TPoint p{to.X + Random(20), to.Y + Random(spread[i])};
        StartLayerRow(Caster, 5 + i, 3, bursts[i], LightRow(p, 1, 9, 9, 100, 2, 1, 30, 100));
      }
      WaitThen(*this, 800, 4);
      break;
    }
    default:
      CloseWhen(*this, 4, Wait.Passed());
      break;
  }
}
