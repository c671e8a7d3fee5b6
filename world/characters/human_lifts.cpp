// The magic bean's lift around a figure's drawing.
#include "core/time_helpers.h"
#include "platform/clock.h"
#include "world/characters/human.h"

namespace {
constexpr uint32_t LiftStepMs = 200;
constexpr int32_t LiftStep = 6;
}  // namespace

void THuman::MagicBeanLift(bool before) {
  if (!FlyByte) return;
  if (before && TicksPassed(LiftStepMs, FlyValueA)) {
    JumpBaseY = ScreenY;
    FlyValueB += LiftStep;
    FlyValueA = GetTickCount();
    return;
  }
  ScreenY = JumpBaseY;
}
