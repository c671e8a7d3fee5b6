/*
 * Plays the strike as a step machine: run up, first burst with the hit, second burst 80 ms later,
 * third 80 ms after that, then the run home and the close. Run looks both fighters up again on
 * each call, and a missing target finishes the effect at once. The destructor puts out slots 1 to
 * 9 and stops the shake, which covers an effect dropped before step 5 does so.
 */
#include "fight/effects/earth_sword.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// One burst of earth: the rock flash under the fighters, the dust over them and the spray.
struct TEarthBurst {
  int32_t FlashX;
  uint16_t FlashOffset;
  int32_t DustX;
  uint8_t DustLayer;
  uint16_t DustOffset;
  int32_t SprayX;
  uint8_t SprayFirst;
  uint16_t SprayOffset;
};
constexpr TEarthBurst EarthBursts[] = {
    {-25, 60, -15, 3, 30, -15, 6, 70},
    {30, 60, 20, 3, 40, 20, 7, 60},
    {10, 35, 10, 1, 25, 10, 6, 35},
};
}  // namespace

TEarthSword::~TEarthSword() {
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TEarthSword::Run() {
  // A fallen caster keeps lying where it fell.
  TFightHum* c = StandingFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  // With its target gone the attack has nothing to play on.
  if (!t) {
    Finished = 1;
    return;
  }
  const TPoint to = t ? PointOf(*t) : TPoint{};
  // Burst k takes slots 1 + 2k, 2 + 2k and 7 + k: k = 0 gives 1, 2 and 7, k = 2 gives 5, 6 and 9.
  // A fourth burst would take 7 and 8, which the first two sprays already use.
  const auto burst = [&](size_t k) {
    const TEarthBurst& b = EarthBursts[k];
    StartLayerRow(Caster, 1 + 2 * k, 1, 10010,
                  LightRow({to.X + b.FlashX, to.Y}, 1, 4, 4, 50, 1, 0, 255, b.FlashOffset));
    StartLayerRow(Caster, 2 + 2 * k, b.DustLayer, 10267,
                  LightRow({to.X + b.DustX, to.Y}, 1, 10, 10, 10, 1, 0, 255, b.DustOffset));
    StartLayerRow(
        Caster, 7 + k, 1, 10008,
        LightRow({to.X + b.SprayX, to.Y}, b.SprayFirst, 15, 15, 50, 2, 0, 255, b.SprayOffset));
  };
  switch (Step) {
    case 1:
      if (c && t) {
        const TPoint p = t->GetFreeOffsetPoint(1, 60);
        c->RunTo(p.X, p.Y, true);
        c->SetAction(RunAction);
        c->Speed = 0.72;
      }
      Step = 2;
      break;
    case 2:
      // Waits for the run to end; with no standing caster there is no run, so the bursts begin at
      // once.
      if (c && !c->Idle) break;
      if (c) {
        StartAction(*c, ShortAttackAction);
        if (t) FaceFighter(*c, *t);
      }
      Shake(true);
      ShowHitOn(Caster, Target, 2, 1);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      burst(0);
      WaitThen(*this, 80, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      burst(1);
      WaitThen(*this, 80, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      burst(2);
      WaitThen(*this, 500, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      if (c) {
        c->SetAction(RunAction);
        RunHome(*c);
      }
      Shake(false);
      WaitThen(*this, 500, 6);
      break;
    default:
      CloseWhen(*this, 6, Wait.Passed());
      break;
  }
}
