/*
 * Drops a fire on the target's side, throws the listed fighters back and lays them down. The steps
 * follow the cast, the fall, the burst and the landing, and the fall and burst share one slot, so
 * the burst replaces the falling flame when it arrives.
 */
#include "fight/effects/beacon.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t WholeSideKind = 8;
constexpr size_t FireSlot = 2;
}  // namespace

TBeacon::TBeacon(int32_t caster, int32_t target) : TGroupSkill(caster, target, WholeSideKind) {}

void TBeacon::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // The fire falls on fixed points of the screen, whatever the field's position.
  const bool far = t->Side == 2;
  // Either way the flame falls straight down by 150, for example from y 110 to 260.
  const TPoint from = far ? TPoint{236, 110} : TPoint{570, 290};
  const TPoint to = far ? TPoint{236, 260} : TPoint{570, 440};
  switch (Step) {
    case 1:
      CastThenWait(*this, c, FireCastOver, 1, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, FireSlot, 3, 10056, FlyingRow(from, to, 1.0, 1, 6, 6, 40, 3, 1, 30, 0));
      Step = 3;
      break;
    case 3:
      if (!SlotArrived(Caster, FireSlot)) break;
      StartLayerRow(Caster, FireSlot, 3, 10140, LightRow(to, 1, 15, 15, 80, 2, 1, 30, 120));
      if (FightField) FightField->ShakeScreen = 1;
      ShowHitOn(Caster, Target, 1, 1);
      for (size_t i = 0; i < TargetCount; ++i) ThrowBack(Caster, Targets[i], ByRow, 60);
      Step = 4;
      break;
    case 4:
      // The main target alone decides when the shaking stops and the whole list is laid down.
      if (!t->Idle) break;
      if (FightField) FightField->ShakeScreen = 0;
      LayDown(Targets.data(), TargetCount);
      Step = 5;
      break;
    default:
      CloseWhen(*this, 5, SlotOut(Caster, FireSlot));
      break;
  }
}
