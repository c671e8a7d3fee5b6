#include "fight/effects/big_throw_car.h"

#include <cmath>

#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
// The target's column on both rows of its side, and its neighbours in its row.
constexpr uint8_t ColumnAndBeside = 5;
// The stone's flight, timed to the target's point shifted 87 px, to each side.
constexpr double LowerFlightMs = 900;
constexpr double UpperFlightMs = 1500;

// Where the stone bursts: 50 px before the fighter of the back cell of the target's column. A
// cell that records nobody bursts 50 px before the cell itself.
TPoint BlastPoint(const TFightHum& t) {
  const uint8_t back = t.Side == 1 ? 3 : 0;
  if (const TFightHum* f = RecordedFighter({back, t.Column})) return f->GetFreeOffsetPoint(1, 50);
  return t.GetGridOffsetPoint(back, t.Column, 1, 50);
}
}  // namespace

TBigThrowCar::TBigThrowCar(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, ColumnAndBeside) {}

TBigThrowCar::~TBigThrowCar() = default;

void TBigThrowCar::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StepToCast(*c, true);
      WaitThen(*this, 230, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      c->SetAction(ReadyAction);
      const double dist = std::nearbyint(std::hypot(double(c->X) - t->X + 87, double(c->Y) - t->Y));
      // A stone thrown from where it lands still flies.
      const double span = std::max(dist, 1.0);
      if (t->Side == 1) {
        FlightSpeed = span / LowerFlightMs;
        StartLayerRow(
            Caster, 1, 3, 10704,
            FlyingRow(PointOf(*c), {t->X - 54, t->Y}, FlightSpeed, 1, 12, 12, 60, 4, 0, 30, 10));
      } else {
        FlightSpeed = span / UpperFlightMs;
        StartLayerRow(
            Caster, 1, 3, 10703,
            FlyingRow(PointOf(*c), {t->X + 87, t->Y}, FlightSpeed, 1, 13, 13, 60, 4, 0, 30, 10));
      }
      Step = 3;
      break;
    }
    case 3:
      if (!SlotArrived(Caster, 1)) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        ShowHitOn(Caster, Targets[i], 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      }
      StartLayerRow(Caster, 1, 3, 10121, LightRow(BlastPoint(*t), 4, 1, 4, 180, 2, 1, 25, 75));
      if (TargetCount > 0)
        if (const TFightHum* last = EffectFighter(Targets[TargetCount - 1]))
          StartLayerRow(Caster, 2, 2, 10466, LightRow(PointOf(*last), 6, 6, 6, 100, 2, 1, 25, 25));
      Step = 4;
      break;
    case 4:
      if (!SlotReached(Caster, 1, 2)) break;
      StartLayerRow(Caster, 2, 3, 10121, LightRow(BlastPoint(*t), 4, 1, 4, 180, 2, 1, 25, 75));
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* struck = EffectFighter(Targets[i]);
        if (!struck) continue;
        StartOwned(Explosions[i], 10466, LightRow(PointOf(*struck), 6, 1, 6, 100, 2, 0, 25, 25));
        StartOwned(Flashes[i], 10000,
                   LightRow(PointOf(*struck), 1, 4, 4, 50, 2, 0, 255, uint16_t(5 + Random(11))));
      }
      Step = 5;
      break;
    default:
      CloseWhen(*this, 5, SlotOut(Caster, 2));
      break;
  }
}

void TBigThrowCar::DrawOver() {
  DrawOwnedLights(Explosions);
  DrawOwnedLights(Flashes);
}
