/*
 * Walks a fire toward the target in timed strides, then sets the selected fighters alight twice.
 * Step 3 repeats itself through WalkStride until Walked has passed Distance, which is measured
 * once in step 2. The strides and the later fires share the caster's slots 2 to 9, and the screen
 * shakes only during the walk.
 */
#include "fight/effects/fire_twister.h"

#include <cmath>

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr int32_t StrideLength = 100;
constexpr uint32_t StrideMs = 300;
}  // namespace

TFireTwister::TFireTwister(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(SideColumnAndBeside, target, Targets, TargetCount, Saved);
}

TFireTwister::~TFireTwister() {
  StopSlots(Caster, 1, 9);
  Shake(false);
}

// One stride of the fire toward the target, on the next of the four pairs of slots.
void TFireTwister::WalkStride() {
  const TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  if (!c || !t) return;
  // Raised before the point is taken, so the first fire stands 100 px from the caster and not on
  // it.
  Walked += StrideLength;
  ShowHitOn(Caster, Target, 1, 1);
  const TPoint p = c->GetPointToward(t->X, t->Y, Walked);
  // Columns use slots 2 to 5 and ground fires 6 to 9. A slot comes round after four strides or
  // 1200 ms, longer than the column's 21 * 40 = 840 ms.
  StartLayerRow(Caster, Stride + 2, 3, 10055, LightRow(p, 1, 21, 21, 40, 2, 0, 20, 30));
  StartLayerRow(Caster, Stride + 6, 1, 10010, LightRow(p, 1, 4, 4, 100, 2, 0, 255, 35));
  Stride = uint8_t((Stride + 1) % 4);
  WaitThen(*this, StrideMs, 3);
}

void TFireTwister::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // A missing fighter is skipped but keeps its index, so the slots of the others do not shift.
  const auto each = [this](auto&& f) {
    for (size_t i = 0; i < TargetCount; ++i)
      if (TFightHum* l = EffectFighter(Targets[i])) f(i, *l);
  };
  switch (Step) {
    case 1:
      CastThenWait(*this, c, FireCast, 1, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      Shake(true);
      Distance = RoundedDistance(PointOf(*c), PointOf(*t));
      WalkStride();
      break;
    case 3:
      if (!Wait.Passed()) break;
      // At a distance of 250 the fires stand at 100, 200 and 300; the walk ends only beyond the
      // target.
      if (Walked <= Distance) {
        WalkStride();
        break;
      }
      Shake(false);
      each([&](size_t i, TFightHum& f) {
        f.SetAction(TakeHitPose);
        const uint32_t ms = uint32_t(30 + Random(30));
        StartLayerRow(Caster, i + 2, 3, 10055, LightRow(PointOf(f), 1, 21, 21, ms, 2, 1, 30, 30));
        StartLayerRow(Caster, i + 6, 1, 10010, LightRow(PointOf(f), 1, 4, 4, 80, 2, 1, 255, 35));
      });
      WaitThen(*this, 500, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 1, 1);
      each([&](size_t i, TFightHum& f) {
        f.SetAction(TakeHitPose);
        const uint32_t ms = uint32_t(40 + Random(30));
        StartLayerRow(Caster, i + 6, 3, 10408, LightRow(PointOf(f), 1, 13, 13, ms, 2, 1, 30, 35));
      });
      Step = 6;
      break;
    default:
      // Slot 6 holds the first target's last fire, and it alone decides the end.
      CloseWhen(*this, 6, SlotOut(Caster, 6));
      break;
  }
}
