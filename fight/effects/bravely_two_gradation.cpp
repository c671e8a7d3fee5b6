#include "fight/effects/bravely_two_gradation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// The riders who charge: their ids and their pictures for the upper side and the lower one.
struct TRider {
  int32_t Id;
  int32_t Upper;
  int32_t Lower;
};
constexpr TRider Riders[] = {{41064, 10641, 10640}, {41067, 10662, 10663}, {45147, 10701, 10700}};

// The end of the charge: the line from the caster through the target, 100 px beyond it in x.
TPoint ChargeEnd(TPoint from, TPoint to, bool lower) {
  const double k = (from.X - to.X) / ((from.Y - to.Y) + 0.001);
  // A charge straight up or down the screen would run off it: the line's slope is held to the
  // field's height.
  const double rise = std::clamp(100 / k + 0.001, -600.0, 600.0);
  const int32_t n = int32_t(std::nearbyint(rise));
  return lower ? TPoint{to.X - 100, to.Y - n} : TPoint{to.X + 100, to.Y + n};
}

// The blows that end both forms, on slots 5 and 6.
void StartBlows(int32_t caster, TPoint at) {
  StartLayerRow(caster, 5, 3, 10409, LightRow(at, 1, 10, 10, 100, 2, 1, 40, 55));
  StartLayerRow(caster, 6, 3, 10012, LightRow(at, 12, 1, 13, 60, 2, 1, 40, 80));
}
}  // namespace

TBravelyTwoGradation::~TBravelyTwoGradation() {
  if (TFightHum* c = EffectFighter(Caster)) c->Visible = 1;
}

void TBravelyTwoGradation::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  for (const TRider& r : Riders)
    if (c->Id == r.Id) return Charge(*c, *t, c->Side == 1 ? r.Lower : r.Upper);
  OnFoot(*c, *t);
}

void TBravelyTwoGradation::Charge(TFightHum& c, TFightHum& t, int32_t rider) {
  const bool lower = c.Side == 1;
  const int32_t dust = lower ? 10638 : 10639;
  const TPoint at = PointOf(c);
  const TPoint to = PointOf(t);
  switch (Step) {
    case 1:
      c.Visible = 0;
      StartLayerRow(Caster, 1, 3, rider, LightRow(at, 1, 7, 7, 100, 1, 0, 255, 55));
      StartLayerRow(Caster, 2, 3, dust, LightRow(at, 1, 7, 7, 100, 1, 0, 30, 55));
      Step = 2;
      break;
    case 2: {
      if (!SlotReached(Caster, 2, 6)) break;
      const TPoint end = ChargeEnd(at, to, lower);
      c.WalkTo(end.X, end.Y, true);
      StartLayerRow(Caster, 1, 3, rider, FlyingRow(at, end, 0.4, 7, 7, 7, 100, 3, 1, 255, 55));
      StartLayerRow(Caster, 2, 3, dust, FlyingRow(at, end, 0.4, 7, 7, 7, 100, 3, 1, 30, 55));
      TrailSlot(Caster, 1, 2, 50, 0);
      TrailSlot(Caster, 2, 2, 50, 0);
      Step = 3;
      break;
    }
    case 3:
      // A charge whose steps pass the target by more than the reach strikes where it ends.
      if ((std::abs(at.X - to.X) > 10 || std::abs(at.Y - to.Y) > 10) && !c.Idle) break;
      StartLayerRow(Caster, 3, 1, 10642,
                    LightRow({to.X - 45, to.Y - 25}, 1, 4, 4, 100, 2, 1, 40, 0));
      StartLayerRow(Caster, 4, 3, 10643, LightRow({to.X + 40, to.Y}, 1, 4, 4, 100, 2, 1, 30, 23));
      Step = 4;
      break;
    case 4: {
      if (!c.Idle) break;
      c.Visible = 1;
      const TPoint home = c.GetCellPoint();
      c.JumpTo(home.X, home.Y, false);
      Step = 5;
      break;
    }
    case 5:
      if (!SlotReached(Caster, 4, 4)) break;
      StartBlows(Caster, to);
      Step = 6;
      break;
    case 6:
      if (SlotReached(Caster, 5, 10)) Finished = 1;
      break;
    default:
      break;
  }
}

void TBravelyTwoGradation::OnFoot(TFightHum& c, TFightHum& t) {
  constexpr uint8_t StrikeAction = 38;
  switch (Step) {
    case 1: {
      const TPoint p = t.GetFreeOffsetPoint(1, 60);
      c.RunTo(p.X, p.Y, true);
      c.SetAction(RunAction);
      c.SetSpeed(0.72);
      Step = 2;
      break;
    }
    case 2:
      if (!c.Idle) break;
      StartAction(c, StrikeAction);
      FaceFighter(c, t);
      StartBlows(Caster, PointOf(t));
      Step = 3;
      break;
    case 3:
      if (SlotReached(Caster, 5, 10)) Finished = 1;
      break;
    default:
      break;
  }
}
