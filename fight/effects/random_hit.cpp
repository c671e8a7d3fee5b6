/*
 * Moves the caster through three strikes on a target and its row neighbours, then home. PickTarget
 * chooses whom to strike and RunStrikes drives the movement and timing, calling the given function
 * once per swing; a derived effect passes its own function to change the show. The constructor
 * rehearses the choices to save the fighters involved, and the destructor puts them back.
 */
#include "fight/effects/random_hit.h"

#include "fight/effects/melee_strike.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t RandomHitStrikes = 3;
constexpr uint8_t StrikesOver = 5;

// The living fighter of the cell beside a fighter's, or -1.
int32_t NeighbourOf(int32_t place, int32_t dc) {
  const TFightHum* f = EffectFighter(place);
  if (!f || !FightField) return -1;
  const int32_t n = FightField->FighterAt(f->Row, f->Column + dc);
  const TFightHum* g = EffectFighter(n);
  return g && g->Hp != 0 ? n : -1;
}
// Unlike NeighbourOf, this also counts a fighter with no hit points left.
bool Occupied(const TFightHum& f, int32_t dc) {
  return FightField && FightField->FighterAt(f.Row, f.Column + dc) >= 0;
}
}  // namespace

TRandomHit::TRandomHit(int32_t caster, int32_t target)
    : Caster(caster), MainTarget(target), CurrentTarget(target) {
  // The rehearsal runs PickTarget, which changes LastPicked, CurrentShare and RightUsed, so these
  // are set again below.
  SaveCandidates();
  Step = 1;
  StrikeCounter = 1;
  LastPicked = target;
  MainShare = 3;
  LeftShare = 1;
  RightShare = 2;
  // A target with no neighbours keeps a share of 3. With both sides occupied, the two checks
  // together leave 1 for the target, 1 for the left and 1 for the right.
  if (const TFightHum* t = EffectFighter(target)) {
    if (t->Column > 0 && Occupied(*t, -1)) {
      MainShare = 2;
      RightShare = 1;
    }
    if (t->Column < FieldColumns - 1 && Occupied(*t, 1)) {
      MainShare = 1;
      LeftShare = 1;
    }
  }
  CurrentShare = MainShare;
  RightUsed = 0;
}

TRandomHit::~TRandomHit() {
  Saved.PutBack();
  if (TFightHum* c = EffectFighter(Caster)) c->MoveMode = 0;
  // Only slots 6 and 7 are stopped here; TQuakeLightning stops its own 8 and 9.
  StopSlots(Caster, 6, 7);
}

// With both neighbours living the order is target, left, right. With only the right one it is
// target, right, target: RightUsed keeps the third pick from going right again. With neither, all
// three picks fall back to the target.
int32_t TRandomHit::PickTarget(uint8_t k) {
  int32_t found = -1;
  if (k == 0) {
    found = MainTarget;
    CurrentShare = MainShare;
  } else if (k == 1) {
    found = NeighbourOf(MainTarget, -1);
    if (found >= 0) {
      CurrentShare = LeftShare;
    } else {
      found = NeighbourOf(MainTarget, 1);
      CurrentShare = RightShare;
      RightUsed = 1;
    }
  } else if (k == 2 && RightUsed == 0) {
    found = NeighbourOf(MainTarget, 1);
    CurrentShare = RightShare;
  }
  if (found < 0) found = MainTarget;
  LastPicked = found;
  return found;
}

void TRandomHit::SaveCandidates() {
  for (uint8_t k = 0; k < 3; ++k) {
    Saved.Add(PickTarget(k));
  }
}

bool TRandomHit::IsFinished() const {
  const TFightHum* c = EffectFighter(Caster);
  // After the last strike the effect counts as finished only when the caster is idle at home, or
  // no longer there.
  return Finished != 0 || (Step == StrikesOver && (!c || c->Idle));
}

namespace {
void RandomHitStrike(TRandomHit& e) {
  PlainStrike(e.Caster, e.CurrentTarget);
  StartStrikeLights(e.Caster, e.CurrentTarget);
}
}  // namespace

void TRandomHit::Run() {
  RunStrikes(&RandomHitStrike);
}

void TRandomHit::RunStrikes(TStrikeShow strike) {
  TFightHum* c = EffectFighter(Caster);
  TFightHum* t = EffectFighter(CurrentTarget);
  if (Step == StrikesOver) return;
  if (!c || !t) {
    Finished = 1;
    Step = StrikesOver;
    return;
  }
  switch (Step) {
    case 1: {
      c->SetAction(RunAction);
      const TPoint p = t->GetOffsetPoint(1, 60);
      c->RunTo(p.X, p.Y, true);
      c->Speed = RunSpeed;
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      Step = 3;
      StartAction(*c, ShortAttackAction);
      c->Pose = c->FaceToward(t->X, t->Y);
      break;
    case 3:
      // A caster taken out of its strikes (its own hit, another's, its fall) strikes no more: it
      // goes back onto its cell.
      if (c->Action != ShortAttackAction && c->Action != RunAction) {
        Finished = 1;
        Step = StrikesOver;
        break;
      }
      // StrikeShown marks that this swing has had its strike. Without it, phase 0 could end a
      // swing before it hit, and phase 1 could strike again on each call.
      if (c->Action == ShortAttackAction && AtPhase(*c, 0) && StrikeShown) {
        t->SetAction(ReadyAction);
        StopSlots(Caster, 6, 6);
        if (StrikeCounter >= RandomHitStrikes) {
          Step = 4;
          break;
        }
        // StrikeCounter is 1 during the first swing, so the picks made here are 1 and 2; pick 0
        // was the constructor's target.
        CurrentTarget = PickTarget(StrikeCounter);
        const TFightHum* next = EffectFighter(CurrentTarget);
        // CurrentTarget is already changed, so the check at the top ends the effect on the next
        // call.
        if (!next) break;
        const TPoint p = next->GetOffsetPoint(StrikeCounter % 2 == 0 ? 1 : 2, 60);
        // A caster already level with the new point on either axis strikes from where it stands;
        // otherwise it runs, and the counter goes up on arrival.
        if (p.X != c->X && p.Y != c->Y) {
          c->SetAction(RunAction);
          c->RunTo(p.X, p.Y, true);
        } else {
          c->SetAction(ShortAttackAction);
          ++StrikeCounter;
        }
        StrikeShown = 0;
      } else if (c->Action == ShortAttackAction && AtPhase(*c, 1) && !StrikeShown) {
        strike(*this);
        StrikeShown = 1;
      } else if (c->Action == RunAction && c->Idle) {
        // By now t is the new target, since it is read from CurrentTarget on each call.
        c->Pose = c->FaceToward(t->X, t->Y);
        c->SetAction(ShortAttackAction);
        ++StrikeCounter;
      }
      break;
    case 4:
      c->SetAction(RunAction);
      RunHome(*c);
      Step = StrikesOver;
      break;
    default:
      break;
  }
}
