/*
 * Casts once, then puts a light on each selected fighter that is present and spins those with hit
 * points left, ending after a second. The constructor picks the targets, Run steps through cast,
 * lights and wait, and DrawOver draws the lights.
 */
#include "fight/effects/chaos4.h"

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t ChaosAroundPattern = 5;
constexpr int32_t ChaosCastMs = 800;
constexpr int32_t ChaosSpinMs = 1000;
constexpr double ChaosSpinSpeed = 1.0;
}  // namespace

TChaos4::TChaos4(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(ChaosAroundPattern, target, Targets, TargetCount, Saved);
}

TChaos4::~TChaos4() {
  for (auto& l : TargetLights) l.reset();
  StopSlots(Caster, 1, 1);
}

void TChaos4::Run() {
  switch (Step) {
    case 1:
      StartRaisedSpell(Caster);
      WaitThen(*this, ChaosCastMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        // These lights belong to the effect and not to the caster's slots, so DrawOver has to draw
        // them and the destructor frees them. The index matches Targets, and a missing fighter
        // leaves its entry null.
        TargetLights[i] = std::make_unique<TLight>();
        TargetLights[i]->Start(10020, 80, 1, 10, 10, 1, t->X, t->Y, 50, true, 40, 0, 0, FightSpeed,
                               1);
        // A fallen fighter lies still under its light.
        if (t->Hp == 0) continue;
        t->SetAction(ActStand);
        t->SetSpeed(ChaosSpinSpeed);
        t->SetFightState(SpinningState);
      }
      WaitThen(*this, ChaosSpinMs, 3);
      break;
    case 3:
      // With no targets there is nothing to watch, so the wait is skipped.
      if (TargetCount != 0 && !Wait.Passed()) break;
      Step = 4;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TChaos4::DrawOver() {
  DrawOwnedLights(TargetLights);
}
