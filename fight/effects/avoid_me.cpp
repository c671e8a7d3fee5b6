#include "fight/effects/avoid_me.h"

#include "fight/effects/status_looks.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"
#include "world/player/player.h"

namespace {
constexpr size_t AvoidSlot = 2;
constexpr uint8_t AmongFighters = 2;
constexpr uint8_t AvoidLook = 102;

// Whether the local player's fighter stands on the side of a fighter.
bool OwnSide(const TFightHum& f) {
  if (!Player) return false;
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (const TFightHum* own = EffectFighter(p); own && own->Id == Player->Id)
      return own->Side == f.Side;
  return false;
}
}  // namespace

TAvoidMe::TAvoidMe(int32_t owner) : Owner(owner) {}

TAvoidMe::~TAvoidMe() {
  StopHolderSlot(THolderKind::Vary, Owner, AvoidSlot);
  if (TFightHum* f = EffectFighter(Owner)) f->StateLook = 0;
}

void TAvoidMe::Run() {
  if (Step != 1) return;
  Step = 2;
  TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  f->StateLook = AvoidLook;
  // The other side does not see the fighter dodge.
  if (OwnSide(*f))
    StartHolderLayerRow(THolderKind::Vary, Owner, AvoidSlot, AmongFighters, 10137,
                        LightRow(PointOf(*f), 7, 11, 15, 150, 1, 1, 30, 40));
}
