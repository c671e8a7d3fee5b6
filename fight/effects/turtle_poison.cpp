/*
 * Waits for frame 3 of the caster's action, then scatters eight small lights about each target and
 * closes after 800 ms. The lights belong to the effect, not to the caster's slots, so DrawOver has
 * to move and draw them.
 */
#include "fight/effects/turtle_poison.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t PoisonPattern = 5;
constexpr uint8_t PoisonFrame = 3;
constexpr int BubblesPerTarget = 8;
}  // namespace

TTurtlePoison::TTurtlePoison(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(PoisonPattern, target, Targets, TargetCount, Saved);
}

TTurtlePoison::~TTurtlePoison() {
  StopSlots(Caster, 1, 9);
}

void TTurtlePoison::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) StartAction(*c, DownedAction);
      Step = 2;
      break;
    case 2:
      if (c && !AtPhase(*c, PoisonFrame)) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        // Each bubble draws its own place and interval, from 50 upwards, so the eight on one
        // fighter do not play in step.
        for (int b = 0; b < BubblesPerTarget; ++b) {
          const TPoint at{t->X - 25 + Random(50), t->Y - Random(100)};
          const uint32_t interval = uint32_t(50 + Random(100));
          // The vector may move its pointers as it grows, but each light keeps its address.
          Bubbles.push_back(std::make_unique<TLight>());
          StartOwnRow(*Bubbles.back(), 10049, LightRow(at, 1, 3, 3, interval, 1, 1, 15, 50));
        }
      }
      WaitThen(*this, 800, 3);
      break;
    default:
      CloseWhen(*this, 3, Wait.Passed());
      break;
  }
}

void TTurtlePoison::DrawOver() {
  MoveAndDrawLights(Bubbles);
}
