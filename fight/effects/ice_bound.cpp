#include "fight/effects/ice_bound.h"

#include "fight/effects/cast_spell.h"

void TIceBound::Run() {
  static constexpr TTargetRow Ice{10012, 0, 0, 1, 13, 13, 50, 1, 0, 20, 80};
  static constexpr TTargetRow Frost{10019, -10, -40, 1, 15, 15, 60, 1, 0, 40, 80};
  RunHoldSpell(*this, TOpening{WaterCast, true, 1200}, Ice, 9, Frost, Wait);
}
