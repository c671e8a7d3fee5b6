/*
 * Shakes the field under the target and sends up bursts and rocks in three waves. Each step from 1
 * to 6 does its part, starts the timer and moves on by one, and Run returns early until that time
 * has passed. Rocks fly in the caster's slots, while the bursts are lights owned by the effect and
 * drawn by DrawOver.
 */
#include "fight/effects/earth_shock.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr int32_t EarthShockWaitMs = 500;
constexpr double RockSpeed = 0.11;
}  // namespace

TEarthShock::TEarthShock(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}

TEarthShock::~TEarthShock() {
  StopSlots(Caster, 1, 9);
  // The shaking begun in step 2 goes on until the effect is destroyed.
  Shake(false);
}

// Makes the light on first use and restarts it afterwards: step 5 plays bursts 1 and 2 a second
// time at new places.
void TEarthShock::Burst(size_t i, TPoint at) {
  if (!Bursts[i]) Bursts[i] = std::make_unique<TLight>();
  StartOwnRow(*Bursts[i], 10250, LightRow(at, 1, 6, 6, 150, 1, 0, 20, 30));
}

// Starts a pair of rocks, the first drifting right of the target and the second left; the end
// heights come from the caller, and a smaller Y is higher up.
void TEarthShock::Rocks(size_t a, size_t b, TPoint target, int32_t endA, int32_t endB) {
  const TPoint fromA{target.X + Random(30), target.Y + Random(20)};
  const TPoint toA{target.X + Random(50), endA};
  StartLayerRow(Caster, a, 3, 10011, FlyingRow(fromA, toA, RockSpeed, 1, 1, 1, 150, 4, 1, 255, 0));
  const TPoint fromB{target.X - Random(30), target.Y + Random(20)};
  const TPoint toB{target.X - Random(50), endB};
  StartLayerRow(Caster, b, 3, 10063, FlyingRow(fromB, toB, RockSpeed, 1, 2, 2, 150, 4, 1, 255, 0));
}

void TEarthShock::Run() {
  TFightHum* c = EffectFighter(Caster);
  TFightHum* t = EffectFighter(Target);
  // With its target gone the attack has nothing to play on.
  if (!t) {
    Finished = 1;
    return;
  }
  const TPoint to = t ? PointOf(*t) : TPoint{};
  if (Step >= 2 && Step <= 6 && !Wait.Passed()) return;
  switch (Step) {
    case 1:
      if (c) CastWithGlow(*c, EarthCast, FixedLayer);
      break;
    case 2:
      Shake(true);
      ShowHitOn(Caster, Target, 2, 1);
      if (t) t->SetAction(TakeHitPose);
      StartLayerRow(Caster, 2, 1, 10259, LightRow(to, 1, 10, 10, 50, 1, 0, 255, 60));
      Burst(0, to);
      Burst(1, {to.X, to.Y - 30});
      break;
    case 3:
      for (int32_t i = 2; i <= 3; ++i) {
        Burst(size_t(i), {to.X - 10, to.Y - 30 * i});
        // Burst 2 goes with slots 3 and 5, burst 3 with slots 4 and 6.
        Rocks(size_t(i + 1), size_t(i + 3), to, to.Y - Random(200), to.Y + Random(80));
      }
      ShowHitOn(Caster, Target, 2, 2);
      break;
    case 4:
      for (int32_t i = 4; i <= 5; ++i) {
        Burst(size_t(i), {to.X + 10, to.Y - 30 * i});
        // Drawn ahead of the call because C++ leaves the order of evaluating arguments open; this
        // way endA always takes the earlier draw.
        const int32_t endA = to.Y - Random(200);
        Rocks(size_t(i + 2), size_t(i + 4), to, endA, to.Y - Random(200));
      }
      ShowHitOn(Caster, Target, 2, 2);
      break;
    case 5:
      for (int32_t i = 1; i <= 2; ++i) {
        Burst(size_t(i), {to.X - 10, to.Y - 30 * i});
        const int32_t endA = to.Y + Random(80);
        Rocks(size_t(i + 2), size_t(i + 4), to, endA, to.Y + Random(80));
      }
      ShowHitOn(Caster, Target, 2, 2);
      // Takes over slot 9 from a rock of step 4; the rocks of this step use slots 3 to 6.
      StartLayerRow(Caster, 9, 2, 10304, LightRow(to, 1, 12, 12, 150, 1, 0, 20, 50));
      break;
    case 6:
      break;
    default:
      Finished = 1;
      return;
  }
  // The last wave gets 1000 ms to play out before step 6, which adds no wait of its own; the call
  // after that finishes the effect.
  Wait.Start(Step == 5 ? 1000 : Step == 6 ? 0 : EarthShockWaitMs);
  ++Step;
}

void TEarthShock::DrawOver() {
  DrawOwnedLights(Bursts);
}
