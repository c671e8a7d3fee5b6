// A player's horse cart: its figure by kind and variant, its trailing walk and its drawing.
#include "world/characters/cart_npc.h"

#include <algorithm>
#include <memory>

#include "world/characters/base_player.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// Added to the map's ground count, this gives the pick id of the local player's cart; every other
// player's cart gets -1.
constexpr int32_t FirstCartPick = 1115;
}  // namespace

TCartNpc::TCartNpc(THuman* owner, int32_t pickId) : TBaseNpc(pickId), Owner(owner) {
  Kind = 17;
  if (!owner) return;
  CartFigure = FigureOf(owner->CartKind, owner->CartVariant);
  LoadNpcRecord(CartFigure, false);
  ShownFigure = CartFigure;
  X = TargetX = owner->X;
  Y = TargetY = owner->Y;
  ScreenX = owner->ScreenX;
  ScreenY = owner->ScreenY;
  // Index equal to count means that no waypoint waits, so StepAlongTrail leaves the cart standing.
  WaypointIndex = 0;
  WaypointCount = 0;
}

uint16_t TCartNpc::FigureOf(uint8_t kind, uint8_t variant) {
  if (kind == 1) return 30006;
  if (kind != 2) return 0;
  switch (variant) {
    case 1:
      return 30014;
    case 2:
      return 30016;
    case 3:
      return 30013;
    case 4:
      return 30015;
    default:
      return 0;
  }
}

void StepAlongTrail(THuman& h) {
  if (h.WaypointIndex == h.WaypointCount) return;
  h.NextWaypoint();
  h.Idle = false;
  h.FaceTarget();
}

void TCartNpc::UpdateMove() {
  StepAlongTrail(*this);
  // Taken anew before the base update, so that this frame's walk already follows a change of the
  // owner's speed or mount.
  if (Owner) Speed = Owner->Speed + Owner->MountSpeedBonus();
  THuman::UpdateMove();
}

uint16_t TCartNpc::WantedFigure() const {
  return Owner && Owner->Equipment[6].ItemId == CartLookItem ? CartLookFigure : CartFigure;
}

void TCartNpc::SyncFigure() {
  const uint16_t wanted = WantedFigure();
  // DrawCart comes through here on each draw, so the record is loaded only when the look item was
  // put on or taken off.
  if (wanted == ShownFigure) return;
  ShownFigure = wanted;
  LoadNpcRecord(wanted, false);
}

void TCartNpc::DrawCart() {
  if (!Owner || Owner->CartKind == 0 || !Owner->RidingMount || Owner->TeamState != 0 ||
      Owner->FightState != 0)
    return;
  SyncFigure();
  DrawFigure(1, 1, 255);
}

void THuman::SetCart(uint8_t kind, uint8_t variant) {
  // Both must be set before the cart is made, since its constructor reads them from the owner to
  // choose the figure.
  CartKind = kind;
  CartVariant = variant;
  auto* self = dynamic_cast<TBasePlayer*>(this);
  // Kind 0 leaves an earlier cart object in place, but DrawCart then draws nothing.
  if (!self || (kind != 1 && kind != 2)) return;
  const bool local = Player && this == Player;
  const int32_t ground = MapGroundCount();
  // The old cart goes first; otherwise it would still exist, with the same pick id, while the new
  // one is constructed.
  self->Cart.reset();
  self->Cart = std::make_unique<TCartNpc>(this, local ? ground + FirstCartPick : -1);
}
