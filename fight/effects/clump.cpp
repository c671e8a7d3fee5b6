/*
 * Hands the clump's two light rows to the shared hold-spell steps every frame.
 */
#include "fight/effects/clump.h"

#include "fight/effects/cast_spell.h"

void TClump::Run() {
  static constexpr TTargetRow Clump{10023, 0, 0, 1, 8, 8, 70, 1, 0, 255, 30};
  static constexpr TTargetRow Dust{10016, -10, 20, 1, 15, 15, 70, 1, 0, 35, 30};
  RunHoldSpell(*this, EarthOpening, Clump, 4, Dust, Wait);
}
