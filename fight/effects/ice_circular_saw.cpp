#include "fight/effects/ice_circular_saw.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
// Where the four split saws fly from the first one, and how fast, on either side.
struct TSawSplit {
  int32_t DX = 0;
  int32_t DY = 0;
  double Speed = 0;
};
constexpr TSawSplit UpperSideSplits[] = {
    {-150, 0, 0.1}, {-200, 30, 0.2}, {-30, -40, 0.1}, {20, -70, 0.2}};
constexpr TSawSplit LowerSideSplits[] = {
    {-20, 110, 0.1}, {-100, 140, 0.2}, {150, 20, 0.1}, {200, -10, 0.2}};
constexpr double SawConvergeSpeed = 0.77;
}  // namespace

TIceCircularSaw::TIceCircularSaw(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  for (auto& l : Flakes) l = std::make_unique<TLight>();
}

TIceCircularSaw::~TIceCircularSaw() {
  StopSlots(Caster, 1, 7);
}

void TIceCircularSaw::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  TPoint at, to;
  if (!FightersPresent(*this, c, t, at, to, TCasterCounts::Present)) return;
  const bool upper = t && t->Side == 2;
  const int32_t saw = upper ? 10307 : 10306;
  const TPoint from = upper ? TPoint{at.X - 90, at.Y - 20} : TPoint{at.X + 80, at.Y + 50};
  const auto& splits = upper ? UpperSideSplits : LowerSideSplits;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, QuickWaterCast, 1, 500);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 2, 3, saw, LightRow(from, 1, 10, 10, 30, 1, 1, 255, 0));
      WaitThen(*this, 500, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      for (int i = 0; i < 3; ++i) ShowHitOn(Caster, Target, 2, 1);
      StartLayerRow(Caster, 2, 3, saw, LightRow(from, 1, 10, 10, 30, 1, 1, 255, 0));
      for (size_t i = 0; i < 4; ++i) {
        const TPoint end{at.X + splits[i].DX, at.Y + splits[i].DY};
        StartLayerRow(Caster, 3 + i, 3, saw,
                      FlyingRow(from, end, splits[i].Speed, 1, 10, 10, 30, 3, 1, 30, 0));
      }
      Step = 4;
      break;
    case 4:
      if (!SlotArrived(Caster, 6)) break;
      StartLayerRow(Caster, 2, 3, saw,
                    FlyingRow(from, to, SawConvergeSpeed, 1, 10, 10, 30, 3, 1, 255, 0));
      for (size_t i = 0; i < 4; ++i) {
        const TPoint start{at.X + splits[i].DX, at.Y + splits[i].DY};
        // The last saw of the lower side comes a little behind the others.
        const double speed = i == 3 && !upper ? 0.7 : SawConvergeSpeed;
        StartLayerRow(Caster, 3 + i, 3, saw,
                      FlyingRow(start, to, speed, 1, 10, 10, 30, 3, 1, 30, 0));
      }
      ShowHitOn(Caster, Target, 2, 2);
      Step = 5;
      break;
    case 5:
      if (!SlotArrived(Caster, 2)) break;
      if (t) t->SetAction(TakeHitPose);
      ApplyHitOn(Caster, Target, TakeHitPose, 3);
      for (auto& l : Flakes) {
        const TPoint p{to.X + Random(60) - Random(60), to.Y - Random(60)};
        StartOwnRow(*l, 10286, LightRow(p, 1, 7, 7, 100, 2, 1, 20, 60));
      }
      Wait.Start(500);
      ShowHitOn(Caster, Target, 2, 2);
      Step = 6;
      break;
    default:
      CloseWhen(*this, 6, Wait.Passed());
      break;
  }
}

void TIceCircularSaw::DrawOver() {
  DrawOwnedLights(Flakes);
}
