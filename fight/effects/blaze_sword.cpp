/*
 * Drops a blade onto the target along a fixed slope and strikes when slot 5 arrives, then stays
 * 100 ms more before finishing. The start point is worked back from the landing point, so the fall
 * has the same length for either side.
 */
#include "fight/effects/blaze_sword.h"

#include <cmath>

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

namespace {
// How far the blade falls along its slope.
constexpr double BladeFall = 300;
}  // namespace

void TBlazeSword::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      StepToCast(*c, true);
      const bool sideOne = t->Side == 1;
      const double slope = sideOne ? 0.568627 : 0.59292;
      // The cosine turns the length along the slope into X and Y parts. For side 1 it is about
      // 0.869, giving 261 across and 148 down, which is 300 along the slope.
      const double cosine = 1 / std::sqrt(1 + slope * slope);
      const auto across = int32_t(std::nearbyint(BladeFall * cosine));
      const auto down = int32_t(std::nearbyint(BladeFall * slope * cosine));
      const TPoint to = sideOne ? TPoint{t->X - 40, t->Y} : TPoint{t->X + 58, t->Y};
      const TPoint from =
          sideOne ? TPoint{to.X - across, to.Y - down} : TPoint{to.X + across, to.Y - down};
      StartRow(Caster, 5, sideOne ? 10051 : 10050,
               FlyingRow(from, to, FightSpeed, 1, 6, 6, 50, 3, 1, 25, 40));
      Step = 2;
      break;
    }
    case 2:
      if (!SlotArrived(Caster, 5)) break;
      PlainStrike(Caster, Target);
      WaitThen(*this, 100, 3);
      break;
    default:
      if (Wait.Passed()) Finished = 1;
      break;
  }
}
