/*
 * Leaves the whole glow sequence to RunTargetGlow, with Wait as its clock.
 */
#include "fight/effects/avoid.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"

void TAvoid::Run() {
  RunTargetGlow(*this, TTargetGlow{2, 10137, 5, 15, 30, 40, true}, Wait);
}
