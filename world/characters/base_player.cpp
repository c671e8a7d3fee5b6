// The players' shared part: construction, the waypoint walk, the trail and
// the party that walks behind its leader.
#include "world/characters/base_player.h"

#include <algorithm>
#include <cstdlib>

#include "items/vender_item.h"
#include "media/light.h"
#include "platform/clock.h"
#include "world/characters/cart_npc.h"
#include "world/characters/follow_npc.h"
#include "world/characters/pet_npc.h"
#include "world/characters/players.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
constexpr int32_t TrailStep = 20;
}  // namespace

TBasePlayer::TBasePlayer(int32_t pickId) : THuman(pickId) {
  Dyes.fill(4);
  BannerTime = GetTickCount();
  FigureHeight = 90;
  for (auto& follower : Followers) follower = std::make_unique<TFollowNpc>(-1, this);
}

TBasePlayer::~TBasePlayer() = default;

// Not built yet: the side lights beside the player; nothing adds one, so the map change has none
// to remove.
void TBasePlayer::ClearSideLights() {}

int32_t TBasePlayer::FollowerSlotOfOrder(uint8_t order) const {
  for (size_t slot = 1; slot < Followers.size(); ++slot)
    if (Followers[slot] && Followers[slot]->Present && Followers[slot]->Order == order)
      return int32_t(slot);
  return 0;
}

int32_t TBasePlayer::FollowerIndexOfId(int32_t id) const {
  for (size_t slot = 1; slot < Followers.size(); ++slot)
    if (Followers[slot] && Followers[slot]->Present && Followers[slot]->Id == id)
      return int32_t(slot);
  return 0;
}

void TBasePlayer::Step() {
  THuman::Step();
  if (Companion) Companion->Step();
}

void TBasePlayer::SetAction(uint8_t action) {
  THuman::SetAction(action);
  if (Companion) Companion->MirrorAction();
}

void TBasePlayer::ApplyStaffLook() {
  if (!IsStaffId(Id)) return;
  BodyType = 0;
  LookNo = 120;
}

void TBasePlayer::WalkWaypoints() {
  if (WaypointIndex == WaypointCount) return;
  if (Player && Player->MapMode == 2) return;
  NextWaypoint();
}

void TBasePlayer::LeadTheParty() {
  const size_t count = std::min<size_t>(MemberCount, Members.size() - 1);
  for (size_t m = 1; m <= count; ++m) {
    if (Player && Members[m].Id == Player->Id) {
      Player->WalkStraightTo(Trail[m]);
    } else if (Members[m].Index >= 1) {
      if (TPlayers* member = Players[size_t(Members[m].Index)]) member->WalkStraightTo(Trail[m]);
    }
  }
}

void TBasePlayer::UpdateMove() {
  WalkWaypoints();
  if (std::abs(Trail[0].X - X) >= TrailStep || std::abs(Trail[0].Y - Y) >= TrailStep) {
    for (size_t i = Trail.size() - 1; i > 0; --i) Trail[i] = Trail[i - 1];
    Trail[0] = {X, Y};
  }
  if (TeamState == 0) FollowTrail();
  if (TeamState == 1 && !Idle) LeadTheParty();
  if (Companion) Companion->WalkStraightTo(Trail[1]);
  // The local player kneels in the water of the two boat maps once it
  // stands there, and is ready to kneel again after its next walk.
  if (Player && this == Player) {
    if (!Idle) {
      Player->WaterPoseSet = 0;
    } else if ((Player->MapNo == 57401 || Player->MapNo == 60441) && Ground == 2 &&
               Player->WaterPoseSet == 0) {
      DoAction(46);
      Player->WaterPoseSet = 1;
    }
  }
  THuman::UpdateMove();
}
