/*
 * Lights a shield on the owner's cell and sets its look byte once, then leaves both until the
 * destructor takes them back.
 */
#include "fight/effects/boundary_me.h"

#include "fight/effects/status_looks.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr size_t ShieldSlot = 3;
constexpr uint8_t BoundaryLook = 101;
}  // namespace

TBoundaryMe::TBoundaryMe(int32_t owner) : Owner(owner) {}

TBoundaryMe::~TBoundaryMe() {
  if (TFightHum* f = EffectFighter(Owner)) f->StateLook = 0;
  StopHolderSlot(THolderKind::Vary, Owner, ShieldSlot);
}

void TBoundaryMe::Run() {
  if (Step != 1) return;
  // Step moves on before the owner is looked up, so a missing owner is not tried again.
  Step = 2;
  TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  const TPoint p = f->GetCellPoint();
  StartHolderRow(THolderKind::Vary, Owner, ShieldSlot, 10007,
                 LightRow({f->Side == 1 ? p.X + 5 : p.X, p.Y}, 25, 25, 25, 30, 1, 0, 40, 30));
  f->StateLook = BoundaryLook;
}
