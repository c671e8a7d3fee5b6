/*
 * Drives the caster through a charge and a chain of cuts, one step at a time. Two sickles turn
 * beside the caster, then it runs at the target, opens with a cut in step 3 and trades cuts from
 * left and right in steps 4 to 7. Those steps only show the blows; the whole result is applied in
 * step 8 as the caster turns home.
 */
#include "fight/effects/fire_sickle.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// The six cuts share out the result.
constexpr uint8_t SickleCuts = 6;
}  // namespace

TFireSickle::TFireSickle(int32_t caster, int32_t target) : TOneSkill(caster, target) {
  // Keeps HitCount equal to the number of shares that step 8 hands out.
  HitCount = SickleCuts;
}

void TFireSickle::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint to = PointOf(*t);
  // The sickle shows over the fighters but for the lower side, where it lies under them.
  const uint8_t sickleLayer = c->Side == 1 ? 1 : 3;
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->JumpTo(p.X, p.Y, false);
      StartLayerRow(Caster, 8, sickleLayer, 10585,
                    LightRow({c->X + 40, c->Y}, 2, 3, 5, 120, 1, 1, 30, 15));
      StartLayerRow(Caster, 9, sickleLayer, 10585,
                    LightRow({c->X - 40, c->Y}, 2, 3, 5, 120, 1, 1, 30, 25));
      WaitThen(*this, 1000, 2);
      break;
    }
    case 2:
      if (!Wait.Passed()) break;
      StopSlots(Caster, 8, 9);
      c->RunTo(to.X, to.Y, false);
      c->SetAction(RunAction);
      ShowHitOn(Caster, Target, 2, 1);
      StartLayerRow(Caster, 1, 3, 10440,
                    FlyingRow(PointOf(*c), to, 0.66, 6, 12, 12, 80, 4, 1, 40, 30));
      StreakSlot(Caster, 1);
      Step = 3;
      break;
    case 3:
      if (!c->Idle) break;
      c->SetAction(ShortAttackAction);
      c->SetFightState(1);
      t->SetAction(TakeHitPose);
      ShowHitOn(Caster, Target, 1, 1);
      StartLayerRow(Caster, 6, 3, 10584, LightRow(to, 12, 1, 12, 60, 2, 1, 30, 60));
      StartLayerRow(Caster, 7, 3, 10408, LightRow(to, 1, 13, 13, 60, 2, 1, 30, 35));
      WaitThen(*this, 80, 4);
      break;
    case 4:
    // Steps 4 and 6 cut on the left and 5 and 7 on the right, each passing on to Step + 1. A
    // side's slots come round again after 400 ms, when their two frames of 50 ms have had time to
    // play.
    case 6:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 2, 3, 10294,
                    LightRow({to.X - 60, to.Y + 30}, 1, 2, 2, 50, 2, 0, 30, 0));
      StartLayerRow(Caster, 5, 3, 10583, LightRow({to.X - 60, to.Y}, 1, 2, 2, 50, 2, 0, 30, 80));
      WaitThen(*this, 200, uint8_t(Step + 1));
      break;
    case 5:
    case 7:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 4, 3, 10582, LightRow({to.X + 60, to.Y}, 1, 2, 2, 50, 2, 0, 30, 20));
      StartLayerRow(Caster, 3, 3, 10295, LightRow({to.X + 60, to.Y}, 1, 2, 2, 50, 2, 0, 30, 85));
      WaitThen(*this, 200, uint8_t(Step + 1));
      break;
    case 8:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      c->SetFightState(0);
      c->SetAction(RunAction);
      RunHome(*c);
      // The loop count and the share divisor must stay the same constant, so that six sixths make
      // up the full result.
      for (uint8_t i = 0; i < SickleCuts; ++i) ApplyHitOn(Caster, Target, TakeHitPose, SickleCuts);
      WaitThen(*this, 500, 9);
      break;
    default:
      CloseWhen(*this, 9, Wait.Passed());
      break;
  }
}
