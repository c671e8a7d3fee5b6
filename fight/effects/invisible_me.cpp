/*
 * The work is done on the first Run call only, even if the owner is absent then; the destructor
 * ends the status and puts the normal draw mode back.
 */
#include "fight/effects/invisible_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t InvisibleMarker = 113;
}  // namespace

TInvisibleME::~TInvisibleME() {
  EndStatus(THolderKind::Vary, Owner, 1, 4);
  if (TFightHum* f = EffectFighter(Owner)) f->DrawOption = NormalDrawMode;
}

void TInvisibleME::Run() {
  if (Step != 1) return;
  Step = 2;
  TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  f->DrawOption = SeeThroughDrawMode;
  StartSeeThroughRing(StatusHolderOf(THolderKind::Vary, Owner), f->GetCellPoint());
  MarkerOf(*f, THolderKind::Vary) = InvisibleMarker;
}
