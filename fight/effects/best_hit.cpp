/*
 * Makes the caster grow as it dashes to the target, strike once, and shrink as it runs home. Run
 * moves through these stages by the caster's idle flag and attack phase, while Grow derives the
 * size from the distance left. The constructor saves both size bytes and the destructor restores
 * them, so the caster gets its own size back even if the effect ends midway.
 */
#include "fight/effects/best_hit.h"

#include <algorithm>
#include <cmath>

#include "fight/attack.h"
#include "fight/effects/melee_strike.h"
#include "fight/effects/status_looks.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr double DashSpeed = 0.52;

// The shadow that trails the dashing caster on the ground, from it to a point.
void StartShadow(int32_t caster, const TFightHum& c, TPoint to) {
  TAttack* a = EffectRunner(caster);
  if (!a) return;
  a->StartNamedLight(1, 1, "shadow2",
                     FlyingRow(PointOf(c), to, DashSpeed, 1, 1, 1, 50, 3, 1, 255, 40));
  // Five images asked; a light keeps four.
  a->Lights[1]->SetTrail(5, 50, 0);
}

// The caster's size along its dash: part of the way (0..1) done, at most the largest scale.
void Grow(TFightHum& c, uint8_t saved, double part) {
  // A full dash adds 5 to the saved size; half way adds 2, as 2.5 rounds to the even number by
  // default. The cap is applied before the value is narrowed to a byte.
  const int32_t scale =
      std::min<int32_t>(saved + int32_t(std::nearbyint(part * 10 / 2)), LargestScale);
  c.EffectA = c.EffectB = uint8_t(scale);
}

double Remaining(const TFightHum& c) {
  return std::hypot(double(c.TargetX) - c.X, double(c.TargetY) - c.Y);
}
}  // namespace

TBestHit::TBestHit(int32_t caster, int32_t target) : TOneSkill(caster, target) {
  if (const TFightHum* c = EffectFighter(caster)) {
    SavedScale = c->EffectA;
    savedWidth_ = c->EffectB;
  }
}

TBestHit::~TBestHit() {
  if (TFightHum* c = EffectFighter(Caster)) {
    c->SetFightState(0);
    c->EffectA = SavedScale;
    c->EffectB = savedWidth_;
    c->ShowShadow = 1;
  }
}

void TBestHit::Run() {
  if (Finished) return;
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const double total = c->JumpSpan;
  switch (Step) {
    case 1: {
      const TPoint p = t->GetOffsetPoint(1, 50);
      c->RunTo(p.X, p.Y, true);
      c->SetAction(RunAction);
      c->Speed = DashSpeed;
      c->SetFightState(DashState);
      c->ShowShadow = 0;
      StartShadow(Caster, *c, p);
      Step = 2;
      break;
    }
    case 2:
      // The size is set before the idle test, so the call that sees the caster arrive still
      // updates it. A zero span skips this and avoids dividing by zero.
      if (total > 0) Grow(*c, SavedScale, (total - std::nearbyint(Remaining(*c))) / total);
      if (!c->Idle) break;
      Step = 3;
      StartAction(*c, ShortAttackAction);
      FaceFighter(*c, *t);
      c->ShowShadow = 1;
      break;
    case 3:
      // Shown tells the phase 0 before the strike from the one after it: the caster turns home
      // when the strike has been made, and the hit cannot fall twice.
      if (AtPhase(*c, 0) && Shown) {
        Step = 4;
        c->SetAction(RunAction);
        RunHome(*c);
        t->SetAction(ReadyAction);
        StopSlots(Caster, 2, 2);
        c->ShowShadow = 0;
        StartShadow(Caster, *c, c->GetCellPoint());
      } else if (AtPhase(*c, 1) && !Shown) {
        PlainStrike(Caster, Target);
        StartLayerRow(Caster, 2, 3, 10000,
                      LightRow({t->X, t->Y + Random(50)}, 1, 4, 4, 40, 2, 0, 255, 0));
        Shown = 1;
      }
      break;
    case 4:
      // Here the part falls from 1 to 0 on the way home, which undoes the growth.
      if (total > 0) Grow(*c, SavedScale, Remaining(*c) / total);
      if (c->Idle) Finished = 1;
      break;
    default:
      break;
  }
}
