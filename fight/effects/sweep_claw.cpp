/*
 * Orders the stages of a claw attack while Lift moves the caught fighters: swing, rise with the
 * hit calls, landing with the screen shaking, end. The destructor puts the fighters back and stops
 * lights and shaking at whatever step the effect goes.
 */
#include "fight/effects/sweep_claw.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"

TSweepClaw::TSweepClaw(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  Lift.Select(target, Saved);
}

TSweepClaw::~TSweepClaw() {
  Saved.PutBack();
  Lift.PutBack();
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TSweepClaw::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) StartAction(*c, SpecialAttackAction);
      Step = 2;
      break;
    // A missing caster skips the frame check, so the targets still rise and the effect can finish.
    case 2:
      // The claw strikes at its second frame.
      if (c && !AtPhase(*c, 1)) break;
      for (size_t i = 0; i < Lift.TargetCount; ++i) Lift.Rise(i);
      for (size_t i = 0; i < Lift.TargetCount; ++i) ShowHitOn(Caster, Lift.Targets[i], 2, 1);
      Step = 3;
      break;
    case 3:
      if (!Lift.LiftStep()) break;
      Lift.Land(Caster);
      Shake(true);
      Step = 4;
      break;
    // Shaking stops at 3, but the effect stays until LandingShown(14).
    case 4:
      if (!Lift.LandingShown(3)) break;
      Shake(false);
      Step = 5;
      break;
    default:
      if (Lift.LandingShown(14)) Finished = 1;
      break;
  }
}

void TSweepClaw::DrawOver() {
  Lift.Draw();
}
