#include "fight/effects/cold_gorgeous.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t GorgeousThrowAction = 59;
constexpr size_t GorgeousSparkSlot = 6;
constexpr int32_t GorgeousSparkLight = 10000;
constexpr int32_t LastSparkLight = 10757;

// The flash the figure strikes with, on the caster's own slot of the target's sparks.
constexpr size_t GorgeousFlashSlot = 6;
constexpr int32_t GorgeousFlashLight = 10419;

bool Shows(int32_t place, size_t slot, int32_t light) {
  const TLight* l = SlotLight(place, slot);
  return l && l->Active == light;
}

// The sparks this strike leaves on its target's own runner, which go out by themselves.
bool SparkStillOn(int32_t target) {
  const TLight* l = SlotLight(target, GorgeousSparkSlot);
  return l && (l->Active == GorgeousSparkLight || l->Active == LastSparkLight);
}

void SparkOn(int32_t target, const TFightHum& t) {
  const int32_t dy = Random(20) - Random(20);
  StartLayerRow(target, GorgeousSparkSlot, 2, GorgeousSparkLight,
                LightRow({t.X + 5, t.Y + dy}, 1, 4, 4, 50, 2, 1, 20, 30));
}
}  // namespace

TColdGorgeous::~TColdGorgeous() {
  StopSlots(Caster, 1, 1);
  StopSlots(Caster, 7, 7);
  if (TFightHum* c = EffectFighter(Caster)) {
    c->SetAction(ReadyAction);
    c->Visible = 1;
  }
}

void TColdGorgeous::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = c->Side == 2;
  const int32_t figure = upper ? 10756 : 10754;
  const int32_t s = upper ? 1 : -1;
  const uint16_t figureOffset = upper ? 75 : 63;
  const uint16_t standingOffset = upper ? 75 : 60;
  const auto figurePoint = [&] {
    const TPoint p = t->GetFreeOffsetPoint(1, 60);
    return TPoint{p.X + 50 * s, p.Y};
  };
  switch (Step) {
    case 1: {
      c->SetAction(CastAction);
      const uint16_t offsets[] = {30, 50, 10};
      for (size_t i = 0; i < 3; ++i)
        StartLayerRow(Caster, 2 + i, 2, 10003,
                      LightRow(PointOf(*c), 4, 20, 25, 50, 2, 1, 20, offsets[i]));
      Step = 2;
      break;
    }
    case 2:
      if (!SlotReached(Caster, 2, 2)) break;
      c->SetAction(GorgeousThrowAction);
      StartLayerRow(Caster, 1, 2, figure,
                    LightRow({c->X + 50 * s, c->Y}, 17, 17, 17, 150, 1, 0, 255, figureOffset));
      Step = 3;
      break;
    case 3:
      if (!SlotReached(Caster, 2, 9)) break;
      c->Visible = 0;
      StartLayerRow(Caster, 1, 3, figure,
                    FlyingRow({c->X + 50 * s, c->Y}, figurePoint(), 0.6, 1, 1, 17, 150, 4, 0, 255,
                              figureOffset));
      Step = 4;
      break;
    case 4: {
      if (!SlotArrived(Caster, 1)) break;
      const TPoint at = figurePoint();
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      StartLayerRow(Caster, 1, 3, figure, LightRow(at, 2, 17, 17, 170, 2, 0, 255, standingOffset));
      StartLayerRow(Caster, 5, 3, upper ? 10755 : 10753,
                    LightRow(at, 1, 15, 15, 170, 2, 0, 20, figureOffset));
      StartLayerRow(Caster, GorgeousFlashSlot, 3, GorgeousFlashLight,
                    LightRow({p.X + 8, p.Y}, 1, 7, 7, 50, 2, 0, 30, 85));
      Step = 5;
      break;
    }
    case 5: {
      if (!SlotReached(Caster, 5, 2)) break;
      SparkOn(Target, *t);
      ShowHitOn(Caster, Target, 2, 1);
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      StartLayerRow(Caster, 7, 3, 10020, LightRow({p.X + 8, p.Y}, 1, 10, 10, 80, 1, 1, 15, 75));
      t->SetAction(TakeHitPose);
      Step = 6;
      break;
    }
    case 6:
    case 7:
      if (!SlotReached(Caster, 5, uint8_t(2 * (Step - 4)))) break;
      SparkOn(Target, *t);
      ShowHitOn(Caster, Target, 2, 1);
      ++Step;
      break;
    case 8:
      if (!SlotReached(Caster, 5, 7)) break;
      StartLayerRow(Target, GorgeousSparkSlot, 2, LastSparkLight,
                    LightRow({t->X + 5, t->Y}, 1, 14, 14, 150, 2, 1, 25, 65));
      ShowHitOn(Caster, Target, 1, 1);
      Step = 9;
      break;
    case 9:
      if (!SlotOut(Caster, 1)) break;
      StartLayerRow(Caster, 1, 3, figure,
                    LightRow(figurePoint(), 17, 17, 17, 180, 1, 0, 255, standingOffset));
      WaitThen(*this, 400, 10);
      break;
    case 10: {
      // The figure stands until its last flash and the last spark on its target have gone out by
      // themselves. Lights in the fighters' layer of a hidden fighter's runner are not drawn and
      // never go out: such a spark does not hold the end, nor another strike's light on the
      // flash's slot, and the end puts out what is left.
      const bool flashGone = !Shows(Caster, GorgeousFlashSlot, GorgeousFlashLight);
      const bool sparkGone = t->Visible == 0 || !SparkStillOn(Target);
      if (Wait.Passed() && flashGone && sparkGone) Finished = 1;
      break;
    }
    default:
      break;
  }
}
