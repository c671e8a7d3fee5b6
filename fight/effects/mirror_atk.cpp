/*
 * Plays a single self-inflicted hit: the fighter is both striker and struck, and the effect closes
 * after 10 ms.
 */
#include "fight/effects/mirror_atk.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"

TMirrorAtk::TMirrorAtk(int32_t fighter) : Fighter(fighter) {}

TMirrorAtk::~TMirrorAtk() {
  StopSlots(Fighter, 1, 9);
}

void TMirrorAtk::Run() {
  switch (Step) {
    case 1:
      ApplyHitOn(Fighter, Fighter, TakeHitPose, 1);
      WaitThen(*this, 10, 2);
      break;
    default:
      CloseWhen(*this, 2, Wait.Passed());
      break;
  }
}
