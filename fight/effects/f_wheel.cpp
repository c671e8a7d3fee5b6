/*
 * Sends the caster towards the target's head, with two lights flying to the same point and a
 * shadow picture sliding along the ground. The caster turns home partway, while the lights fly on,
 * and the arrival of the one in slot 6 brings the hit. Run moves the shadow during steps 2 and 3
 * and DrawOver paints it until it arrives; the caster's own shadow is off until the turn.
 */
#include "fight/effects/f_wheel.h"

#include <cmath>

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "media/picture_store.h"

TFWheel::TFWheel(int32_t caster, int32_t target) : TOneSkill(caster, target) {
  ShadowPicture = PackedPicture("Shadow");
}

TFWheel::~TFWheel() {
  // Step 1 hides the caster's shadow and step 2 shows it again, so an effect ended in between must
  // restore it here.
  if (TFightHum* c = EffectFighter(Caster)) c->ShowShadow = 1;
}

void TFWheel::DrawOver() {
  if (ShadowArrived || !PicDB || ShadowPicture < 0) return;
  PicDB->DrawColorKeyRect(ShadowPicture, ShadowX, ShadowY, TRect{0, 0, 23, 11});
}

void TFWheel::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step == 2 || Step == 3)
    MoveStraight(ShadowX, ShadowY, ShadowEndX, ShadowEndY, ShadowStamp, ShadowArrived, ShadowSpeed);
  switch (Step) {
    case 1: {
      c->ShowShadow = 0;
      c->SetAction(RunAction);
      // The leap ends 20 below the top of the figure: a target at Y 300 with a FigureHeight of 100
      // gives Y 220.
      const TPoint p{t->X, t->Y - t->FigureHeight + 20};
      c->RunTo(p.X, p.Y, true);
      c->Speed = 0.72;
      ShadowX = c->X;
      ShadowY = c->Y;
      ShadowEndX = t->X;
      ShadowEndY = t->Y;
      ShadowSpeed = c->Speed;
      ShadowStamp = Now();
      HalfLeap = std::hypot(double(p.X) - c->X, double(p.Y) - c->Y) / 2;
      const bool near = t->Side == 1;
      StartRow(
          Caster, 6, 10041,
          FlyingRow(PointOf(*c), p, c->Speed, near ? 16 : 1, near ? 32 : 16, 32, 30, 3, 1, 25, 85));
      if (TAttack* a = EffectRunner(Caster)) a->Lights[6]->ShadowOn = false;
      const TPoint from = near ? TPoint{c->X - 40, c->Y - 40} : TPoint{c->X + 40, c->Y + 40};
      StartRow(Caster, 7, 10040, FlyingRow(from, p, c->Speed, 1, 9, 9, 150, 3, 1, 60, 90));
      // Five images asked; a light keeps four.
      if (TAttack* a = EffectRunner(Caster)) a->Lights[7]->SetTrail(5, 50, -10);
      Step = 2;
      break;
    }
    case 2:
      // The distance runs to the target's own point, while HalfLeap comes from the raised end of
      // the leap. A leap of 400 turns home once the caster is less than 200 from that point.
      if (std::hypot(double(t->X) - c->X, double(t->Y) - c->Y) >= HalfLeap) break;
      RunHome(*c);
      c->SetAction(ReadyAction);
      c->ShowShadow = 1;
      Step = 3;
      break;
    case 3:
      if (!SlotArrived(Caster, 6)) break;
      StrikeTarget(Caster, Target, 1);
      // Looked up again after the strike, so the burst is left out if the target is no longer
      // there.
      if (const TFightHum* hit = EffectFighter(Target))
        StartRow(Caster, 7, 10098, LightRow(PointOf(*hit), 1, 9, 9, 50, 2, 0, 30, 160));
      WaitThen(*this, 450, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      StandBack(Target);
      Step = 5;
      break;
    default:
      Finished = 1;
      break;
  }
}
