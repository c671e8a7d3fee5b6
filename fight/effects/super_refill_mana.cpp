/*
 * Plays two waves of light, one after the other, on a list of fighters chosen once in the
 * constructor. Run goes from the cast pose through both waves to the close, and light i of either
 * wave belongs to Targets[i], which DrawOver relies on too.
 */
#include "fight/effects/super_refill_mana.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

TSuperRefillMana::TSuperRefillMana(int32_t caster, int32_t target, uint8_t areaKind)
    : TPlainEffect(caster, target), AreaKind(areaKind == 0 ? 1 : areaKind) {
  // Takes the member, where 0 has already become 1, not the raw parameter.
  SelectCastTargets(AreaKind, target, Targets, TargetCount, Saved);
  for (auto* lights : {&FirstWave, &SecondWave})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TSuperRefillMana::~TSuperRefillMana() {
  StopSlots(Caster, 1, 2);
}

void TSuperRefillMana::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  // A wave on every listed fighter still on the field.
  const auto wave = [this](auto& lights, int32_t light, uint8_t frames, uint16_t yOffset) {
    // Each target is looked up afresh; one that is gone is skipped without shifting the others'
    // lights.
    for (size_t i = 0; i < TargetCount; ++i)
      if (const TFightHum* t = EffectFighter(Targets[i]))
        StartOwnRow(*lights[i], light,
                    LightRow(PointOf(*t), 1, frames, frames, 100, 2, 1, 20, yOffset));
  };
  // The first light speaks for its wave, as all start together with equal timing. An empty list
  // counts as out, so the steps still advance.
  const auto waveOut = [this](const auto& lights) {
    return TargetCount == 0 || OwnOut(lights[0].get());
  };
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartCastLight(Caster, RefillCast, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      // SecondWave plays before FirstWave, whatever the names suggest.
      wave(SecondWave, 10404, 7, 30);
      Step = 3;
      break;
    case 3:
      if (!waveOut(SecondWave)) break;
      ShowHitOn(Caster, Target, 2, 1);
      wave(FirstWave, 10145, 16, 50);
      Step = 4;
      break;
    default:
      CloseWhen(*this, 4, waveOut(FirstWave));
      break;
  }
}

void TSuperRefillMana::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    FirstWave[i]->Draw(true);
    SecondWave[i]->Draw(true);
  }
}
