/*
 * Holds one fighter in ice. The first Run starts two rows in the owner's Seal holder and seals the
 * owner; after that, timed calls move one of the rows up and down until the destructor stops both
 * slots and unseals the owner.
 */
#include "fight/effects/freeze_punch_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/status_looks.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"
#include "media/light.h"

namespace {
constexpr uint8_t FrozenMarker = 1;
constexpr size_t FreezePunchIceSlot = 2;
constexpr size_t BobbingSlot = 3;
constexpr uint32_t FreezePunchBobMs = 100;
constexpr int32_t FreezePunchBobStep = 6;
constexpr int32_t FreezePunchBobDepth = 100;
}  // namespace

TFreezePunchMe::~TFreezePunchMe() {
  StopHolderSlots(THolderKind::Seal, Owner, FreezePunchIceSlot, BobbingSlot);
  UnsealOwner(Owner);
}

void TFreezePunchMe::Run() {
  constexpr THolderKind Seal = THolderKind::Seal;
  if (Step == 1) {
    Step = 2;
    if (const TFightHum* f = EffectFighter(Owner)) {
      const TPoint g = f->GetCellPoint();
      CellX = g.X;
      CellY = g.Y;
      // First and last frame are both 10, so the block stands still.
      StartHolderRow(Seal, Owner, FreezePunchIceSlot, 10395,
                     LightRow(g, 10, 10, 10, 60, 1, 0, 20, 40));
      StartHolderRow(Seal, Owner, BobbingSlot, 10289, LightRow(g, 1, 13, 13, 100, 1, 1, 20, 40));
      SealOwner(Owner, FrozenMarker, TakeHitPose);
    }
  }
  if (!Bob.Passed()) return;
  TStatusHolder* h = StatusHolderOf(Seal, Owner);
  if (h && h->Lights[BobbingSlot]->Active != 0) {
    // A reference, so the steps below move the light itself.
    int32_t& y = h->Lights[BobbingSlot]->Y;
    if (Direction == 0) {
      // Down from CellY in steps of 6, y first passes the depth of 100 at CellY + 102. It then
      // climbs to CellY - 6 before turning again; each turn costs one beat without movement.
      if (y < CellY + FreezePunchBobDepth)
        y += FreezePunchBobStep;
      else
        Direction = 1;
    } else if (y > CellY - FreezePunchBobStep) {
      y -= FreezePunchBobStep;
    } else {
      Direction = 0;
    }
  }
  Bob.Start(FreezePunchBobMs);
}
