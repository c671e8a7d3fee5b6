/*
 * Runs a volley in timed steps: the caster runs to its cast point, its cast lights play, then a
 * sword with three trails flies at each listed fighter, and half a second later the hits and
 * impact lights follow. Cast lights and swords lie in the caster's layer slots, while trails and
 * impacts are owned here and drawn by DrawOver. The target list is filled once at construction and
 * walked by index afterwards, so a fighter gone in between is skipped and the others keep their
 * lights.
 */
#include "fight/effects/three_sides_ice_swords.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {

// A sword's trails: picture, frames, speed and level.
struct TTrail {
  int32_t Light = 0;
  uint8_t Frames = 0;
  double Speed = 0;
  uint8_t Level = 0;
};
constexpr TTrail SwordTrails[] = {{10009, 2, 0.6, 20}, {10013, 3, 0.49, 10}, {10014, 3, 0.39, 20}};
// The heights of the trails of a sword shot at an upper-side fighter.
constexpr uint16_t UpperTrailHeights[] = {30, 50, 50};
}  // namespace

TThreeSidesIceSwords::TThreeSidesIceSwords(int32_t caster, int32_t target)
    : TPlainEffect(caster, target) {
  SelectCastTargets(TargetRowAround, target, Targets, TargetCount, Saved);
  // DrawOver draws the impacts without a null check, so a light is made for every place up front,
  // even those past TargetCount.
  for (auto* lights : {&Impacts, &Trails[0], &Trails[1], &Trails[2]})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TThreeSidesIceSwords::~TThreeSidesIceSwords() {
  // Slots 1 to 3 hold the cast lights and i + 4 the swords, which is 4 to 6 for three targets, so
  // this range takes them all.
  StopSlots(Caster, 1, 9);
}

void TThreeSidesIceSwords::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  const TPoint at = PointOf(*c);
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->RunTo(p.X, p.Y, false);
      c->SetAction(RunAction);
      Step = 2;
      break;
    }
    case 2: {
      // The point "at" is read anew on each call, so waiting for the run to end puts the cast
      // lights beside the caster's new place.
      if (!c->Idle) break;
      c->SetAction(CastAction);
      const TPoint beside{at.X + 10, at.Y};
      StartLayerRow(Caster, 1, 2, 10273, LightRow(beside, 1, 16, 16, 60, 2, 1, 30, 45));
      StartLayerRow(Caster, 2, 2, 10337, LightRow(beside, 9, 9, 9, 100, 2, 1, 255, 45));
      StartLayerRow(Caster, 3, 1, 10344, LightRow(beside, 1, 17, 17, 50, 2, 1, 20, 80));
      WaitThen(*this, 500, 3);
      break;
    }
    case 3:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        // Each sword comes from behind the caster as seen from its fighter's side.
        const bool upper = t->Side == 2;
        const TPoint p = t->GetOffsetPoint(2, 70);
        const TPoint from = upper ? TPoint{at.X - 50, at.Y - 30} : TPoint{at.X + 30, at.Y + 10};
        StartLayerRow(
            Caster, i + 4, 3, upper ? 10307 : 10306,
            FlyingRow(from, p, upper ? 0.64 : 0.67, 1, 10, 10, 30, 3, 1, 255, upper ? 10 : 20));
        for (size_t k = 0; k < 3; ++k) {
          // Trails start at the sword's own point but fly slower, 0.6, 0.49 and 0.39 against its
          // 0.64 or 0.67, so they string out behind it.
          const TTrail& tr = SwordTrails[k];
          StartOwnRow(*Trails[k][i], tr.Light,
                      FlyingRow(from, p, tr.Speed, 1, tr.Frames, tr.Frames, 100, 3, 1, tr.Level,
                                upper ? UpperTrailHeights[k] : 20));
        }
      }
      WaitThen(*this, 500, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        if (const TFightHum* t = EffectFighter(Targets[i]))
          StartOwnRow(*Impacts[i], 10287, LightRow(PointOf(*t), 1, 8, 8, 35, 2, 1, 30, 30));
      }
      WaitThen(*this, 800, 5);
      break;
    default:
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}

void TThreeSidesIceSwords::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) Impacts[i]->Draw(true);
  for (const auto& trail : Trails) MoveAndDrawLights(trail);
}
