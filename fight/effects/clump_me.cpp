/*
 * Seals its owner and shows the clump on the first Run; later calls do nothing. Both last until
 * the object is destroyed.
 */
#include "fight/effects/clump_me.h"

#include "fight/effects/status_looks.h"
#include "fight/status_table.h"

namespace {
constexpr size_t ClumpSlot = 2;
}

TClumpMe::TClumpMe(int32_t owner) : Owner(owner) {}

TClumpMe::~TClumpMe() {
  StopHolderSlot(THolderKind::Seal, Owner, ClumpSlot);
  UnsealOwner(Owner);
}

void TClumpMe::Run() {
  if (Step != 1) return;
  StartHolderRow(THolderKind::Seal, Owner, ClumpSlot, 10023,
                 LightRow(OwnerPoint(Owner), 8, 8, 8, 70, 1, 0, 255, 30));
  SealOwner(Owner, 3, TakeHitPose);
  Step = 2;
}
