/*
 * Walks the caster up to the target, repeats one short attack three times and runs home. Steps 1,
 * 2, 4 and 5 handle the movement; step 3 loops over the strikes, with StrikeCounter and
 * StrikeShown as its state between calls.
 */
#include "fight/effects/double_hit.h"

#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t DoubleHitStrikes = 3;
constexpr uint8_t WalkAction = 0;
}  // namespace

TDoubleHit::TDoubleHit(int32_t caster, int32_t target) : TOneSkill(caster, target) {
  HitCount = DoubleHitStrikes;
}

void TDoubleHit::Run() {
  if (Finished) return;
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      const TPoint p = t->GetOffsetPoint(1, 60);
      c->SetAction(WalkAction);
      c->WalkTo(p.X, p.Y, true);
      c->SetFightState(DashState);
      c->Speed = 0.96;
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      Step = 3;
      StartAction(*c, ShortAttackAction);
      StrikeShown = 0;
      c->SetFightState(0);
      StrikeCounter = 1;
      FaceFighter(*c, *t);
      break;
    case 3:
      if (c->Action != ShortAttackAction) {
        // A caster that strikes itself takes its own hit, or lies fallen, and strikes no more:
        // it goes back onto its cell.
        if (Caster == Target) Finished = 1;
        break;
      }
      // StrikeShown splits each strike in two: phase 1 lands the blow once, however many calls see
      // that phase, and phase 0 counts as the end only after a blow, not at the start of the
      // animation.
      if (AtPhase(*c, 0) && StrikeShown) {
        t->SetAction(ReadyAction);
        StopSlots(Caster, 6, 6);
        // The counter starts at 1 and goes to 2 and 3; after the third blow 3 >= 3 sends the
        // caster home.
        if (StrikeCounter >= DoubleHitStrikes) {
          Step = 4;
        } else {
          ++StrikeCounter;
          StrikeShown = 0;
        }
      } else if (AtPhase(*c, 1) && !StrikeShown) {
        PlainHitSound(Caster);
        ApplyHitOn(Caster, Target, TakeHitPose, HitCount);
        StartStrikeLights(Caster, Target);
        StrikeShown = 1;
      }
      break;
    case 4:
      c->SetAction(RunAction);
      RunHome(*c);
      c->Speed = RunSpeed;
      Step = 5;
      break;
    case 5:
      if (c->Idle) Finished = 1;
      break;
    default:
      break;
  }
}
