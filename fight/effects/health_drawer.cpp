/*
 * Plays a wind cast, then two rounds of lights on up to three chosen fighters, and finally shows
 * the hit on the main target. Timed waits, not the lights, move the steps on.
 */
#include "fight/effects/health_drawer.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t DrawerRowPattern = 3;
}  // namespace

THealthDrawer::THealthDrawer(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(DrawerRowPattern, target, Targets, TargetCount, Saved);
}

THealthDrawer::~THealthDrawer() {
  StopSlots(Caster, 1, 9);
}

void THealthDrawer::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const auto eachTarget = [&](auto start) {
    // Absent fighters are skipped but the index still advances, so each fighter keeps its own
    // slots in both rounds.
    for (size_t i = 0; i < TargetCount; ++i)
      if (const TFightHum* f = EffectFighter(Targets[i])) start(i, PointOf(*f));
  };
  switch (Step) {
    case 1:
      PoseCastThenWait(*this, c, WindCast, 1, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      eachTarget([&](size_t i, TPoint at) {
        // Three targets fill slots 2 to 4 here and 6 to 8 below, so the groups do not overlap and
        // the destructor's 1 to 9 covers both.
        StartLayerRow(Caster, i + 2, 3, 10417, LightRow(at, 1, 8, 8, 80, 2, 1, 30, 0));
        StartLayerRow(Caster, i + 6, 1, 10406, LightRow(at, 1, 10, 10, 80, 2, 1, 30, 35));
      });
      WaitThen(*this, 800, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      eachTarget([&](size_t i, TPoint at) {
        // First frame 9 and last frame 1 run this strip backwards, in the slots that the first
        // round's upper lights used.
        StartLayerRow(Caster, i + 2, 3, 10369, LightRow(at, 9, 1, 9, 80, 2, 1, 30, 100));
      });
      WaitThen(*this, 800, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      Step = 5;
      break;
    default:
      Finished = 1;
      break;
  }
}
