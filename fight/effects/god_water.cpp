/*
 * Poses the caster, waits, and then starts two rows of light on each chosen fighter still present.
 * The constructor leaves the effect without fighters, so Create must run before Run; Draw then
 * paints both waves for the chosen targets.
 */
#include "fight/effects/god_water.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

TGodWater::TGodWater() : TPlainEffect(0, 0) {}

TGodWater::~TGodWater() {
  StopSlots(Caster, 1, 2);
}

void TGodWater::Create(int32_t caster, int32_t target, uint8_t areaKind) {
  Caster = caster;
  Target = target;
  Saved.Add(caster, 1);
  // The corrected pattern is the one used for the selection below, so 0 selects exactly as 1 does.
  AreaKind = areaKind == 0 ? 1 : areaKind;
  SelectCastTargets(AreaKind, target, Targets, TargetCount, Saved);
  // Every slot gets its lights here, which lets Run dereference them without a null test.
  for (auto* lights : {&FirstWave, &SecondWave})
    for (auto& l : *lights) l = std::make_unique<TLight>();
  Finished = 0;
  Step = 1;
}

void TGodWater::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartCastLight(Caster, RefillCast, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i])) {
          StartOwnRow(*FirstWave[i], 10420, LightRow(PointOf(*t), 1, 9, 9, 80, 2, 1, 20, 50));
          StartOwnRow(*SecondWave[i], 10404, LightRow(PointOf(*t), 1, 7, 7, 80, 2, 1, 20, 30));
        }
      Step = 3;
      break;
    default:
      // The count is tested first, so with no targets the effect closes without waiting on a
      // light. Otherwise the first fighter's second wave times the end.
      CloseWhen(*this, 3, TargetCount == 0 || OwnOut(SecondWave[0].get()));
      break;
  }
}

void TGodWater::Draw() {
  for (size_t i = 0; i < TargetCount; ++i)
    for (auto* lights : {&FirstWave, &SecondWave})
      if (const auto& l = (*lights)[i]) l->Draw(true);
}
