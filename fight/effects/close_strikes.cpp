/*
 * Plays two close-combat scenes as step machines on the skill's own Step, Wait and Finished, one
 * call per frame. In both, the caster goes to a free point beside the target, strikes once it
 * stands idle, and later returns to its cell. The gait only decides whether it walks or runs, so
 * one set of steps serves both ways of moving. The juggling scene also moves the target, and its
 * last steps undo that.
 */
#include "fight/effects/close_strikes.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t WalkingAction = 40;
constexpr size_t JuggleSlot = 6;
constexpr uint8_t JuggleHits = 4;
constexpr double JuggleFallSpeed = 0.72;

// The caster sets off toward a point, facing it, in its gait.
void SetOff(TFightHum& c, TPoint p, const TStrikeGait& gait) {
  if (gait.Walks) {
    c.WalkTo(p.X, p.Y, true);
    c.SetAction(WalkingAction);
  } else {
    c.RunTo(p.X, p.Y, true);
    c.SetAction(RunAction);
  }
  c.Speed = gait.Speed;
}
// The caster goes back to its cell: walking, it turns toward the cell first.
void GoHome(TFightHum& c, const TStrikeGait& gait) {
  // The pose is worked out from where the caster stands now, so it has to be set before the way
  // home begins. The gait's speed is set by SetOff alone.
  if (gait.Walks) {
    const TPoint home = c.GetCellPoint();
    c.Pose = c.FaceAlong(c.X, c.Y, home.X, home.Y);
    c.SetAction(WalkingAction);
    WalkHome(c);
  } else {
    c.SetAction(RunAction);
    RunHome(c);
  }
}
// The juggled target's next point: dx beside where it is now; a sealed one stays.
void Juggle(TFightHum& t, int32_t dx) {
  if (!HeldBySeal(t)) t.RunTo(t.X + dx, t.Y, true);
}
}  // namespace

bool StrikesClose(const TFightHum& caster) {
  return WalksForRunning(caster);
}

void StrikeSteps(TOneSkill& s, const TStrikeGait& gait) {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(s, c, t)) return;
  switch (s.Step) {
    case 1:
      SetOff(*c, t->GetFreeOffsetPoint(1, 60), gait);
      s.Step = 2;
      break;
    case 2: {
      // Idle means the approach has ended; striking earlier would hit from halfway.
      if (!c->Idle) break;
      StartAction(*c, ShortAttackAction);
      FaceFighter(*c, *t);
      // The point is read before the blow, so all five lights stand where the target was when
      // struck.
      const TPoint at = PointOf(*t);
      StrikeTarget(s.Caster, s.Target, 1);
      StartLayerRow(s.Caster, 1, 1, 10010, LightRow({at.X + 10, at.Y}, 1, 4, 4, 50, 1, 0, 255, 35));
      StartLayerRow(s.Caster, 2, 1, 10010, LightRow({at.X - 25, at.Y}, 1, 4, 4, 50, 1, 0, 255, 60));
      StartLayerRow(s.Caster, 3, 1, 10010, LightRow({at.X + 30, at.Y}, 1, 4, 4, 50, 1, 0, 255, 60));
      StartLayerRow(s.Caster, 4, 1, 10085,
                    LightRow({at.X + 10, at.Y - 5}, 1, 4, 4, 150, 1, 0, 255, 0));
      StartLayerRow(s.Caster, 5, 2, 10086, LightRow(at, 1, 4, 4, 150, 1, 0, 255, 20));
      WaitThen(s, 200, 3);
      break;
    }
    case 3:
      if (!s.Wait.Passed()) break;
      GoHome(*c, gait);
      WaitThen(s, 500, 4);
      break;
    default:
      CloseWhen(s, 4, s.Wait.Passed());
      break;
  }
}

void JuggleSteps(TOneSkill& s, const TStrikeGait& gait) {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(s, c, t)) return;
  switch (s.Step) {
    case 1:
      SetOff(*c, t->GetFreeOffsetPoint(1, 60), gait);
      s.Step = 2;
      break;
    case 2:
      if (!c->Idle) break;
      StartAction(*c, ShortAttackAction);
      FaceFighter(*c, *t);
      ShowHitOn(s.Caster, s.Target, 1, 1);
      ApplyHitOn(s.Caster, s.Target, TakeHitPose, JuggleHits);
      t->ShowShadow = 0;
      // A sealed target takes the hits but is not moved, here and in the steps below.
      if (!HeldBySeal(*t)) t->WalkTo(t->X, t->Y - 118, false);
      StartLayerRow(s.Caster, JuggleSlot, 3, 10046,
                    LightRow(PointOf(*t), 1, 13, 13, 80, 2, 1, 30, 0));
      s.Step = 3;
      break;
    case 3:
    case 4:
    case 5:
      if (!t->Idle) break;
      if (s.Step == 3) t->Speed = 0.12;
      // The four moves cancel out: from X 300 the target goes to 320, 300, 280 and, in step 6,
      // back to 300. With the opening blow, the hits in steps 3 to 5 make up the four of
      // JuggleHits.
      Juggle(*t, s.Step == 3 ? 20 : -20);
      ApplyHitOn(s.Caster, s.Target, TakeHitPose, JuggleHits);
      ++s.Step;
      break;
    case 6:
      if (!t->Idle) break;
      Juggle(*t, 20);
      s.Step = 7;
      break;
    case 7:
      if (!t->Idle) break;
      GoHome(*c, gait);
      t->SetFightState(ShakeState);
      if (!HeldBySeal(*t)) {
        t->WalkTo(t->X, t->Y, true);
        t->Speed = JuggleFallSpeed;
      }
      s.Step = 8;
      break;
    case 8: {
      if (!SlotOut(s.Caster, JuggleSlot)) break;
      t->SetFightState(0);
      const TPoint cell = t->GetCellPoint();
      if (!HeldBySeal(*t)) t->WalkTo(cell.X, cell.Y, false);
      // Position and goal are both set to the cell, so the target ends exactly there with no way
      // left to go, sealed or not.
      t->X = t->TargetX = cell.X;
      t->Y = t->TargetY = cell.Y;
      t->ShowShadow = 1;
      s.Step = 9;
      break;
    }
    default:
      s.Finished = 1;
      break;
  }
}

void SingleStrike(TOneSkill& skill) {
  StrikeSteps(skill, {true, 0.5});
}

void JuggleStrike(TOneSkill& skill) {
  JuggleSteps(skill, {true, 0.6});
}
