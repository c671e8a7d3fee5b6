#include "fight/effects/ice_bound_me.h"

#include "fight/effects/status_looks.h"
#include "fight/status_table.h"

namespace {
constexpr size_t IceSlot = 2;
}

TIceBoundMe::TIceBoundMe(int32_t owner) : Owner(owner) {}

TIceBoundMe::~TIceBoundMe() {
  UnsealOwner(Owner);
  StopHolderSlot(THolderKind::Seal, Owner, IceSlot);
}

void TIceBoundMe::Run() {
  if (Step != 1) return;
  StartHolderRow(THolderKind::Seal, Owner, IceSlot, 10012,
                 LightRow(OwnCellPoint(Owner), 13, 13, 13, 50, 1, 0, 20, 80));
  SealOwner(Owner, 1, TakeHitPose);
  Step = 2;
}
