/*
 * Plays a melee fire attack in two halves. In steps 1 to 7 the caster runs to its casting point
 * and fireballs circle it, using the caster's slots; twelve separately owned balls then fly at the
 * target, and the last one's arrival starts the second half. There the caster runs up, strikes and
 * sends the target upwards, before step 11 restores it. DrawOver moves the owned balls, so step 8
 * depends on it being called.
 */
#include "fight/effects/roast_flame.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t LaunchHits = 2;
constexpr size_t LastBall = 11;

// The four legs of the fireballs' circle round the caster: left, top, right, bottom.
struct TLeg {
  TPoint From;
  TPoint To;
};
// Each leg ends where the next begins, and leg 3 returns to the start of leg 0, so the four
// together close the circle.
TLeg LegAround(TPoint at, size_t leg) {
  const TPoint left{at.X - 80, at.Y}, top{at.X, at.Y - 30}, right{at.X + 80, at.Y},
      bottom{at.X, at.Y + 30};
  switch (leg) {
    case 0:
      return {left, top};
    case 1:
      return {top, right};
    case 2:
      return {right, bottom};
    default:
      return {bottom, left};
  }
}
// Slot 2 + leg circles on its leg.
void StartLeg(int32_t caster, TPoint at, size_t leg) {
  const TLeg l = LegAround(at, leg);
  StartLayerRow(caster, 2 + leg, 2, 10353, FlyingRow(l.From, l.To, 0.33, 1, 9, 9, 90, 3, 1, 35, 0));
}
}  // namespace

TRoastFlame::TRoastFlame(int32_t caster, int32_t target) : TOneSkill(caster, target) {
  // The balls are created up front because Run dereferences them without a null check.
  for (auto& b : Balls) b = std::make_unique<TLight>();
}

TRoastFlame::~TRoastFlame() = default;

void TRoastFlame::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->RunTo(p.X, p.Y, false);
      c->SetAction(RunAction);
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      c->SetAction(CastAction);
      StartLayerRow(Caster, 1, 2, 10352, LightRow({at.X + 5, at.Y}, 1, 12, 12, 50, 2, 1, 30, 70));
      WaitThen(*this, 600, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 1, 3, 10028, LightRow({at.X, at.Y - 35}, 1, 24, 24, 33, 2, 0, 20, 50));
      StartLeg(Caster, at, 0);
      Step = 4;
      break;
    case 4:
    case 5:
    case 6: {
      // Each leg's ball arriving starts the circle again with one ball more.
      const size_t legs = size_t(Step - 3);
      // Waits for the newest ball and then restarts the circle with one more. In step 5, legs is
      // 2: the ball of leg 1 in slot 3 must arrive, then legs 0, 1 and 2 start in slots 2 to 4.
      if (!SlotArrived(Caster, 1 + legs)) break;
      for (size_t leg = 0; leg <= legs; ++leg) StartLeg(Caster, at, leg);
      ++Step;
      break;
    }
    case 7: {
      // Slot 5 carries leg 3, the last one added in step 6.
      if (!SlotArrived(Caster, 5)) break;
      for (size_t k = 0; k < 3; ++k) {
        // All three rings start in the same frame, and the falling speeds of 0.73, 0.58 and 0.43
        // pull them apart in flight.
        const double speed = 0.73 - 0.15 * double(k);
        const TLightParams rows[] = {
            FlyingRow({at.X, at.Y - 30}, {to.X, to.Y + 30}, speed, 1, 9, 9, 90, 4, 1, 35, 0),
            FlyingRow({at.X + 80, at.Y}, {to.X + 20, to.Y + 20}, speed, 1, 9, 9, 90, 3, 1, 35, 0),
            FlyingRow({at.X, at.Y + 30}, {to.X, to.Y + 10}, speed, 1, 9, 9, 90, 3, 1, 35, 0),
            FlyingRow({at.X - 80, at.Y}, {to.X - 20, to.Y + 50}, speed, 1, 9, 9, 90, 4, 1, 35, 0)};
        // Ring 2, ball 3 lands at index 4 * 2 + 3 = 11, which is LastBall. It belongs to the
        // slowest ring, so step 8 can watch it alone.
        for (size_t i = 0; i < 4; ++i) StartOwnRow(*Balls[4 * k + i], 10353, rows[i]);
      }
      Step = 8;
      break;
    }
    case 8: {
      const TLight& last = *Balls[LastBall];
      // A ball that is no longer active counts as arrived, otherwise the step could wait forever.
      if (last.Active != 0 && !last.Arrived) break;
      ApplyHitOn(Caster, Target, TakeHitPose, LaunchHits);
      const TPoint p = t->GetOffsetPoint(1, 60);
      c->Speed = 0.74;
      c->RunTo(p.X, p.Y, false);
      c->SetAction(RunAction);
      Step = 9;
      break;
    }
    case 9:
      if (!c->Idle) break;
      StartAction(*c, ShortAttackAction);
      StartLayerRow(Caster, 2, 3, 10110,
                    FlyingRow(to, {to.X, to.Y - 100}, 0.16, 1, 11, 11, 30, 3, 1, 40, 30));
      // The light is looked up again after the start and may be null, so the fade and trail are
      // set only when it exists.
      if (TLight* l = SteeredLight(Caster, 2)) {
        l->SetFade(1, 1, 40);
        l->SetTrail(3, 100, -1);
      }
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 10, 10);
      break;
    case 10:
      if (!Wait.Passed()) break;
      FadeSlot(Caster, 2, 25, -1, 25);
      ApplyHitOn(Caster, Target, TakeHitPose, LaunchHits);
      t->SetAction(DownedAction);
      t->SetFightState(SpinningState);
      t->Speed = 0.36;
      // The target moves straight up the screen: its X stays and its Y drops by 150.
      t->WalkTo(to.X, to.Y - 150, false);
      StartGroundShadow(Caster, 3, *t);
      WaitThen(*this, 1000, 11);
      break;
    case 11:
      if (!Wait.Passed()) break;
      t->ShowShadow = 1;
      // Undoes the downed pose and the spinning state from step 10 before the effect finishes.
      t->SetAction(ReadyAction);
      t->SetFightState(0);
      Step = 12;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TRoastFlame::DrawOver() {
  MoveAndDrawLights(Balls);
}
