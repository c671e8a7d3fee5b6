/*
 * Sets the look and clear-mind bytes at the start and clears them only in the destructor, so they
 * outlast the light, which plays once and is then stopped.
 */
#include "fight/effects/limpid_me.h"

#include "fight/effects/status_looks.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr size_t LimpidSlot = 6;
constexpr uint8_t LimpidLook = 105;
}  // namespace

TLimpidMe::TLimpidMe(int32_t owner) : Owner(owner) {}

TLimpidMe::~TLimpidMe() {
  if (TFightHum* f = EffectFighter(Owner)) {
    f->StateLook = 0;
    f->ClearMind = 0;
  }
  StopHolderSlot(THolderKind::Vary, Owner, LimpidSlot);
}

void TLimpidMe::Run() {
  switch (Step) {
    case 1:
      // Moves on before the owner is looked up, so an absent owner is not tried again.
      Step = 2;
      if (TFightHum* f = EffectFighter(Owner)) {
        f->ClearMind = 1;
        f->StateLook = LimpidLook;
        StartHolderRow(THolderKind::Vary, Owner, LimpidSlot, 10003,
                       LightRow(PointOf(*f), 1, 25, 25, 50, 2, 1, 20, 20));
      }
      break;
    case 2:
      if (!HolderSlotOut(THolderKind::Vary, Owner, LimpidSlot)) break;
      StopHolderSlot(THolderKind::Vary, Owner, LimpidSlot);
      Step = 3;
      break;
    default:
      break;
  }
}
