/*
 * Carries the caster to the target for three blows, then off the top of the field and back down to
 * its cell. Timed waits separate the blows, while the caster's Idle flag ends each movement. The
 * three calls of ApplyHitOn, in steps 3, 4 and 5, all pass BombHits, so the number of blows and
 * that constant belong together.
 */
#include "fight/effects/bomb_punch.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t BombHits = 3;
constexpr double BombSpeed = 1.35;
// The top of the field the caster leaps off and comes back down from.
constexpr int32_t AboveTheField = -10;
}  // namespace

TBombPunch::~TBombPunch() {
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TBombPunch::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // Read on every call: in step 5 this is the spot beside the target, no longer the caster's cell.
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, 3, 10092, LightRow(at, 1, 10, 10, 50, 2, 1, 30, 20));
      WaitThen(*this, 400, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      c->SetFightState(3);
      c->Speed = BombSpeed;
      const TPoint p = t->GetOffsetPoint(1, 60);
      c->WalkTo(p.X, p.Y, true);
      // The glow flies to the caster's own goal at 1.3 against its 1.35, so the two travel almost
      // together.
      StartLayerRow(Caster, 2, 3, 10092, FlyingRow(at, p, 1.3, 1, 10, 10, 30, 3, 1, 30, 20));
      if (TLight* l = SteeredLight(Caster, 2)) l->SetTrail(5, 30, 30);
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      // The three bursts are scattered round the target and run at 200, 300 and 400, so they do
      // not play in step.
      StartLayerRow(Caster, 5, 3, 10407,
                    LightRow({to.X + Random(30), to.Y + Random(40)}, 1, 5, 5, 200, 2, 1, 30, 40));
      StartLayerRow(Caster, 6, 3, 10407,
                    LightRow({to.X - Random(30), to.Y - Random(40)}, 1, 5, 5, 300, 2, 1, 30, 40));
      StartLayerRow(Caster, 7, 3, 10407,
                    LightRow({to.X + Random(20), to.Y + Random(40)}, 1, 5, 5, 400, 2, 1, 30, 40));
      c->Pose = c->FaceToward(to.X, to.Y);
      c->SetAction(SpecialAttackAction);
      ApplyHitOn(Caster, Target, TakeHitPose, BombHits);
      WaitThen(*this, 500, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      t->SetAction(TakeHitPose);
      StartLayerRow(Caster, 8, 3, 10373, LightRow(to, 1, 12, 12, 50, 2, 1, 30, 10));
      // The last argument numbers the blow: 1 on the approach, 2 here, 3 in step 5.
      ShowHitOn(Caster, Target, 2, 2);
      ApplyHitOn(Caster, Target, TakeHitPose, BombHits);
      WaitThen(*this, 500, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 3);
      ApplyHitOn(Caster, Target, TakeHitPose, BombHits);
      StartLayerRow(Caster, 9, 3, 10274, LightRow(to, 1, 16, 16, 80, 2, 1, 30, 50));
      StartLayerRow(Caster, 1, 3, 10133, LightRow(to, 1, 16, 16, 80, 2, 1, 30, 50));
      StartLayerRow(Caster, 2, 3, 10283, LightRow(at, 1, 2, 10, 80, 2, 1, 30, 50));
      c->SetAction(RunAction);
      c->Speed = BombSpeed;
      // X is kept, so the caster leaves straight upward from where it struck.
      c->RunTo(at.X, AboveTheField, true);
      Step = 6;
      break;
    case 6: {
      if (!c->Idle) break;
      const TPoint home = c->GetCellPoint();
      // The jump must come before the run: it moves the caster above its own column. With home at
      // (500, 300) it goes to (500, -10) and then runs 310 straight down.
      c->JumpTo(home.X, AboveTheField, true);
      c->RunTo(home.X, home.Y, true);
      Step = 7;
      break;
    }
    default:
      CloseWhen(*this, 7, c->Idle);
      break;
  }
}
