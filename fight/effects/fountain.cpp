#include "fight/effects/fountain.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

namespace {
constexpr size_t FountainSlot = 6;
constexpr uint8_t JuggleHits = 4;

// The target's next juggle point: dx beside where it is now.
void Juggle(TFightHum& t, int32_t dx) {
  if (!HeldBySeal(t)) t.RunTo(t.X + dx, t.Y, true);
}
}  // namespace

void TFountain::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // The walking figures walk where the others run.
  const bool walks = WalksForRunning(*c);
  switch (Step) {
    case 1: {
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      if (walks)
        c->WalkTo(p.X, p.Y, true);
      else
        c->RunTo(p.X, p.Y, true);
      c->SetAction(RunAction);
      c->Speed = walks ? 0.6 : RunSpeed;
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      StartAction(*c, ShortAttackAction);
      FaceFighter(*c, *t);
      ShowHitOn(Caster, Target, 1, 1);
      ApplyHitOn(Caster, Target, TakeHitPose, JuggleHits);
      t->ShowShadow = 0;
      if (!HeldBySeal(*t)) t->WalkTo(t->X, t->Y - 118, false);
      StartLayerRow(Caster, FountainSlot, 3, 10046,
                    LightRow(PointOf(*t), 1, 13, 13, 80, 2, 1, 30, 0));
      Step = 3;
      break;
    case 3:
    case 4:
    case 5:
      if (!t->Idle) break;
      if (Step == 3) t->Speed = 0.12;
      Juggle(*t, Step == 3 ? 20 : -20);
      ApplyHitOn(Caster, Target, TakeHitPose, JuggleHits);
      ++Step;
      break;
    case 6:
      if (!t->Idle) break;
      Juggle(*t, 20);
      Step = 7;
      break;
    case 7:
      if (!t->Idle) break;
      c->SetAction(RunAction);
      RunHome(*c);
      t->SetFightState(ShakeState);
      if (!HeldBySeal(*t)) {
        t->WalkTo(t->X, t->Y, true);
        t->Speed = RunSpeed;
      }
      Step = 8;
      break;
    case 8: {
      if (!SlotOut(Caster, FountainSlot)) break;
      t->SetFightState(0);
      const TPoint cell = t->GetCellPoint();
      if (!HeldBySeal(*t)) t->WalkTo(cell.X, cell.Y, false);
      t->X = t->TargetX = cell.X;
      t->Y = t->TargetY = cell.Y;
      t->ShowShadow = 1;
      Step = 9;
      break;
    }
    default:
      Finished = 1;
      break;
  }
}
