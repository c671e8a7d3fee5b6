#include "fight/effects/horizontal_crush.h"

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t CrushRowPattern = 7;
constexpr int32_t BoulderLight = 10308;
constexpr double BoulderSpeed = 0.35;
constexpr uint32_t SquashMs = 100;
// The boulders' path for each row of the target: they drop from the top edge at P0 to P1, roll
// down-left along the row to P2 and fall out at the bottom edge at P3.
constexpr TPoint CrushPaths[4][4] = {
    {{350, 0}, {350, 180}, {29, 350}, {29, 600}},
    {{430, 0}, {430, 254}, {120, 367}, {120, 600}},
    {{700, 0}, {700, 350}, {350, 489}, {350, 600}},
    {{764, 0}, {764, 365}, {430, 570}, {430, 600}},
};

TLightParams BoulderFlight(TPoint from, TPoint to) {
  return FlyingRow(from, to, BoulderSpeed, 1, 9, 9, 30, 3, 1, 255, 0);
}
}  // namespace

THorizontalCrush::THorizontalCrush(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(CrushRowPattern, target, Targets, TargetCount, Saved);
  SquashWait.Start(SquashMs);
  for (auto& l : Dust) l = std::make_unique<TLight>();
}

THorizontalCrush::~THorizontalCrush() {
  Saved.PutBack();
  for (size_t i = 0; i < TargetCount; ++i)
    if (TFightHum* t = EffectFighter(Targets[i])) t->EffectB = FullHeight;
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void THorizontalCrush::Run() {
  TFightHum* c = EffectFighter(Caster);
  const TFightHum* main = EffectFighter(Target);
  const TPoint* path = CrushPaths[main ? main->Row % 4 : 0];
  switch (Step) {
    case 1:
      if (c) StepToCast(*c, false);
      StartCastLight(Caster, EarthCast);
      WaitThen(*this, 500, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (int32_t i = 1; i <= 3; ++i)
        StartLayerRow(Caster, size_t(5 - i), 3, BoulderLight,
                      BoulderFlight({path[0].X, path[0].Y - 30 * i}, path[1]));
      Step = 3;
      break;
    case 3: {
      if (!SlotArrived(Caster, 4)) break;
      const TPoint p = path[1];
      const TPoint stand[] = {{p.X - 65, p.Y}, {p.X - 40, p.Y - 35}, {p.X - 40, p.Y - 70}};
      for (size_t i = 0; i < 3; ++i)
        StartLayerRow(Caster, 2 + i, 3, BoulderLight,
                      LightRow(stand[i], 1, 9, 9, 30, 2, 1, 255, 0));
      for (auto& l : Dust) {
        const TPoint at{p.X - Random(60) + Random(60), p.Y - Random(60) + Random(30)};
        StartOwnRow(*l, 10016, LightRow(at, 1, 15, 15, 30, 2, 1, 30, 30));
      }
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 40, 4);
      break;
    }
    case 4:
      if (!Wait.Passed()) break;
      Shake(true);
      for (int32_t i = 1; i <= 3; ++i)
        StartLayerRow(Caster, size_t(i + 1), 3, BoulderLight,
                      BoulderFlight({path[1].X - 65 * i, path[1].Y + 35 * i}, path[2]));
      for (size_t i = 0; i < TargetCount; ++i) {
        TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        StartLayerRow(Caster, i + 5, 1, 10010,
                      LightRow({t->X + 6, t->Y}, 1, 4, 4, 200, 1, 1, 255, 50));
        t->SetAction(TakeHitPose);
        StartOwnRow(*Dust[5 + i], 10016, LightRow(PointOf(*t), 1, 15, 15, 30, 2, 1, 30, 60));
      }
      ShowHitOn(Caster, Target, 2, 1);
      SquashWait.Start(SquashMs);
      Step = 5;
      break;
    case 5:
      if (!SlotArrived(Caster, 4)) break;
      for (int32_t i = 1; i <= 3; ++i)
        StartLayerRow(Caster, size_t(5 - i), 3, BoulderLight,
                      BoulderFlight({path[2].X, path[2].Y + 30 * i}, path[3]));
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 800, 6);
      break;
    default:
      CloseWhen(*this, 6, Wait.Passed());
      break;
  }
  // The row is pressed flat a tenth at a time once the boulders roll.
  if (Step < 5 || !SquashWait.Passed()) return;
  SquashWait.Start(SquashMs);
  for (size_t i = 0; i < TargetCount; ++i)
    if (TFightHum* t = EffectFighter(Targets[i]); t && t->EffectB > 0) --t->EffectB;
}

void THorizontalCrush::DrawOver() {
  DrawOwnedLights(Dust);
}
