#include "fight/effects/fire_ball_c.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

void TFireBall_C::RunAtOnce(const std::string& pictureName) {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->JumpTo(p.X, p.Y, false);
      Init(pictureName, 5);
      c->SetAction(CastAction);
      Step = 2;
      break;
    }
    case 2:
      // The target keeps the shake its strikes gave it until the volley is freed.
      if (StepVolley()) Step = 3;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TFireBall_C::Run() {
  RunAtOnce("fireBall2");
}
