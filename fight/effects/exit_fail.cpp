/*
 * Moves one fighter, passed as both caster and target, in two stages: a walk to 30 from its cell,
 * then a falling move to 60.
 */
#include "fight/effects/exit_fail.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr double BackingSpeed = 0.12;
}  // namespace

TExitFail::TExitFail(int32_t fighter) : TPlainEffect(fighter, fighter) {}

TExitFail::~TExitFail() {
  StopSlots(Caster, 1, 9);
}

void TExitFail::Run() {
  TFightHum* f = EffectFighter(Caster);
  if (!f) {
    Finished = 1;
    return;
  }
  switch (Step) {
    case 1: {
      const TPoint p = f->GetCellOffsetPoint(2, 30);
      f->SetAction(ActWalk);
      f->SetSpeed(BackingSpeed);
      f->WalkTo(p.X, p.Y, true);
      Step = 2;
      break;
    }
    case 2:
      if (f->Idle) Step = 3;
      break;
    case 3: {
      // Cleared so that the last step cannot take the first walk's arrival for the end of the
      // second move.
      f->Idle = false;
      const TPoint p = f->GetCellOffsetPoint(2, 60);
      f->SetAction(ActFall);
      f->SetSpeed(BackingSpeed);
      f->WalkTo(p.X, p.Y, true);
      WaitThen(*this, 800, 4);
      break;
    }
    default:
      // Arrival alone is not enough: the 800 ms must pass too.
      CloseWhen(*this, 4, f->Idle && Wait.Passed());
      break;
  }
}
