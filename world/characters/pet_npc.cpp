// A player's mechanism companion: shown and hidden by the server, catching up with its owner
// along the owner's trail, copying the owner's actions.
#include "world/characters/pet_npc.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "games/apparatus_menu.h"
#include "platform/clock.h"
#include "world/characters/base_player.h"
#include "world/characters/cart_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/player/player.h"

// Visible stays 0 until SwitchCompanion has loaded a figure, so DrawCompanion draws nothing before
// that.
TPetNpc::TPetNpc(int32_t pickId, uint32_t ownerSlot) : TBaseNpc(pickId), OwnerSlot(ownerSlot) {
  Kind = 19;
  Visible = 0;
}

// The differences are taken in double, so far apart coordinates can't overflow. Offsets of 90 and
// 120 give 150, just enough to start a companion following.
int32_t Distance(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  return RoundEven(std::hypot(double(ax) - bx, double(ay) - by));
}

// Looked up on each call instead of kept as a pointer, so an emptied slot gives null; callers must
// check for it.
TBasePlayer* TPetNpc::Owner() const {
  if (OwnerSlot == 0) return Player;
  return OwnerSlot < Players.size() ? Players[OwnerSlot] : nullptr;
}

// The target is copied along with the position, so the distance UpdateMove measures starts at 0
// and the companion doesn't set off at once. Equal waypoint index and count mean no walk is left.
void TPetNpc::PlaceAtOwner() {
  const TBasePlayer* owner = Owner();
  if (!owner) return;
  X = owner->X;
  Y = owner->Y;
  TargetX = owner->TargetX;
  TargetY = owner->TargetY;
  ScreenX = owner->ScreenX;
  ScreenY = owner->ScreenY;
  Waypoints[2] = {X, Y};
  SetSpeed(owner->Speed);
  MoveTime = GetTickCount();
  WaypointIndex = 0;
  WaypointCount = 0;
}

// Two thresholds keep the companion from starting and stopping in turn: it begins at 150, goes on
// at 100 and stops at 65, while a companion at rest stays put at 100. The distance is between the
// two targets, not the positions.
void TPetNpc::UpdateMove() {
  if (const TBasePlayer* owner = Owner()) {
    const int32_t d = Distance(owner->TargetX, owner->TargetY, TargetX, TargetY);
    if (d >= CompanionFollowDistance) Following = 1;
    if (Following && WaypointIndex != WaypointCount) {
      StepAlongTrail(*this);
      // Set after the trail step, so the mount's bonus counts in the speed that THuman::UpdateMove
      // then finds.
      if (owner->Action == ActRide) Speed = owner->Speed + owner->MountSpeedBonus();
      if (d <= CompanionStopDistance) Following = 0;
    }
  }
  THuman::UpdateMove();
}

// The owner's action is compared before it is mapped, so 59 against the companion's 46 still
// counts as different and SetAction is called again.
void TPetNpc::MirrorAction() {
  const TBasePlayer* owner = Owner();
  if (!owner || owner->Action == Action) return;
  switch (owner->Action) {
    case ActRide:
    case 58:
      SetAction(ActStand);
      break;
    case 59:
      SetAction(46);
      break;
    default:
      SetAction(owner->Action);
      break;
  }
}

void TPetNpc::DrawCompanion() {
  const TBasePlayer* owner = Owner();
  if (!owner || owner->FightState != 0 || owner->Hidden || Ground == 2 || !Visible) return;
  DrawFigure(1, 1, 255);
}

// The figure is loaded only while the companion isn't visible. Switching on one already shown just
// moves it to its owner, so a changed CompanionKind shows after an off and an on.
void SwitchCompanion(TBasePlayer& owner, int32_t slot, bool on) {
  if (!on) {
    owner.Companion.reset();
    return;
  }
  if (!owner.Companion) owner.Companion = std::make_unique<TPetNpc>(-1, uint32_t(slot));
  TPetNpc& c = *owner.Companion;
  if (!c.Visible) {
    c.LoadNpcRecord(TTq_ApparatusMenu::FigureNo(owner.CompanionKind), false);
    c.Visible = 1;
    c.OwnerSlot = uint32_t(slot);
    c.StartDirection = THuman::PoseDirection(owner.Pose);
  }
  // Needs OwnerSlot set above, since PlaceAtOwner finds the owner through it.
  c.PlaceAtOwner();
}

void THumManage::ReceiveCompanions(const std::vector<std::pair<int32_t, bool>>& switches) {
  // A list may name every player of the map: each id's slot is looked up in one pass over the
  // table rather than one search per record. The first slot holding an id is its slot, as
  // IndexOfId gives it.
  std::unordered_map<int32_t, int32_t> slots;
  slots.reserve(switches.size());
  // A slot of 0 stands for not found yet; an id listed twice gets one entry.
  for (const auto& [id, on] : switches) slots.emplace(id, 0);
  const int32_t last =
      HighestPlayerSlot < int32_t(Players.size()) ? HighestPlayerSlot : int32_t(Players.size()) - 1;
  // Starts at 1 because slot 0 stands for the local player, who is not switched by this loop.
  for (int32_t k = 1; k <= last; ++k) {
    if (!Players[size_t(k)]) continue;
    const auto named = slots.find(Players[size_t(k)]->Id);
    if (named != slots.end() && named->second == 0) named->second = k;
  }
  // Records are applied in list order, so the last one for an id decides. Ids with no slot are
  // skipped.
  for (const auto& [id, on] : switches) {
    const int32_t slot = slots[id];
    if (slot == 0) continue;
    if (TPlayers* p = Players[size_t(slot)]) SwitchCompanion(*p, slot, on);
  }
}
