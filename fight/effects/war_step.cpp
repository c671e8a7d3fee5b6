/*
 * Plays a leap, a rush and a stamp as numbered steps, with Run called repeatedly and each step
 * waiting for a fighter to come to rest or into reach. The constructor picks the fighters to be
 * struck; Run scatters them in step 4 and applies their hits in step 5. Light slots 1 to 9 of the
 * caster are shared by all steps, so a later step replaces the lights of an earlier one. The
 * destructor undoes the shaking, the lights and the hidden shadow at whatever step the effect
 * goes.
 */
#include "fight/effects/war_step.h"

#include <cstdlib>

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t WarStepRowPattern = 3;

// A trail light of the rush: its slot and layer, picture (0 the lead, 1 a follower), level, loop
// and where it flies from and to, from G and to T.
struct TRushLight {
  size_t Slot;
  uint8_t Layer;
  int32_t Light;
  uint8_t Level;
  uint8_t Loop;
  // From is added to the caster's cell point and To to the point behind the target. With the cell
  // at (400, 300) and that point at (200, 150), the lower side's lead light flies from (430, 300)
  // to (200, 150).
  TPoint From, To;
};
// Run replaces these two codes with the light ids for the target's side; a Light of another value
// is used as the id itself.
constexpr int32_t LeadTrail = 0;
constexpr int32_t FollowerTrail = 1;
constexpr TRushLight RushAtLowerSide[] = {{3, 3, FollowerTrail, 30, 1, {80, -30}, {80, 0}},
                                          {1, 3, LeadTrail, 255, 1, {30, 0}, {0, 0}},
                                          {2, 3, FollowerTrail, 30, 1, {-30, 30}, {-30, 60}},
                                          {5, 1, 10294, 30, 0, {-90, 10}, {-90, 10}},
                                          {4, 1, 10294, 30, 0, {-45, -10}, {-45, -10}}};
constexpr TRushLight RushAtUpperSide[] = {{2, 1, FollowerTrail, 30, 1, {30, -60}, {40, -30}},
                                          {3, 1, LeadTrail, 255, 1, {-30, -30}, {0, 0}},
                                          {1, 1, FollowerTrail, 30, 1, {-80, 0}, {-80, 0}},
                                          {4, 1, 10295, 30, 1, {100, 70}, {100, 70}},
                                          {5, 1, 10295, 30, 1, {50, 90}, {50, 90}}};
}  // namespace

TWarStep::TWarStep(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(WarStepRowPattern, target, Targets, TargetCount, Saved);
}

TWarStep::~TWarStep() {
  StopSlots(Caster, 1, 9);
  Shake(false);
  // Step 1 hides the shadow and Run does not show it again, so this line is what brings it back.
  if (TFightHum* c = EffectFighter(Caster)) c->ShowShadow = 1;
}

void TWarStep::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // The trail over a target of the upper side is drawn one way, over the lower side the other.
  const bool upper = t->Side == 2;
  const int32_t lead = upper ? 10473 : 10474;
  const int32_t follower = upper ? 10475 : 10476;
  // The cell point is used because c->X and c->Y change as the caster moves; it anchors the trails
  // and is where the caster jumps back to.
  const TPoint g = c->GetCellPoint();
  switch (Step) {
    case 1:
      c->SetFightState(3);
      c->SetAction(RunAction);
      c->RunTo(c->X, c->Y - 90, false);
      FaceFighter(*c, *t);
      c->SetSpeed(0.5);
      c->ShowShadow = 0;
      Step = 2;
      break;
    case 2: {
      if (!c->Idle) break;
      c->RunTo(g.X, g.Y - 30, false);
      c->Pose = c->FaceAlong(g.X, g.Y, t->X, t->Y);
      const TPoint h = c->GetCellOffsetPoint(2, 100);
      const TPoint leadTo = upper ? TPoint{g.X - 30, g.Y - 30} : TPoint{g.X + 30, g.Y + 30};
      StartLayerRow(Caster, 4, 1, lead, FlyingRow(h, leadTo, 0.77, 1, 4, 4, 30, 3, 0, 255, 50));
      // The followers fly slower than the lead's 0.77, so the trail stretches out: slot 3 gets
      // 0.5, slot 2 gets 0.3 and slot 1 gets 0.1.
      constexpr double followers[] = {0.5, 0.3, 0.1};
      for (size_t i = 0; i < 3; ++i)
        StartLayerRow(Caster, 3 - i, 1, follower,
                      FlyingRow(h, g, followers[i], 1, 4, 4, 30, 3, 0, 30, 50));
      Step = 3;
      break;
    }
    case 3: {
      if (!c->Idle) break;
      c->SetFightState(0);
      const TPoint behind = t->GetGridOffsetPoint(t->Row, t->Column, 2, 100);
      c->WalkTo(behind.X, behind.Y - 25, true);
      c->SetAction(ReadyAction);
      FaceFighter(*c, *t);
      c->SetSpeed(0.5);
      for (const TRushLight& r : upper ? RushAtUpperSide : RushAtLowerSide) {
        const int32_t light = r.Light == LeadTrail       ? lead
                              : r.Light == FollowerTrail ? follower
                                                         : r.Light;
        const uint8_t frames = light == 10294 || light == 10295 ? 2 : 4;
        StartLayerRow(
            Caster, r.Slot, r.Layer, light,
            FlyingRow({g.X + r.From.X, g.Y + r.From.Y}, {behind.X + r.To.X, behind.Y + r.To.Y}, 0.5,
                      1, frames, frames, 30, 3, r.Loop, r.Level, 50));
      }
      Step = 4;
      break;
    }
    case 4:
      // A walk that ends farther off than the reach stamps where it ends.
      if (std::abs(c->X - t->X) >= 40 && std::abs(c->Y - t->Y) >= 40 && !c->Idle) break;
      ShowHitOn(Caster, Target, 2, 1);
      c->JumpTo(g.X, g.Y, false);
      for (size_t i = 0; i < TargetCount; ++i) {
        TFightHum* f = EffectFighter(Targets[i]);
        if (!f) continue;
        const TPoint at = PointOf(*f);
        f->SetSpeed(0.16);
        f->SetFightState(1);
        Shake(true);
        ScatterAway(*f, 130 + Random(50));
        // For i from 0 to 2 the three lights take slots 1 to 3, 4 to 6 and 7 to 9, the range the
        // destructor stops. A fourth target would overwrite a neighbour's light, so Targets must
        // not grow without new slot numbers.
        StartLayerRow(Caster, i + 1, 3, 10309, LightRow(at, 1, 5, 5, 150, 2, 1, 30, 210));
        StartLayerRow(Caster, i + 4, 3, 10438, LightRow(at, 1, 7, 7, 50, 2, 1, 20, 90));
        StartLayerRow(Caster, i + 7, 3, 10328, LightRow(at, 1, 7, 7, 50, 2, 1, 20, 50));
      }
      Step = 5;
      break;
    case 5:
      // Only the main target's rest is waited for; the others get their state reset and their hit
      // at the same moment, even if still moving.
      if (!t->Idle) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        if (TFightHum* f = EffectFighter(Targets[i])) f->SetFightState(0);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      }
      Shake(false);
      Finished = 1;
      break;
    default:
      break;
  }
}
