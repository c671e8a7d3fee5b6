#include "fight/effects/mirror_atk.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"

TMirrorAtk::TMirrorAtk(int32_t fighter) : Fighter(fighter) {
  SaveFighterState(fighter, State);
}

TMirrorAtk::~TMirrorAtk() {
  RestoreFighterState(Fighter, State, 1);
  StopSlots(Fighter, 1, 9);
}

void TMirrorAtk::Run() {
  switch (Step) {
    case 1:
      ApplyHitOn(Fighter, Fighter, TakeHitPose, 1);
      StartWait(Stamp, Wait, 10);
      Step = 2;
      break;
    case 2:
      if (WaitOver(Stamp, Wait)) Step = 3;
      break;
    default:
      Finished = 1;
      break;
  }
}
