#include "fight/effects/sword_breath.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t BreathColumn = 2;

// A blade of the breath on a slot, its distance ahead of the caster.
struct TBreathBlade {
  size_t Slot;
  int32_t Ahead;
  uint8_t First;
  uint8_t Last;
  uint32_t Interval;
  uint8_t Mode;
  uint32_t WaitMs;
};
// The blades of steps 3 to 6, each with the wait after it.
constexpr TBreathBlade BreathBlades[] = {{1, 70, 1, 1, 80, 1, 150},
                                         {2, 140, 2, 2, 80, 1, 150},
                                         {3, 220, 3, 3, 80, 1, 150},
                                         {4, 330, 4, 6, 120, 2, 100}};
}  // namespace

TSwordBreath::TSwordBreath(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, BreathColumn) {}

// No hit calls: the results are applied when the breath goes.
void TSwordBreath::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      const TPoint p = t->GetFreeOffsetPoint(1, 370);
      c->JumpTo(p.X, p.Y - 50, false);
      c->SetAction(CastAction);
      Step = 2;
      break;
    }
    case 2:
      StartLayerRow(Caster, 1, 3, 10706,
                    LightRow(c->GetFreeOffsetPoint(1, 70), 1, 2, 2, 150, 2, 0, 255, 100));
      Step = 3;
      break;
    case 3:
      if (!SlotReached(Caster, 1, 2)) break;
      [[fallthrough]];
    case 4:
    case 5:
    case 6: {
      if (Step != 3 && !Wait.Passed()) break;
      const TBreathBlade& b = BreathBlades[Step - 3];
      StartLayerRow(Caster, b.Slot, 3, 10707,
                    LightRow(c->GetFreeOffsetPoint(1, b.Ahead), b.First, b.Last, 6, b.Interval,
                             b.Mode, 0, 255, 140));
      WaitThen(*this, b.WaitMs, uint8_t(Step + 1));
      break;
    }
    case 7:
    case 8:
      // The first blades go out one after another.
      if (!Wait.Passed()) break;
      StopSlots(Caster, size_t(Step - 6), size_t(Step - 6));
      WaitThen(*this, 100, uint8_t(Step + 1));
      break;
    case 9:
      if (!Wait.Passed()) break;
      StopSlots(Caster, 3, 3);
      Step = 10;
      break;
    default:
      CloseWhen(*this, 10, SlotOut(Caster, 4));
      break;
  }
}
