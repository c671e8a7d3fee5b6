/*
 * Walks the caster to the target, lifts both, turns the target over and drops them together, then
 * sends the caster home. The light in slot 6 carries the motion: its height is copied to both
 * fighters on each call of step 3. The light in slot 7 times the impact and the release.
 */
#include "fight/effects/plant_garlic.h"

#include "core/time_helpers.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t LiftSlot = 6;
constexpr size_t PlantSlot = 7;
constexpr int32_t GarlicLift = 200;

// Letting go also clears JumpY, so the height copied from the light does not outlast the hold.
void Lift(TFightHum* f, uint8_t on) {
  if (!f) return;
  f->JumpHold = on;
  if (!on) f->JumpY = 0;
}
}  // namespace

TPlantGarlic::TPlantGarlic(int32_t caster, int32_t target) : TOneSkill(caster, target) {
  if (TFightHum* c = EffectFighter(Caster)) c->JumpBaseY = c->JumpY = 0;
}

// Undoes the lift and the flip even when the effect ends in mid-air, where step 5 has not yet
// released the fighters.
TPlantGarlic::~TPlantGarlic() {
  Lift(EffectFighter(Caster), 0);
  if (TFightHum* t = EffectFighter(Target)) {
    t->Flipped = 0;
    Lift(t, 0);
    t->HeldFrame = 255;
  }
}

void TPlantGarlic::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      const TPoint p = t->GetOffsetPoint(1, 15);
      c->WalkTo(p.X, p.Y, true);
      c->SetAction(WalksForRunning(*c) ? 40 : ActWalk);
      c->Speed = 0.52;
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      Step = 3;
      StartAction(*c, ActStand);
      c->Pose = c->FaceToward(t->X, t->Y);
      t->SetAction(ActStand);
      StartRow(Caster, LiftSlot, 10017,
               FlyingRow(PointOf(*c), {c->X, c->Y - GarlicLift}, 0.36, 1, 6, 6, 50, 3, 1, 20, 15));
      ShowHitOn(Caster, Target, 2, 1);
      Lift(c, 1);
      Lift(t, 1);
      break;
    case 3: {
      const TLight* l = SlotLight(Caster, LiftSlot);
      // Both fighters get the same height in one assignment, which keeps them together on the way
      // up and down.
      if (l) c->JumpY = t->JumpY = l->Y;
      if (!SlotArrived(Caster, LiftSlot)) break;
      // Step 3 covers both flights, and ArrivedOnce tells the two arrivals apart. The first flips
      // the target and restarts slot 6 downwards at twice the speed: a light that stopped at Y 200
      // now heads for 400. The second arrival is the impact.
      if (!ArrivedOnce) {
        t->Flipped = 1;
        ArrivedOnce = 1;
        const TPoint at = l ? TPoint{l->X, l->Y} : PointOf(*c);
        StartRow(Caster, LiftSlot, 10017,
                 FlyingRow(at, {at.X, at.Y + GarlicLift}, 0.72, 1, 6, 6, 50, 3, 1, 20, 15));
        break;
      }
      StartRow(Caster, PlantSlot, 10016, LightRow({t->X, t->Y + 60}, 1, 15, 15, 30, 1, 0, 30, 25));
      PlainHitSound(Target);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      Step = 4;
      if (FightField) FightField->ShakeScreen = 1;
      break;
    }
    case 4:
      if (!SlotReached(Caster, PlantSlot, 3)) break;
      if (FightField) FightField->ShakeScreen = 0;
      StartRow(Caster, 1, 10010, LightRow(PointOf(*t), 1, 4, 4, 70, 2, 0, 255, 60));
      Step = 5;
      break;
    case 5:
      // The fighters stay held until the impact light is nearly through; only then are both
      // released and the caster sent home.
      if (!SlotReached(Caster, PlantSlot, 14)) break;
      Step = 6;
      Lift(c, 0);
      Lift(t, 0);
      t->Flipped = 0;
      StopSlots(Caster, LiftSlot, PlantSlot);
      RunHome(*c);
      c->SetAction(RunAction);
      StandBack(Target);
      break;
    case 6:
      if (c->Idle) Finished = 1;
      break;
    default:
      Finished = 1;
      break;
  }
}
