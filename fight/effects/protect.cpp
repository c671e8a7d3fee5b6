/*
 * Applies the fighter's result to itself during construction and finishes there.
 */
#include "fight/effects/protect.h"

#include "fight/effects/effect_steps.h"

TProtect::TProtect(int32_t fighter) : Fighter(fighter) {
  ApplyHitOn(Fighter, Fighter, TakeHitPose, 1);
  Finished = 1;
}

TProtect::~TProtect() {
  StopSlots(Fighter, 1, 9);
}
