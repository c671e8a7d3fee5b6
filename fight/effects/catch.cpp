/*
 * Walks the caster up to a creature, strikes it, drags it back to the caster and then lets it walk
 * home. Run drives this through Step, moving on when the fighters are idle or the strike animation
 * reaches a given frame. The free functions do the single moves and hold no state of their own.
 * The constructor saves the creature's mark and action, and the destructor can restore them
 * however far the sequence got.
 */
#include "fight/effects/catch.h"

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr double ApproachSpeed = 0.52;
// The caster, the creature and the rope share this speed, so they travel back together.
constexpr double DragSpeed = 0.12;
constexpr double ReturnSpeed = 0.52;
constexpr int32_t CatchDistance = 70;
constexpr uint8_t NoCell = 255;
constexpr size_t CatchSlot = 6;

TAttack* RunnerOf(int32_t place) {
  if (!FightField || place < 0 || place >= FighterPlaces) return nullptr;
  return FightField->Attacks[size_t(place)].get();
}

void FaceTarget(TFightHum& f, const TFightHum& other) {
  f.Pose = f.FaceAlong(f.X, f.Y, other.X, other.Y);
}
}  // namespace

void ApproachToCatch(TFightHum& caster, TPoint at) {
  caster.SetAction(ActWalk);
  caster.SetSpeed(ApproachSpeed);
  caster.WalkTo(at.X, at.Y, true);
}

void StartCatchStrike(TFightHum& caster, const TFightHum& target) {
  caster.SetAction(ShortAttackAction);
  // Run times the strike by this counter: frame 1 lands the hit, and the return to frame 0 after
  // it ends the strike.
  caster.THuman::Frame = 0;
  FaceTarget(caster, target);
}

void StrikeCaught(TFightHum& caster, TFightHum& target, TAttack* runner) {
  caster.ShowHit(NoCell, NoCell, 0, 0);
  caster.ApplyHit(target.Row, target.Column, TakeHitPose, 1);
  // The hit is already applied, so a missing runner costs only the spark.
  if (!runner) return;
  TLightParams p;
  p.Interval = 40;
  p.First = 1;
  p.Last = 4;
  p.Rows = 4;
  p.Mode = 1;
  p.X = target.X;
  p.Y = target.Y + Random(50);
  p.Blend = 255;
  p.Speed = FightSpeed;
  runner->StartLight(CatchSlot, 10000, p);
}

TPoint DragBack(TFightHum& caster) {
  caster.SetAction(ActWalk);
  const TPoint cell = caster.GetCellPoint();
  caster.WalkTo(cell.X, cell.Y, true);
  caster.SetSpeed(DragSpeed);
  return caster.GetCellOffsetPoint(1, CatchDistance);
}

void DragTarget(TFightHum& target, TPoint to) {
  target.WalkTo(to.X, to.Y, false);
  target.SetSpeed(DragSpeed);
}

void ThrowRope(TAttack& runner, uint8_t casterSide, TPoint from, TPoint to) {
  TLightParams p;
  p.Interval = 40;
  p.First = 1;
  p.Last = 1;
  p.Rows = 1;
  p.Mode = 3;
  p.X = from.X;
  p.Y = from.Y;
  p.Blend = 255;
  p.Speed = DragSpeed;
  if (casterSide == 1) {
    p.TargetX = to.X + 25;
    p.TargetY = to.Y;
    p.YOffset = 40;
    runner.StartLight(CatchSlot, 10038, p);
  } else {
    p.TargetX = to.X;
    p.TargetY = to.Y;
    p.YOffset = 20;
    runner.StartLight(CatchSlot, 10039, p);
  }
}

TCatch::TCatch(int32_t caster, int32_t target, uint8_t held) : TOneSkill(caster, target) {
  Held = held;
  if (const TFightHum* t = FighterInUse(Target)) {
    // Both are read before any step changes them: Run later clears SkillMark and forces other
    // actions on the target.
    SavedMark = t->SkillMark;
    SavedAction = t->Action;
  }
}

TCatch::~TCatch() {
  TFightHum* c = FighterInUse(Caster);
  TFightHum* t = FighterInUse(Target);
  if (c && t) FaceTarget(*c, *t);
  // The saved action and mark are put back only while SealByte is set; otherwise the creature
  // keeps what the last step gave it.
  if (t && t->SealByte != 0) {
    ForceAction(*t, SavedAction);
    t->SkillMark = SavedMark;
  }
  if (c) c->MoveMode = 0;
  if (t) t->MoveMode = 0;
}

// The lock that keeps a fallen fighter down is lifted for the one action forced on it.
void TCatch::ForceAction(TFightHum& f, uint8_t action) {
  Scratch = f.EffectState;
  f.EffectState = 0;
  f.SetAction(action);
  f.EffectState = Scratch;
}

void TCatch::Run() {
  TFightHum* c = FighterInUse(Caster);
  TFightHum* t = FighterInUse(Target);
  if (!c || !t) {
    // Either fighter missing ends the effect at once, and the destructor then handles whichever is
    // still there.
    Finished = 1;
    return;
  }
  switch (Step) {
    case 1:
      ApproachToCatch(*c, t->GetCellOffsetPoint(1, CatchDistance));
      Step = 2;
      break;
    case 2:
      if (!c->Idle) break;
      Step = 3;
      StartCatchStrike(*c, *t);
      Shown = 0;
      break;
    case 3:
      // Shown tells the two visits to frame 0 apart: at the start of the strike it is 0 and
      // nothing happens, after the hit at frame 1 it is 1 and the drag begins.
      if (c->THuman::Frame == 0 && Shown != 0) {
        Step = 4;
        const TPoint q = DragBack(*c);
        ForceAction(*t, TFightHum::CatchAction(t->LookNo));
        t->SetCatchOffset(t->LookNo);
        const TPoint from{t->X + t->CatchOffsetX, t->Y + t->CatchOffsetY};
        const TPoint at{t->X, t->Y};
        DragTarget(*t, q);
        const uint8_t style = TFightHum::CatchStyle(t->LookNo);
        t->THuman::Frame = style;
        t->HeldFrame = style;
        TAttack* runner = RunnerOf(Caster);
        // The spark and the rope share slot 6, so the spark is cleared before a rope may be
        // thrown.
        if (runner) runner->ResetLight(CatchSlot);
        t->SkillMark = 0;
        t->SkillMode = 0;
        if (Held != 0 && runner) ThrowRope(*runner, c->Side, c->Side == 1 ? from : at, q);
      } else if (c->THuman::Frame == 1 && Shown == 0) {
        StrikeCaught(*c, *t, RunnerOf(Caster));
        Shown = 1;
      }
      break;
    case 4:
      // Both must have arrived, or the creature would be let go in the middle of the drag.
      if (!c->Idle || !t->Idle) break;
      t->HeldFrame = 255;
      ForceAction(*t, ActWalk);
      {
        const TPoint cell = t->GetCellPoint();
        t->WalkTo(cell.X, cell.Y, true);
      }
      t->SetSpeed(ReturnSpeed);
      FaceTarget(*c, *t);
      Step = 5;
      break;
    case 5:
      // The creature turns back to the caster only when its walk home is over.
      if (!t->Idle) break;
      FaceTarget(*t, *c);
      Step = 6;
      break;
    default:
      Finished = 1;
      break;
  }
}
