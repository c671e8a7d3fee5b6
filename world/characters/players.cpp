/*
 * Moves the other players each frame: those sharing the local player's leader in map mode 2, or
 * with a target within a screen's size of the view centre, walk, and the rest are put straight on
 * their target.
 */
#include "world/characters/players.h"

#include <cstdlib>

#include "core/frame_globals.h"
#include "world/map/map.h"
#include "world/player/player.h"

TSlotTable<TPlayers, 801, THumManage> Players;

void TPlayers::UpdateMove() {
  if (WaypointIndex == WaypointCount && Idle && TeamState == 0) {
    Pose = RestPose;
    Action = PoseGroup(RestPose);
  }
  if (Player && Player->MapMode == 2 && LeaderId == Player->LeaderId) {
    TBasePlayer::UpdateMove();
    return;
  }
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  if (std::abs(viewX + ScreenCenterX - TargetX) < ScreenWidth &&
      std::abs(viewY + ScreenCenterY - TargetY) < ScreenHeight) {
    TBasePlayer::UpdateMove();
    return;
  }
  PlaceAt(TargetX, TargetY);
  // Followers are scattered on the first jump only; repeated calls for the same target leave them
  // standing.
  StayJumpedAt(TargetX, TargetY);
  StepX = 0;
  StepY = 0;
}
