// The waypoint step that players, event NPCs and object characters share.
#include "world/characters/human.h"

void THuman::NextWaypoint() {
  if (WaypointIndex == WaypointCount) return;
  const bool begin = WaypointIndex == 0;
  if (!begin && (X != TargetX || Y != TargetY)) return;
  WaypointIndex = begin ? 2 : WaypointIndex + 1;
  // A count the server or a search left past the list ends the walk rather
  // than reading past it.
  if (WaypointIndex < 1 || WaypointIndex > MaxWaypoints) {
    WaypointIndex = WaypointCount;
    return;
  }
  const TWaypoint& next = Waypoints[size_t(WaypointIndex)];
  TargetX = next.X;
  TargetY = next.Y;
  Idle = false;
  Pose = DirectionTo(X, Y, TargetX, TargetY);
}
