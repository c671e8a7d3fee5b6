/*
 * Plays a mounted charge as a row of steps, where each Run call either waits for the caster to
 * stop or a timer to pass, or starts the next movement. The horse is a figure of its own:
 * RearHorse and GallopTo start its poses, KeepHorseUnder ties it to the rider while steps 5 and 6
 * run, and DrawUnder shows it. The rider and the dust are light rows on the caster's slots, so
 * they must be given the same end points and speed as the walking caster. LowerSide picks the
 * offsets, poses and pictures for the caster's side.
 */
#include "fight/effects/knight_strike.h"

#include "fight/effects/a_horse.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint16_t KnightHorseRecord = 18020;
constexpr uint8_t KnightHorseFigure = 3;
constexpr uint8_t KnightGallop = 1;
constexpr uint8_t KnightRearAction = 18;
constexpr double KnightChargeSpeed = 0.48;
// The horse's poses: standing in the corner facing down or up, galloping down-right or up-left.
constexpr uint8_t KnightStandDown = 35;
constexpr uint8_t KnightStandUp = 34;
constexpr uint8_t KnightGallopDown = 5;
constexpr uint8_t KnightGallopUp = 1;

bool LowerSide(const TFightHum& caster) {
  return caster.Side == 1;
}
TPoint Moved(TPoint p, int32_t dx, int32_t dy) {
  return {p.X + dx, p.Y + dy};
}
}  // namespace

TKnightStrike::TKnightStrike(int32_t caster, int32_t target) : TOneSkill(caster, target) {
  Mount(KnightHorseRecord, KnightHorseFigure);
}

// RearSpark starts the shaking and a later step ends it; stopping it here covers an effect
// destroyed in between.
TKnightStrike::~TKnightStrike() {
  Horse.reset();
  Shake(false);
}

// Takes the place of any horse mounted before and clears ImpactDone, so that Impact can land once
// for the new mount.
void TKnightStrike::Mount(uint16_t npcRecord, uint8_t figureKind) {
  Horse = std::make_unique<TaHorse>();
  Horse->LoadNpcRecord(npcRecord, false);
  Horse->Kind = figureKind;
  Horse->SpeedKind = KnightGallop;
  ImpactDone = 0;
}

// With the target's cell at (400, 300), a caster of the lower side starts from (650, 410) and one
// of the other side from (150, 140).
TPoint TKnightStrike::Corner(const TFightHum& caster, const TFightHum& target) const {
  const TPoint c = target.GetCellPoint();
  return LowerSide(caster) ? Moved(c, 250, 110) : Moved(c, -250, -160);
}

// Still on the caster's own side of the target: for a cell at (400, 300) the charge ends at (430,
// 330) or at (312, 255).
TPoint TKnightStrike::ChargePoint(const TFightHum& caster, const TFightHum& target) const {
  const TPoint c = target.GetCellPoint();
  return LowerSide(caster) ? Moved(c, 30, 30) : Moved(c, -88, -45);
}

// Lies across the target from the corner, so the ride passes over it: for a cell at (400, 300) it
// is (170, 210) or (630, 390).
TPoint TKnightStrike::RideOnPoint(const TFightHum& caster, const TFightHum& target) const {
  const TPoint c = target.GetCellPoint();
  return LowerSide(caster) ? Moved(c, -230, -90) : Moved(c, 230, 90);
}

void TKnightStrike::RearHorse(const TFightHum& c) {
  if (LowerSide(c))
    Horse->Start(KnightStandUp, c.X - 10, c.Y + 15, c.X - 15, c.Y + 15);
  else
    Horse->Start(KnightStandDown, c.X, c.Y + 20, c.X, c.Y);
}

void TKnightStrike::GallopTo(const TFightHum& c, TPoint to, bool shifted) {
  if (LowerSide(c))
    Horse->Start(KnightGallopUp, c.X + (shifted ? 20 : 0), c.Y, to.X, to.Y);
  else
    Horse->Start(KnightGallopDown, c.X, c.Y, to.X, to.Y);
}

void TKnightStrike::KeepHorseUnder(const TFightHum& c) {
  if (LowerSide(c)) {
    // The place is taken from the rider on every call, which keeps horse and rider from drifting
    // apart over a long ride.
    Horse->X = c.X + 10;
    Horse->Y = c.Y + 10;
  } else {
    Horse->X = c.X - 10;
    Horse->Y = c.Y;
  }
  Horse->UpdateMove();
}

void TKnightStrike::RaiseDust(const TFightHum& c, size_t first, int32_t dust) {
  const TPoint at{c.X + 5, c.Y + 90};
  // The three rows share one point but differ in interval (60, 70, 90) and level (30, 20, 10), so
  // they run out of step with each other.
  StartLayerRow(Caster, first, LayerUnder, dust, LightRow(at, 1, 12, 12, 60, 1, 0, 30, 0));
  StartLayerRow(Caster, first + 1, LayerUnder, dust, LightRow(at, 1, 12, 12, 70, 2, 0, 20, 0));
  StartLayerRow(Caster, first + 2, LayerUnder, dust, LightRow(at, 1, 12, 12, 90, 2, 0, 10, 0));
}

void TKnightStrike::RearSpark(const TFightHum& c) {
  StartLayerRow(Caster, 5, LayerUnder, 10327, LightRow(PointOf(c), 1, 7, 7, 30, 2, 0, 30, 60));
  Shake(true);
  WaitThen(*this, 200, 3);
}

void TKnightStrike::RunToCorner(TFightHum& c, const TFightHum& t) {
  const TPoint corner = Corner(c, t);
  c.RunTo(corner.X, corner.Y, false);
  c.SetAction(RunAction);
  Step = 2;
}

void TKnightStrike::StandInCorner() {
  if (!Wait.Passed()) return;
  Shake(false);
  WaitThen(*this, 600, 4);
}

void TKnightStrike::RideTo(TFightHum& c, TPoint to, bool shifted) {
  // The flying rider and dust rows are given this same speed, which keeps them level with the
  // walking caster.
  c.SetSpeed(KnightChargeSpeed);
  c.WalkTo(to.X, to.Y, false);
  GallopTo(c, to, shifted);
}

void TKnightStrike::Impact(const TFightHum& t) {
  // Called on every pass of step 6: it waits for the row that step 5 put on slot 9 to run out, and
  // ImpactDone then keeps the hit from being applied again.
  if (ImpactDone != 0 || !SlotOut(Caster, 9)) return;
  const TPoint at = PointOf(t);
  StartLayerRow(Caster, 4, LayerOver, 10409, LightRow(at, 3, 10, 10, 60, 2, 0, 30, 10));
  StartLayerRow(Caster, 5, LayerOver, 10287, LightRow(at, 1, 8, 8, 60, 2, 0, 30, 30));
  StartLayerRow(Caster, 6, LayerOver, 10289, LightRow(at, 3, 13, 13, 60, 2, 0, 30, 100));
  ApplyHitOn(Caster, Target, TakeHitPose, 1);
  ImpactDone = 1;
}

void TKnightStrike::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  // Fills both pointers; the steps below use them without a further check.
  if (!FightersPresent(*this, c, t)) return;
  const bool lower = LowerSide(*c);
  const int32_t rider = lower ? 10532 : 10533;
  const int32_t dust = lower ? 10534 : 10535;
  switch (Step) {
    case 1:
      RunToCorner(*c, *t);
      break;
    case 2:
      if (!c->Idle) break;
      c->SetAction(KnightRearAction);
      ShowHitOn(Caster, Target, 2, 1);
      RearHorse(*c);
      StartLayerRow(Caster, 4, LayerUnder, rider,
                    LightRow({c->X + (lower ? 3 : 5), c->Y + 65}, 1, 12, 12, 50, 1, 0, 255, 0));
      RaiseDust(*c, 1, dust);
      RearSpark(*c);
      break;
    case 3:
      StandInCorner();
      break;
    case 4: {
      if (!Wait.Passed()) break;
      Shake(false);
      const TPoint q = ChargePoint(*c, *t);
      const TPoint from{c->X + 5, c->Y + 65};
      RideTo(*c, q, true);
      StartLayerRow(Caster, 1, LayerUnder, dust,
                    FlyingRow(from, {q.X + 5, q.Y + 90}, KnightChargeSpeed, 1, 12, 12, 30, 3, 1, 30,
                              lower ? 10 : 0));
      StartLayerRow(
          Caster, 3, LayerUnder, rider,
          FlyingRow(from, {q.X + 5, q.Y + 65}, KnightChargeSpeed, 1, 12, 12, 30, 3, 1, 255, 0));
      StartLayerRow(
          Caster, 4, LayerUnder, rider,
          FlyingRow(from, {q.X + 5, q.Y + 65}, KnightChargeSpeed, 1, 12, 12, 40, 3, 1, 255, 0));
      Step = 5;
      break;
    }
    case 5: {
      // Comes before the idle check, so the horse is also placed on the call in which the caster
      // arrives.
      KeepHorseUnder(*c);
      if (!c->Idle) break;
      ShowHitOn(Caster, Target, 1, 1);
      const TPoint at = PointOf(*t);
      StartLayerRow(Caster, 9, LayerOver, lower ? 10432 : 10433,
                    LightRow(at, 1, 5, 5, 30, 2, 1, 30, 0));
      const TPoint r = RideOnPoint(*c, *t);
      const TPoint from{c->X + 5, c->Y + 65};
      RideTo(*c, r, false);
      StartLayerRow(
          Caster, 1, LayerUnder, dust,
          FlyingRow(from, {r.X + 5, r.Y + 90}, KnightChargeSpeed, 1, 12, 12, 30, 3, 1, 30, 0));
      StartLayerRow(
          Caster, 4, LayerUnder, rider,
          FlyingRow(from, {r.X + 5, r.Y + 65}, KnightChargeSpeed, 1, 12, 12, 30, 3, 1, 255, 0));
      StartLayerRow(Caster, 8, LayerOver, 10123, LightRow(at, 9, 10, 10, 30, 2, 1, 50, 130));
      Step = 6;
      break;
    }
    case 6:
      Impact(*t);
      KeepHorseUnder(*c);
      if (c->Idle) Step = 7;
      break;
    // Step 7 lands here, so the effect finishes one call after the rider has stopped.
    default:
      Finished = 1;
      break;
  }
}

void TKnightStrike::DrawUnder() {
  if (Horse) Horse->Draw();
}
