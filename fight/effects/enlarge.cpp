/*
 * Hands each frame to the shared target-glow routine, timed by the effect's own Wait.
 */
#include "fight/effects/enlarge.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"

void TEnlarge::Run() {
  RunTargetGlow(*this, TTargetGlow{6, 10003, 0, 25, 20, 20, false}, Wait);
}
