/*
 * Sets three wheels round the caster, lights them, throws them 100 ms apart and strikes as each
 * arrives. Wheel i keeps slot 2 + i and its flame slot 5 + i throughout, and the step number gives
 * i during the throws and the strikes. DX and DY are drawn once, so a wheel, its flame and its
 * impact share one offset from the target.
 */
#include "fight/effects/fire_wheel.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t OverFighters = 3;
constexpr double WheelSpeed = 0.76;

// Where a wheel circles: the first one by the target's side, the two others on either side.
TPoint WheelPoint(const TFightHum& c, bool targetOnSideOne, size_t wheel) {
  if (wheel == 0) return targetOnSideOne ? TPoint{c.X + 30, c.Y + 20} : TPoint{c.X - 30, c.Y - 40};
  return wheel == 1 ? TPoint{c.X + 40, c.Y - 40} : TPoint{c.X - 40, c.Y + 40};
}
}  // namespace

// A wheel or its flame flies from where it circles to a point by the target.
void TFireWheel::Throw(size_t slot, TPoint to, uint32_t interval) {
  const TLight* l = SlotLight(Caster, slot);
  if (!l || l->Active == 0) return;
  // The flight takes over the running light's own slot, so its place, frames, alpha and offset are
  // carried on from where it is now. A light already gone is not thrown.
  const TLightParams row = FlyingRow({l->X, l->Y}, to, WheelSpeed, l->FirstFrame, l->LastFrame,
                                     l->FrameRows, interval, 3, 1, l->Alpha, l->YOffset);
  StartLayerRow(Caster, slot, OverFighters, l->Active, row);
}

void TFireWheel::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool sideOne = t->Side == 1;
  if (Step <= 2) {
    if (Step == 1) {
      OpenCast(*this, LowFireCast, true, 800, Wait);
      for (size_t i = 0; i < 3; ++i) {
        const TPoint at = WheelPoint(*c, sideOne, i);
        StartLayerRow(Caster, 2 + i, OverFighters, 10087, LightRow(at, 1, 2, 2, 100, 1, 1, 255, 0));
      }
      return;
    }
    if (!Wait.Passed()) return;
    for (size_t i = 0; i < 3; ++i) {
      const TPoint at = WheelPoint(*c, sideOne, i);
      StartLayerRow(Caster, 5 + i, OverFighters, sideOne ? 10088 : 10089,
                    LightRow(at, 1, 5, 5, 150, 1, 1, 30, 0));
      DX[i] = Random(40) - 20;
      DY[i] = Random(40);
    }
    WaitThen(*this, 200, 3);
    return;
  }
  if (Step <= 5) {
    if (!Wait.Passed()) return;
    // Steps 3, 4 and 5 throw wheels 0, 1 and 2.
    const size_t i = size_t(Step - 3);
    const TPoint to{t->X + DX[i], t->Y + DY[i]};
    Throw(2 + i, to, 50);
    Throw(5 + i, to, i == 2 ? 100 : 50);
    Wait.Start(100);
    ++Step;
    return;
  }
  if (Step <= 8) {
    const size_t i = size_t(Step - 6);
    // Strikes go in wheel order, at most one a run: a wheel that arrives early waits for the one
    // before it. In step 7, i is 1 and slot 3 is watched.
    if (!SlotArrived(Caster, 2 + i)) return;
    ShowHitOn(Caster, Target, 1, 1);
    ApplyHitOn(Caster, Target, TakeHitPose, 3);
    StartLayerRow(Caster, 2 + i, OverFighters, 10104,
                  LightRow({t->X + DX[i], t->Y + DY[i]}, 1, 10, 10, 50, 2, 1, 30, 60));
    ++Step;
    return;
  }
  // Slot 4 now holds the third wheel's impact, the last row to be started.
  if (SlotOut(Caster, 4)) Finished = 1;
}
