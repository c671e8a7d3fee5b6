/*
 * Dashes the caster into the target, carries it on past, throws the target up and brings it down
 * again, then sends the caster home. Run keeps no stored positions: it reads both fighters afresh
 * on each pass, and the steps build on where the earlier ones left them. Idle tells it that a run
 * has ended, Wait paces the blows between.
 */
#include "fight/effects/dargon_strike.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t DashAction = 8;
constexpr int32_t DragonKnockHeight = 80;
}  // namespace

TDargonStrike::~TDargonStrike() {
  StopSlots(Caster, 1, 6);
  // The target's shadow is put back here as well, in case the effect goes before step 7.
  if (TFightHum* t = EffectFighter(Target)) t->ShowShadow = 1;
}

void TDargonStrike::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, 3, 10515, LightRow({at.X, at.Y + 60}, 1, 8, 8, 20, 2, 1, 1, 30));
      WaitThen(*this, 100, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 1, 1);
      c->RunTo(to.X, to.Y, false);
      c->SetAction(DashAction);
      c->SetFightState(1);
      c->SetSpeed(0.66);
      ShowHitOn(Caster, Target, 2, 1);
      StartLayerRow(
          Caster, 1, 3, 10515,
          FlyingRow({at.X + 30, at.Y + 60}, {to.X, to.Y + 60}, 0.66, 1, 8, 8, 60, 4, 1, 40, 0));
      StreakSlot(Caster, 1);
      Step = 3;
      break;
    case 3:
      if (!c->Idle) break;
      // The dash has ended, so this is a new place for the caster: it goes on 60 farther up from
      // where it stopped.
      c->RunTo(at.X, at.Y - 60, false);
      StartLayerRow(Caster, 1, 3, 10516, LightRow({to.X, to.Y + 60}, 1, 11, 11, 40, 2, 1, 30, 40));
      StartLayerRow(Caster, 2, 3, 10440, LightRow({to.X + 10, to.Y}, 1, 12, 12, 40, 2, 1, 30, 45));
      WaitThen(*this, 300, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 1, 3, 10517, LightRow(to, 1, 10, 10, 30, 2, 1, 30, 30));
      StartLayerRow(Caster, 5, 3, 10140, LightRow(to, 5, 15, 15, 50, 2, 1, 27, 80));
      ApplyHitOn(Caster, Target, TakeHitPose, 2);
      // The shadow stays on the ground where the target stood, also under a sealed one.
      StartGroundShadow(Caster, 3, *t);
      if (!HeldBySeal(*t)) {
        t->SetAction(DownedAction);
        t->SetFightState(1);
        t->RunTo(to.X, to.Y - DragonKnockHeight, false);
      }
      Step = 5;
      break;
    // By now the target's point is the top of its rise: from Y 300 it went to 220, and 220 + 80
    // brings it back to 300. Keeping the first point would send it 80 too low. A sealed target
    // gets neither run.
    case 5:
      if (!t->Idle) break;
      c->SetAction(RunAction);
      RunHomeFacing(*c);
      c->SetSpeed(1.0);
      if (!HeldBySeal(*t)) t->RunTo(to.X, to.Y + DragonKnockHeight, false);
      Step = 6;
      break;
    case 6:
      if (!t->Idle) break;
      // The second hit falls as the target lands, and is applied to a sealed one too.
      ApplyHitOn(Caster, Target, TakeHitPose, 2);
      Step = 7;
      break;
    case 7:
      // The caster set off home in step 5, so its run may outlast the target's fall.
      if (!c->Idle) break;
      t->ShowShadow = 1;
      Step = 8;
      break;
    default:
      Finished = 1;
      break;
  }
}
