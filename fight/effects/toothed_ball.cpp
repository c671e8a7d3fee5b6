/*
 * Plays two balls that glide to P1 and P2 in the caster's slots 1 and 6, spin there, and are then
 * thrown from slots 7 and 8. A landing starts the dust, and the dust in turn starts the shards,
 * flashes, hits and shake. Pictures and points depend on the target's side, and P1 and P2 carry
 * the spin points from step 1 into later calls. Dust, Shards and Flashes are owned per list index,
 * and DrawOver moves and draws them.
 */
#include "fight/effects/toothed_ball.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

TToothedBall::TToothedBall(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(SideBlockAround, target, Targets, TargetCount, Saved);
  // Run passes these lights by reference, so they must exist before a step first uses them.
  for (auto* lights : {&Dust, &Shards, &Flashes})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TToothedBall::~TToothedBall() {
  StopSlots(Caster, 1, 9);
  // The shake runs from step 5 to step 6; this ends it if the effect is destroyed in between.
  Shake(false);
}

void TToothedBall::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = t->Side == 2;
  const int32_t spin = upper ? 10447 : 10448;
  const int32_t thrown = upper ? 10445 : 10446;
  // Each listed fighter still on the field, with its index in the list.
  const auto each = [this](auto&& f) {
    for (size_t i = 0; i < TargetCount; ++i)
      if (const TFightHum* l = EffectFighter(Targets[i])) f(i, PointOf(*l));
  };
  switch (Step) {
    case 1: {
      StepToCast(*c, true);
      const TPoint at = PointOf(*c);
      TPoint from1, from6;
      if (upper) {
        P1 = {at.X + 37, at.Y - 48};
        P2 = {at.X - 55, at.Y - 5};
        from1 = {at.X + 90, at.Y - 20};
        from6 = {at.X - 5, at.Y + 25};
      } else {
        P1 = {at.X + 60, at.Y - 40};
        P2 = {at.X - 30, at.Y};
        from1 = {at.X + 15, at.Y - 70};
        from6 = {at.X - 70, at.Y - 30};
      }
      // Both balls creep in at speed 0.1: for an upper target the first goes from (+90, -20) to
      // (+37, -48), counted from the caster.
      StartRow(Caster, 1, spin, FlyingRow(from1, P1, 0.1, 1, 1, 14, 100, 3, 1, 255, 60));
      StartRow(Caster, 6, spin, FlyingRow(from6, P2, 0.1, 1, 1, 14, 100, 3, 1, 255, 60));
      Step = 2;
      break;
    }
    case 2:
      // Both glides are 50 to 60 long, so the ball in slot 6 stands for the pair.
      if (!SlotArrived(Caster, 6)) break;
      ShowHitOn(Caster, Target, 2, 1);
      StartRow(Caster, 1, spin, LightRow(P1, 1, 14, 14, 80, 1, 0, 255, 60));
      StartRow(Caster, 6, spin, LightRow(P2, 1, 14, 14, 80, 1, 0, 255, 60));
      Step = 3;
      break;
    case 3: {
      // Either ball reaching frame 10 of its 14 is enough to throw both.
      if (!SlotReached(Caster, 1, 10) && !SlotReached(Caster, 6, 10)) break;
      const TPoint at = PointOf(*c);
      TPoint q1 = t->GetFreeOffsetPoint(upper ? 3 : 4, 60);
      TPoint q2 = t->GetFreeOffsetPoint(upper ? 4 : 3, 60);
      if (upper) {
        // For an upper target in row 1 both landing points shift by the same amount, so the balls
        // keep their spacing: (300, 200) becomes (250, 150).
        if (t->Row == 1) q1 = {q1.X - 50, q1.Y - 50}, q2 = {q2.X - 50, q2.Y - 50};
        StartRow(Caster, 7, thrown,
                 FlyingRow({P1.X - 80, P1.Y - 100}, q1, 0.2, 1, 7, 7, 100, 4, 0, 255, 60));
        StartRow(Caster, 8, thrown,
                 FlyingRow({P2.X - 80, P2.Y - 100}, q2, 0.2, 1, 7, 7, 100, 4, 0, 255, 60));
      } else {
        if (t->Row == 2) q1 = {q1.X + 60, q1.Y + 60}, q2 = {q2.X + 60, q2.Y + 60};
        StartRow(
            Caster, 7, thrown,
            FlyingRow({at.X + 105, at.Y - 15}, {q1.X - 60, q1.Y}, 0.2, 1, 7, 7, 100, 4, 0, 255, 0));
        StartRow(
            Caster, 8, thrown,
            FlyingRow({at.X + 40, at.Y + 40}, {q2.X - 60, q2.Y}, 0.2, 1, 7, 7, 100, 4, 0, 255, 0));
      }
      Step = 4;
      break;
    }
    case 4:
      // The first ball to land sets off the dust on all listed fighters; the other is not waited
      // for.
      if (!SlotArrived(Caster, 7) && !SlotArrived(Caster, 8)) break;
      each([&](size_t i, TPoint p) {
        StartOwnRow(*Dust[i], 10016, LightRow(p, 1, 15, 15, 30, 2, 0, 20, 55));
        ShowHitOn(Caster, Targets[i], 1, 1);
      });
      Step = 5;
      break;
    case 5:
      // The first fighter's dust times the burst. An empty list starts no dust, so the count test
      // lets the step pass at once.
      if (TargetCount > 0 && !OwnReached(Dust[0].get(), 3)) break;
      each([&](size_t i, TPoint p) {
        const uint32_t ms = uint32_t(50 + Random(150));
        StartOwnRow(*Shards[i], 10435,
                    LightRow(p, 1, 5, 5, ms, 2, 1, 40, uint16_t(50 + Random(50))));
        StartOwnRow(*Flashes[i], 10010, LightRow(p, 1, 4, 4, 50, 1, 0, 255, 50));
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      });
      Shake(true);
      WaitThen(*this, 200, 6);
      break;
    case 6:
      if (!Wait.Passed()) break;
      // The field shakes for 200 ms, and the lights then get 800 ms more before the close.
      Shake(false);
      WaitThen(*this, 800, 7);
      break;
    default:
      CloseWhen(*this, 7, Wait.Passed());
      break;
  }
}

void TToothedBall::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i)
    for (auto* lights : {&Dust, &Shards, &Flashes}) MoveAndDrawLight((*lights)[i].get());
}
