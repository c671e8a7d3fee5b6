/*
 * Drives a triple thrust in two forms that share Thrust, KnockBack and Settle. Run picks the form
 * from the caster's id on each call, and Step counts differently in the two: thrusts fall in steps
 * 6 to 8 mounted and 2 to 4 on foot. ThrustIndex selects both the place of a thrust and its group
 * of lights, which DrawOver draws from Lights.
 */
#include "fight/effects/back_thrust.h"

#include "fight/effects/a_horse.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint16_t ThrustHorseRecord = 18005;
constexpr uint8_t ThrustHorseFigure = 1;
constexpr uint8_t ThrustRearAction = 18;
constexpr int32_t ThrustsMade = 3;
constexpr double OnFootSpeed = 0.72;
}  // namespace

TBackThrust::TBackThrust(int32_t caster, int32_t target) : TKnightStrike(caster, target) {
  Mount(ThrustHorseRecord, ThrustHorseFigure);
}

TBackThrust::~TBackThrust() {
  for (auto& l : Lights) l.reset();
  // KnockBack starts the shaking and Settle stops it two calls or more later, so an effect
  // destroyed in between has to stop it here.
  Shake(false);
}

void TBackThrust::Thrust(const TFightHum& c, const TFightHum& t) {
  // The index bound keeps the light groups inside Lights: thrust 2 fills entries 8 to 11. A thrust
  // turned down here is not repeated, since both callers raise ThrustIndex regardless.
  if (!SlotOut(Caster, 9) || ThrustIndex < 0 || ThrustIndex >= ThrustsMade) return;
  const int32_t k = ThrustIndex;
  // Successive thrusts move down the target by 20: before the random part, y is offset by -25, -5
  // and 15.
  const TPoint p{t.X - 40 + Random(40), t.Y + 20 * k - 25 + Random(40)};
  struct TThrustLight {
    int32_t Light;
    uint8_t Count;
    uint8_t Level;
    uint16_t YOffset;
  };
  const TThrustLight rows[4] = {{10330, 5, 25, 30},
                                {c.Side == 1 ? 10319 : 10318, 4, 15, 0},
                                {10326, 8, 25, 20},
                                {10438, 7, 25, 60}};
  for (size_t i = 0; i < 4; ++i) {
    auto& light = Lights[size_t(4 * k) + i];
    light = std::make_unique<TLight>();
    StartOwnRow(
        *light, rows[i].Light,
        LightRow(p, 1, rows[i].Count, rows[i].Count, 140, 2, 0, rows[i].Level, rows[i].YOffset));
  }
  StrikeTarget(Caster, Target, 1);
}

void TBackThrust::KnockBack(TFightHum& t) {
  t.SetFightState(SpinningState);
  Shake(true);
  // A sealed target still spins and the screen still shakes; it just does not leave its place.
  if (!HeldBySeal(t)) {
    const TPoint p = t.GetOffsetPoint(2, 80 + Random(80));
    t.RunTo(p.X, p.Y, true);
  }
  // The next step must be the one the caller gives Settle: 9 leads to 10 when mounted, 5 leads to
  // 6 on foot.
  WaitThen(*this, 100, uint8_t(Step + 1));
}

void TBackThrust::Settle(TFightHum& t, uint8_t from) {
  if (Step == from) {
    if (!Wait.Passed()) return;
    Shake(false);
    Step = uint8_t(from + 1);
  } else if (Step == from + 1) {
    // The spinning state lasts until the target has stopped moving, however long the throw takes.
    if (!t.Idle) return;
    t.SetFightState(0);
    WaitThen(*this, 100, uint8_t(from + 2));
  } else if (Wait.Passed()) {
    Finished = 1;
  }
}

void TBackThrust::RunMounted(TFightHum& c, TFightHum& t) {
  const bool lower = c.Side == 1;
  const int32_t lance = lower ? 10564 : 10565;
  const uint16_t lanceOffset = lower ? 30 : 25;
  const int32_t trail = lower ? 10567 : 10568;
  switch (Step) {
    case 1:
      RunToCorner(c, t);
      break;
    case 2:
      if (!c.Idle) break;
      c.SetAction(ThrustRearAction);
      ShowHitOn(Caster, Target, 2, 1);
      RearHorse(c);
      StartLayerRow(Caster, 1, LayerOver, lance,
                    LightRow(PointOf(c), 1, 2, 2, 80, 1, 1, 255, lanceOffset));
      RaiseDust(c, 2, lower ? 10561 : 10562);
      RearSpark(c);
      break;
    case 3:
      StandInCorner();
      break;
    case 4:
    case 5: {
      // Steps 4 and 5 are two legs of one ride. The first starts on the clock, the second when the
      // caster has come to rest at the end of the first; both restart the lance and trail along
      // the new leg.
      const bool charge = Step == 4;
      if (charge) {
        if (!Wait.Passed()) break;
        Shake(false);
      } else {
        KeepHorseUnder(c);
        if (!c.Idle) break;
        ShowHitOn(Caster, Target, 1, 1);
        StopSlots(Caster, 2, 5);
      }
      const TPoint to = charge ? ChargePoint(c, t) : RideOnPoint(c, t);
      const TPoint from = PointOf(c);
      RideTo(c, to, charge);
      StartLayerRow(Caster, 1, LayerOver, lance,
                    FlyingRow(from, to, 0.48, 1, 2, 2, 80, 3, 1, 255, lanceOffset));
      StartLayerRow(Caster, 6, LayerUnder, trail,
                    FlyingRow({from.X + 5, from.Y + 30}, {to.X + 5, to.Y + 30}, 0.48, 1, 9, 9, 40,
                              3, 1, 30, 0));
      Step = uint8_t(Step + 1);
      break;
    }
    case 6:
    case 7:
    case 8:
      KeepHorseUnder(c);
      // The first thrust falls at once as the second leg begins; the next two wait 100 ms apiece.
      if (Step != 6 && !Wait.Passed()) break;
      Thrust(c, t);
      ++ThrustIndex;
      WaitThen(*this, 100, uint8_t(Step + 1));
      break;
    case 9:
      KeepHorseUnder(c);
      if (!c.Idle) break;
      KnockBack(t);
      break;
    default:
      Settle(t, 10);
      break;
  }
}

void TBackThrust::RunOnFoot(TFightHum& c, TFightHum& t) {
  switch (Step) {
    case 1: {
      const TPoint p = t.GetFreeOffsetPoint(1, 60);
      c.RunTo(p.X, p.Y, false);
      c.SetAction(RunAction);
      c.SetSpeed(OnFootSpeed);
      Step = 2;
      break;
    }
    case 2:
    case 3:
    case 4:
      // The first wait is for the run to end, the later ones for the caster to be idle again after
      // a thrust.
      if (!c.Idle) break;
      FaceFighter(c, t);
      StartAction(c, SpecialAttackAction);
      Thrust(c, t);
      ++ThrustIndex;
      Step = uint8_t(Step + 1);
      break;
    case 5:
      KnockBack(t);
      break;
    default:
      Settle(t, 6);
      break;
  }
}

void TBackThrust::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (c->Id == MountedCaster)
    RunMounted(*c, *t);
  else
    RunOnFoot(*c, *t);
}

void TBackThrust::DrawOver() {
  DrawOwnedLights(Lights);
}
