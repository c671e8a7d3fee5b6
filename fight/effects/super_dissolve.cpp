/*
 * Extends the god water effect with two more lights per fighter and a hit call repeated during the
 * fall. Create runs the base's version before making its own lights; Run replaces the base's steps
 * entirely, while Draw adds to the base's drawing. Run is entered again and again and moves on
 * through Step: cast pose, lights on the targets, timed beats, close. Own light i belongs to
 * Targets[i], so both sets of lights share one index.
 */
#include "fight/effects/super_dissolve.h"

#include <algorithm>

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint32_t DissolveFallMs = 900;
constexpr uint32_t DissolveBeats = 5;
// 900 / 5 = 180 ms, so beats fall due at 180, 360, 540, 720 and 900.
constexpr uint32_t DissolveBeatMs = DissolveFallMs / DissolveBeats;
}  // namespace

TSuperDissolve::TSuperDissolve() = default;

TSuperDissolve::~TSuperDissolve() {
  for (auto* lights : {&OwnFirst, &OwnSecond})
    for (auto& l : *lights) l.reset();
}

void TSuperDissolve::Create(int32_t caster, int32_t target, uint8_t areaKind) {
  TGodWater::Create(caster, target, areaKind);
  for (auto* lights : {&OwnFirst, &OwnSecond})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

void TSuperDissolve::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartCastLight(Caster, RefillCast, LayerUnder);
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        const TPoint at = PointOf(*t);
        StartOwnRow(*FirstWave[i], 10094, LightRow(at, 1, 19, 19, 50, 2, 1, 20, 50));
        StartOwnRow(*SecondWave[i], 10401, LightRow(at, 1, 7, 7, 100, 2, 1, 20, 100));
        // The own arrays hold six lights, so later targets must stop here or the index would run
        // past them.
        if (i >= OwnLightsMax) continue;
        StartOwnRow(*OwnFirst[i], 10022, LightRow(at, 1, 11, 11, 50, 2, 1, 20, 20));
        StartOwnRow(*OwnSecond[i], 10404, LightRow(at, 1, 7, 7, 100, 2, 1, 20, 30));
      }
      Wait.Start(DissolveFallMs);
      // The call above already sounded at the start; the first timed beat comes one interval
      // later.
      HitTimer = DissolveBeatMs;
      Step = 3;
      break;
    case 3:
      // One beat a frame once it is due; the fall is over once its time has passed and all five
      // have sounded.
      if (HitTimer <= DissolveFallMs && MillisecondsSince(Wait.Stamp) >= int64_t(HitTimer)) {
        ShowHitOn(Caster, Target, 2, 1);
        HitTimer += DissolveBeatMs;
      }
      // A slow frame can use up the wait with beats still owed: at 950 ms with HitTimer at 720,
      // the beats for 720 and 900 still get a frame each before the step ends.
      if (Wait.Passed() && HitTimer > DissolveFallMs) Step = 4;
      break;
    default:
      CloseWhen(*this, 4, TargetCount == 0 || OwnOut(SecondWave[0].get()));
      break;
  }
}

void TSuperDissolve::Draw() {
  TGodWater::Draw();
  const size_t own = std::min<size_t>(TargetCount, OwnLightsMax);
  for (size_t i = 0; i < own; ++i)
    for (auto* lights : {&OwnFirst, &OwnSecond})
      if (const auto& l = (*lights)[i]; l && l->Active != 0) l->Draw(true);
}
