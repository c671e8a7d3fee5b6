/*
 * Runs the caster to its cast point, holds the bow drawn for 900 ms, then shows the shot and
 * strikes in one frame, and holds another 1000 ms before closing. Both fighters are looked up
 * again on each Run, and the aim follows the target's present position.
 */
#include "fight/effects/exact_shoot.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TExactShoot::~TExactShoot() {
  // HeldFrame lives on the fighter and outlasts the effect, so an effect dropped halfway must
  // release it here or the caster would stay stuck in the drawn pose.
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TExactShoot::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint aim{t->X + 5, t->Y};
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->RunTo(p.X, p.Y, true);
      c->SetFightState(ActingFightState);
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      c->SetAction(CastPose(*c));
      c->HeldFrame = BowDrawnFrame;
      StartLayerRow(Caster, 1, LayerOver, 10320, LightRow(aim, 1, 8, 8, 80, 1, 0, 30, 45));
      WaitThen(*this, 900, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      c->HeldFrame = NoHoldFrame;
      StartLayerRow(Caster, 2, LayerOver, 10329, LightRow(aim, 1, 7, 7, 80, 2, 0, 30, 45));
      StartLayerRow(Caster, 3, LayerOver, 10330, LightRow(aim, 1, 5, 5, 80, 2, 0, 30, 45));
      StartLayerRow(Caster, 4, LayerOver, 10295,
                    LightRow({t->X + 60, t->Y}, 1, 2, 2, 200, 2, 0, 30, 90));
      StickArrow(Caster, *t, 30);
      c->HeldFrame = BowDrawnFrame;
      StrikeTarget(Caster, Target, 1);
      t->SetAction(TakeHitPose);
      WaitThen(*this, 1000, 4);
      break;
    default:
      if (Step == 4 && Wait.Passed()) c->HeldFrame = NoHoldFrame;
      CloseWhen(*this, 4, Wait.Passed());
      break;
  }
}
