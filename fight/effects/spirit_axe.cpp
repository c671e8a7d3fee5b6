/*
 * Brings the caster to the target in two runs, then flies axes in slots 1 and 3 as a chain of
 * steps. A flight step goes on only when the slot it watches has arrived, and then reuses that
 * slot for the next leg. Fighter positions are read again on each Run, so a new leg starts from
 * where the fighters stand at that moment.
 */
#include "fight/effects/spirit_axe.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr double AxeSpeed = 0.77;
constexpr uint8_t AxeHits = 3;

void ThrowAxe(int32_t caster, size_t slot, TPoint from, TPoint to, uint16_t yOffset = 0,
              double speed = AxeSpeed) {
  StartLayerRow(caster, slot, 3, 10545,
                FlyingRow(from, to, speed, 1, 4, 4, 60, 3, 1, 255, yOffset));
}

// The burst where an axe cuts the target.
void AxeBurst(int32_t caster, TPoint at) {
  StartLayerRow(caster, 2, 3, 10000, LightRow(at, 1, 4, 4, 60, 1, 0, 255, uint16_t(Random(50))));
  StartLayerRow(caster, 4, 3, 10438,
                LightRow({at.X, at.Y + 60}, 1, 7, 7, 60, 1, 0, 30, uint16_t(Random(50))));
}
}  // namespace

TSpiritAxe::~TSpiritAxe() {
  StopSlots(Caster, 1, 9);
}

void TSpiritAxe::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  // Both pointers are used unchecked from here on, so the steps run only with both fighters
  // present.
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  // The axes swing past the target on the far side of it, and come back high on the lower side.
  const bool upper = t->Side == 2;
  // For a target at X 400 this gives X 300 when it is on side 2 and X 510 otherwise.
  const TPoint far{upper ? to.X - 100 : to.X + 110, to.Y};
  const uint16_t back = upper ? 0 : 60;
  const TPoint below{to.X, to.Y + 30};
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->RunTo(p.X, p.Y, false);
      c->SetSpeed(0.42);
      c->SetFightState(3);
      c->SetAction(RunAction);
      StartLayerRow(Caster, 8, 3, 10283, LightRow({at.X + 5, at.Y}, 1, 2, 10, 100, 2, 0, 30, 25));
      Step = 2;
      break;
    }
    case 2: {
      // The second run is ordered only when the caster is idle again after the first.
      if (!c->Idle) break;
      const TPoint cell = t->GetCellPoint();
      // With the target's cell at (300, 200) a caster of side 1 runs to (500, 310), any other to
      // (100, 90).
      const int32_t sign = c->Side == 1 ? 1 : -1;
      c->RunTo(cell.X + sign * 200, cell.Y + sign * 110, false);
      StartLayerRow(Caster, 9, 3, 10283, LightRow({at.X + 5, at.Y}, 1, 2, 10, 100, 2, 0, 30, 25));
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      ShowHitOn(Caster, Target, 2, 1);
      c->SetAction(ShortAttackAction);
      ThrowAxe(Caster, 1, at, to);
      Step = 4;
      break;
    case 4:
      if (!SlotArrived(Caster, 1)) break;
      t->SetAction(TakeHitPose);
      AxeBurst(Caster, to);
      ThrowAxe(Caster, 1, to, far);
      // The second axe starts while the first is still on its way, so the two slots overlap from
      // here.
      ThrowAxe(Caster, 3, {at.X, at.Y + 30}, below);
      ShowHitOn(Caster, Target, 2, 1);
      ApplyHitOn(Caster, Target, TakeHitPose, AxeHits);
      Step = 5;
      break;
    case 5:
      if (!SlotArrived(Caster, 1)) break;
      ThrowAxe(Caster, 1, far, to, back);
      ShowHitOn(Caster, Target, 2, 1);
      Step = 6;
      break;
    case 6:
      if (!SlotArrived(Caster, 1)) break;
      ApplyHitOn(Caster, Target, TakeHitPose, AxeHits);
      AxeBurst(Caster, to);
      // No later step waits for this leg; the end depends on slot 3 alone.
      ThrowAxe(Caster, 1, to, at, 0, 0.75);
      Step = 7;
      break;
    case 7:
      // Slot 3 has been flying since step 4, so it may have arrived before this step begins.
      if (!SlotArrived(Caster, 3)) break;
      ThrowAxe(Caster, 3, {far.X, far.Y + 30}, below, back);
      Step = 8;
      break;
    case 8:
      if (!SlotArrived(Caster, 3)) break;
      ApplyHitOn(Caster, Target, TakeHitPose, AxeHits);
      AxeBurst(Caster, to);
      ThrowAxe(Caster, 3, below, {at.X, at.Y + 30}, 0, 0.33);
      Step = 9;
      break;
    case 9:
      if (SlotArrived(Caster, 3)) Finished = 1;
      break;
    default:
      break;
  }
}
