/*
 * Plays two waves of lights over a group of targets, paced by Step and Wait. The constructor picks
 * the targets; Run starts the first wave, 600 ms later shows the hit with the second wave, and
 * after 900 ms more lets the effect close. DrawOver draws the first wave and DrawUnder the second.
 */
#include "fight/effects/wild_fight_soul.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

TWildFightSoul::TWildFightSoul(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(WholeSideOf, target, Targets, TargetCount, Saved);
}

TWildFightSoul::~TWildFightSoul() {
  StopSlots(Caster, 1, 9);
}

void TWildFightSoul::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1:
      StepToCast(*c, false);
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i])) {
          FirstWave[i] = std::make_unique<TLight>();
          StartOwnRow(*FirstWave[i], 10281, LightRow(PointOf(*t), 1, 6, 6, 150, 1, 1, 30, 30));
        }
      WaitThen(*this, 600, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i])) {
          SecondWave[i] = std::make_unique<TLight>();
          StartOwnRow(*SecondWave[i], 10290, LightRow(PointOf(*t), 1, 11, 11, 100, 2, 1, 30, 60));
        }
      WaitThen(*this, 900, 3);
      break;
    default:
      CloseWhen(*this, 3, Wait.Passed());
      break;
  }
}

void TWildFightSoul::DrawOver() {
  DrawOwnedLights(FirstWave);
}

void TWildFightSoul::DrawUnder() {
  DrawOwnedLights(SecondWave);
}
