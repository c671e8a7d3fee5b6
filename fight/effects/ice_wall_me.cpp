#include "fight/effects/ice_wall_me.h"

#include "fight/effects/status_looks.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
// The wall's slot by the side its fighter stands on.
size_t WallSlot(const TFightHum& f) {
  return f.Side == 1 ? 1 : 2;
}
}  // namespace

TIceWallMe::TIceWallMe(int32_t owner) : Owner(owner) {}

TIceWallMe::~TIceWallMe() {
  if (const TFightHum* f = EffectFighter(Owner)) {
    StopHolderSlot(THolderKind::Vary, Owner, WallSlot(*f));
    return;
  }
  // A fighter gone from the field takes no side: both of the wall's slots go dark.
  StopHolderSlot(THolderKind::Vary, Owner, 1);
  StopHolderSlot(THolderKind::Vary, Owner, 2);
}

void TIceWallMe::Run() {
  if (Step != 1) return;
  Step = 2;
  const TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  const TPoint p = f->GetCellPoint();
  const TPoint at = f->Side == 1 ? TPoint{p.X - 15, p.Y + 20} : TPoint{p.X + 15, p.Y + 55};
  StartHolderRow(THolderKind::Vary, Owner, WallSlot(*f), 10018,
                 LightRow(at, 8, 8, 8, 25, 1, 0, 18, 0));
}
