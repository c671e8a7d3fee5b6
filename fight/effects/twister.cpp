/*
 * Sends four streaks in from the corners around the target, replaces them with two orbiting lights
 * and strikes, while the selected fighters rise and then drop. Lift holds those fighters and does
 * their rising, landing and drawing; Run moves it on and DrawOver draws it along with the shadows.
 * The streaks use the caster's slots 2 to 5 and the orbiting lights 6 and 7, which is why the
 * destructor stops slots 1 to 7.
 */
#include "fight/effects/twister.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr int32_t TwisterWaitMs = 500;
constexpr size_t TwisterOrbitSlots[] = {6, 7};
}  // namespace

TTWISTER::TTWISTER(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  Lift.Select(target, Saved);
}

TTWISTER::~TTWISTER() {
  Saved.PutBack();
  Lift.PutBack();
  // The fighters' own shadows are switched off at the lift, so they must come back however early
  // the effect ends.
  for (size_t i = 0; i < Lift.TargetCount; ++i)
    if (TFightHum* t = EffectFighter(Lift.Targets[i])) t->ShowShadow = 1;
  StopSlots(Caster, 1, 7);
  Shake(false);
}

void TTWISTER::Run() {
  TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  switch (Step) {
    case 1:
      if (c) StepToCast(*c, true);
      StartCastLight(Caster, WindCast);
      WaitThen(*this, TwisterWaitMs, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      const TPoint at = t ? PointOf(*t) : TPoint{};
      // For a target at 400, 300 the first streak starts at 550, 450 and flies to the target.
      const TPoint from[] = {{at.X + 150, at.Y + 150},
                             {at.X + 150, at.Y - 150},
                             {at.X - 150, at.Y - 150},
                             {at.X - 150, at.Y + 150}};
      for (size_t i = 0; i < std::size(from); ++i)
        StartLayerRow(Caster, 2 + i, 3, 10017,
                      FlyingRow(from[i], at, 0.33, 1, 6, 6, 50, 3, 1, 30, 0));
      Step = 3;
      break;
    }
    case 3: {
      // Each streak covers the same distance, about 212, at the same speed, so the one in slot 2
      // speaks for all four.
      if (!SlotArrived(Caster, 2)) break;
      TPoint q = t ? PointOf(*t) : TPoint{};
      if (t && t->Side == 2) q = {q.X + 30, q.Y + 60};
      for (size_t k = 0; k < std::size(TwisterOrbitSlots); ++k) {
        const size_t slot = TwisterOrbitSlots[k];
        StartLayerRow(Caster, slot, 3, 10283, LightRow(q, 5, 10, 10, 100, 1, 1, 30, 0));
        if (TLight* l = SteeredLight(Caster, slot))
          l->SetOrbit(k == 0 ? 0 : 180, k == 0 ? 30 : -30, 50, 80);
      }
      ShowHitOn(Caster, Target, 2, 1);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      for (size_t i = 0; i < Lift.TargetCount; ++i) {
        Lift.Rise(i);
        TFightHum* f = EffectFighter(Lift.Targets[i]);
        if (!f) continue;
        f->ShowShadow = 0;
        // This light stands in for the hidden shadow, placed where the fighter is at the start of
        // the lift.
        Shadows[i] = std::make_unique<TLight>();
        StartOwnNamedRow(*Shadows[i], "Shadow2", GroundShadowRow(PointOf(*f)));
      }
      Step = 4;
      break;
    }
    case 4:
      if (!Lift.LiftStep()) break;
      Lift.Land(Caster);
      Shake(true);
      Step = 5;
      break;
    case 5:
      if (!Lift.LandingShown(3)) break;
      Shake(false);
      Step = 6;
      break;
    default:
      // The shaking stops at landing stage 3, but the effect stays until stage 14.
      if (Lift.LandingShown(14)) Finished = 1;
      break;
  }
}

void TTWISTER::DrawOver() {
  for (size_t i = 0; i < Lift.TargetCount; ++i) {
    MoveAndDrawLight(Shadows[i].get());
    Lift.DrawTarget(i);
  }
}
