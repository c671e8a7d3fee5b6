/*
 * Leaves all its steps to RunTargetGlow, with the glow's settings.
 */
#include "fight/effects/shrink.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"

void TShrink::Run() {
  RunTargetGlow(*this, TTargetGlow{6, 10003, 0, 25, 20, 20, false}, Wait);
}
