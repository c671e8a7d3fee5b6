#include "fight/effects/catch_sucess.h"

#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effects/catch.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"

namespace {
constexpr int32_t CaughtDistance = 70;
constexpr uint8_t CaughtFrame = 3;
constexpr size_t RopeSlot = 6;
}  // namespace

TCatchSucess::TCatchSucess(int32_t caster, int32_t target) : Caster(caster), Target(target) {}

TCatchSucess::~TCatchSucess() {
  Saved.PutBack();
  if (Removed == 0) TakeTargetOff();
}

// Only a creature still on the field is taken off: a free place has no cell of its own to free,
// and a caster never catches itself.
void TCatchSucess::TakeTargetOff() {
  if (Target == Caster || FieldFreesRunner(Caster) || !FighterInUse(Target)) return;
  FightField->ResetFighter(Target);
  Removed = 1;
}

void TCatchSucess::Run() {
  TFightHum* c = FighterInUse(Caster);
  TFightHum* t = FighterInUse(Target);
  if (!c || (!t && Step < 5)) {
    Done = 1;
    return;
  }
  switch (Step) {
    case 1:
      ApproachToCatch(*c, t->GetOffsetPoint(1, CaughtDistance));
      Step = 2;
      break;
    case 2:
      if (!c->Idle) break;
      Step = 3;
      StartCatchStrike(*c, *t);
      Shown = 0;
      break;
    case 3:
      // A caster that strikes itself takes its own hit, or lies fallen, and strikes no more: it
      // goes back onto its cell.
      if (Target == Caster && c->Action != ShortAttackAction) {
        if (TAttack* runner = FightField->Attacks[size_t(Caster)].get())
          runner->ResetLight(RopeSlot);
        Done = 1;
        break;
      }
      if (c->THuman::Frame == 0 && Shown != 0) {
        Step = 4;
        const TPoint q = DragBack(*c);
        const TPoint at{t->X, t->Y};
        t->SetAction(ActFall);
        DragTarget(*t, q);
        t->THuman::Frame = CaughtFrame;
        t->HeldFrame = CaughtFrame;
        TAttack* runner = FightField->Attacks[size_t(Caster)].get();
        if (runner) runner->ResetLight(RopeSlot);
        if (ShowLight != 0 && runner)
          ThrowRope(*runner, c->Side, c->Side == 1 ? TPoint{at.X + 25, at.Y} : at, q);
      } else if (c->THuman::Frame == 1 && Shown == 0) {
        StrikeCaught(*c, *t, FightField->Attacks[size_t(Caster)].get());
        Shown = 1;
      }
      break;
    case 4:
      if (!c->Idle || !t->Idle) break;
      TakeTargetOff();
      StandBack(Caster);
      Step = 5;
      break;
    default:
      Done = 1;
      break;
  }
}
