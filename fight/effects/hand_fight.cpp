/*
 * Runs the normal attack in one of four variants: bow, leap, special caster or melee. Run picks
 * the variant anew on every call from the caster's weapon, body type and id, and all four share
 * Step and Wait. The choice must therefore stay the same during an attack, because one step number
 * means different things in each variant. The constructor counts the attacker on the target, and
 * the destructor undoes that and puts the saved fighters back.
 */
#include "fight/effects/hand_fight.h"

#include <cmath>

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "items/item_table.h"
#include "media/light.h"

namespace {
constexpr uint8_t WeaponSlot = 3;
constexpr uint8_t BowCategory = 7;
constexpr uint8_t LeapAction = 32;
constexpr uint8_t ShootAction = 44;
constexpr uint8_t LieAction = 26;
constexpr uint8_t SpecialShortAction = 38;

bool LeapWeapon(uint16_t item) {
  return item >= 56001 && item <= 56003;
}
// Both id ranges include their ends: 35034 and 35054 qualify, 35035 does not, and a body type
// other than 0 rules out every id.
bool SpecialCaster(const TFightHum& c) {
  return c.BodyType == 0 && ((c.Id >= 35029 && c.Id <= 35034) || (c.Id >= 35054 && c.Id <= 35056));
}
// Two of the special casters stay where they stand and walk home.
bool StaysInPlace(const TFightHum& c) {
  return c.Kind != 2 && (c.Id == 35030 || c.Id == 35031);
}
// The special casters whose strike hides the two middle fighters of the far side.
bool HidesMiddle(int32_t id) {
  return id == 35032 || id == 35054;
}
uint8_t SpecialAction(int32_t id) {
  if (id == 35029) return CastAction;
  if (HidesMiddle(id)) return SpecialShortAction;
  return LieAction;
}
void ShowMiddle(uint8_t shown) {
  if (!FightField) return;
  for (int32_t column : {1, 3}) {
    const int32_t place = FightField->FighterAt(1, column);
    // A place of 0 or less means there is no fighter to look up in that cell.
    if (place <= 0) continue;
    if (TFightHum* f = EffectFighter(place)) f->Visible = shown;
  }
}
}  // namespace

THandFight::THandFight(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  // CountAttacker's answer is kept for the whole attack and later passed to Strike; the
  // destructor's UncountAttacker balances the count.
  FirstAttacker = CountAttacker(target) ? 1 : 0;
}

THandFight::~THandFight() {
  Lights.clear();
  Saved.PutBack();
  UncountAttacker(Target);
  // Runs for every special caster, including those that hid nobody, so hidden fighters reappear
  // even when the attack is cut short.
  if (Special) ShowMiddle(1);
  StopSlots(Caster, 6, 9);
}

void THandFight::DrawOver() {
  for (auto& l : Lights) l->Draw(true);
}

void THandFight::Run() {
  if (Finished) return;
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const uint16_t weapon = c->Equipment[WeaponSlot].ItemId;
  // Without an item table no weapon can be recognised as a bow, and the choice falls through to
  // the other variants.
  if (weapon != 0 && FItem && FItem->GetCategory(weapon) == BowCategory) {
    RunBow(*c, *t);
  } else if (LeapWeapon(weapon)) {
    RunLeap(*c, *t);
  } else if (SpecialCaster(*c)) {
    Special = 1;
    RunSpecial(*c);
  } else {
    RunMelee(*c, *t);
  }
}

void THandFight::RunMelee(TFightHum& c, TFightHum& t) {
  switch (Step) {
    case 1: {
      const TPoint p = t.GetFreeOffsetPoint(1, 60);
      c.SetAction(RunAction);
      // Both ids that stay in place also lie in the special caster range, so they get here only
      // with a body type other than 0.
      if (!StaysInPlace(c)) {
        c.RunTo(p.X, p.Y, true);
        c.Speed = RunSpeed;
      }
      Step = 2;
      break;
    }
    case 2:
      if (!c.Idle) break;
      // Serves as the phase number at which step 3 strikes, so the blow lands at phase 1.
      HitPoseSeen = 1;
      StartAction(c, ShortAttackAction);
      FaceFighter(c, t);
      Step = 3;
      break;
    case 3:
      // HitDone is needed here because the attack also begins at phase 0; without it the caster
      // would turn home before striking.
      if (AtPhase(c, 0) && HitDone) {
        Step = 4;
        c.SetAction(RunAction);
        if (StaysInPlace(c))
          WalkHome(c);
        else
          RunHome(c);
        t.SetAction(ReadyAction);
        StopSlots(Caster, 6, 6);
      } else if (AtPhase(c, HitPoseSeen) && !HitDone) {
        Strike(Caster, Target, FirstAttacker != 0);
        HitDone = 1;
      }
      break;
    case 4:
      if (c.Idle) Finished = 1;
      break;
    default:
      break;
  }
}

void THandFight::RunBow(TFightHum& c, TFightHum& t) {
  constexpr size_t ArrowSlot = 2;
  switch (Step) {
    case 1: {
      const TPoint p = c.GetCastPoint();
      c.JumpTo(p.X, p.Y, false);
      // The heading is the pose's offset within its group. With heading 2 the test asks for frames
      // of pose 46, and a body that has none uses the cast action instead.
      const uint8_t heading = uint8_t(c.Pose - THuman::PoseGroup(c.Pose));
      c.SetAction(PoseFrames(c, uint8_t(ShootAction + heading)) > 0 ? ShootAction : CastAction);
      c.THuman::Frame = 1;
      WaitThen(*this, 400, 2);
      break;
    }
    case 2:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, ArrowSlot, 3, t.Side == 1 ? 10073 : 10072,
                    FlyingRow({c.X, c.Y - 30}, PointOf(t), FightSpeed, 1, 1, 6, 30, 4, 0, 255, 0));
      Step = 3;
      break;
    case 3: {
      const TLight* arrow = SlotLight(Caster, ArrowSlot);
      if (arrow && arrow->Active != 0 && !arrow->Arrived) {
        const double d1 =
            std::nearbyint(std::hypot(double(arrow->X) - c.X, double(arrow->Y) - c.Y));
        const double d2 = std::nearbyint(std::hypot(double(t.X) - c.X, double(t.Y) - c.Y));
        // The picture follows the share of the way flown. With d1 = 100 and d2 = 200 the quotient
        // is just under 2.5, giving frame 2, or 3 against side 1. The added 0.01 prevents division
        // by zero and keeps the quotient below 5 at full distance.
        if (d2 >= d1) {
          // The arrow turns as it flies; its first picture stands for the closest frames.
          int32_t frame = int32_t(d1 / (d2 + 0.01) * 5) + (t.Side == 1 ? 1 : 0);
          if (frame < 1) frame = 1;
          TLight* own = EffectRunner(Caster)->Lights[ArrowSlot].get();
          // Equal first and last frames hold the arrow on the chosen picture until the next call.
          own->FirstFrame = own->LastFrame = uint8_t(frame);
        }
        break;
      }
      // Reached once the arrow has arrived, gone inactive or is missing, so a lost arrow cannot
      // stall the attack.
      PlainStrike(Caster, Target);
      WaitThen(*this, 400, 4);
      break;
    }
    case 4:
      if (Wait.Passed()) Finished = 1;
      break;
    default:
      break;
  }
}

void THandFight::RunLeap(TFightHum& c, TFightHum& t) {
  switch (Step) {
    case 1: {
      const TPoint p = c.GetCastPoint();
      c.WalkTo(p.X, p.Y, true);
      c.SetAction(LeapAction);
      c.Speed = 0.52;
      c.SetFightState(DashState);
      Step = 2;
      break;
    }
    case 2: {
      if (!c.Idle) break;
      StartAction(c, ShootAction);
      const TPoint p = t.GetCellOffsetPoint(1, 60);
      // The same offset is applied to both ends, which shifts the flight path without bending it.
      // Slot 5 also times the hit, since step 3 waits for it to go out.
      StartRow(
          Caster, 5, 10255,
          FlyingRow({c.X - 64, c.Y - 9}, {p.X - 64, p.Y - 9}, 0.72, 1, 1, 1, 25, 3, 0, 255, 0));
      StartRow(Caster, 2, 10040, LightRow({c.X - 35, c.Y + 31}, 1, 4, 9, 50, 2, 0, 10, 0));
      const TPoint to{c.Side == 2 ? c.X - 4 : c.X - 60, c.Y + 5};
      StartRow(Caster, 9, 10256,
               FlyingRow({c.X - 32, c.Y - 33}, to, FightSpeed, 1, 1, 1, 50, 3, 0, 255, 0));
      Step = 3;
      break;
    }
    case 3: {
      if (!SlotOut(Caster, 5)) break;
      Strike(Caster, Target, FirstAttacker != 0);
      Wait.Start(500);
      // The target is knocked back from its cell and walks home in the next step.
      t.SetAction(LieAction);
      const TPoint back = t.GetCellOffsetPoint(2, 60);
      t.RunTo(back.X, back.Y, true);
      Step = 4;
      break;
    }
    case 4: {
      if (!Wait.Passed()) break;
      t.SetAction(0);
      const TPoint home = t.GetCellPoint();
      t.WalkTo(home.X, home.Y, true);
      Step = 5;
      break;
    }
    case 5:
      // Ending earlier would leave the target still on its way back to its cell.
      if (!t.Idle) break;
      t.SetAction(ReadyAction);
      Finished = 1;
      break;
    default:
      break;
  }
}

void THandFight::RunSpecial(TFightHum& c) {
  switch (Step) {
    case 1:
      c.SetAction(SpecialAction(c.Id));
      if (HidesMiddle(c.Id)) ShowMiddle(0);
      // Starting from frame 0 makes phase 3 something the new action has to play up to.
      c.THuman::Frame = 0;
      Step = 2;
      break;
    case 2:
      if (!AtPhase(c, 3)) break;
      // Holds the caster on the strike frame for the 700 ms wait; step 3 then sets 255 in its
      // place.
      c.HeldFrame = 3;
      Strike(Caster, Target, FirstAttacker != 0);
      WaitThen(*this, 700, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      c.SetAction(ReadyAction);
      c.HeldFrame = 255;
      Finished = 1;
      break;
    default:
      break;
  }
}
