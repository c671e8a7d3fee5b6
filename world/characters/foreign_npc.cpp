// The object characters of a camp-war map: their walk, their place on a
// free cell and the character manager's messages that make, move and free
// them.
#include "world/characters/foreign_npc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "social/city_manage.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/map/path_search.h"
#include "world/player/player.h"

namespace {
constexpr int32_t PlaceReach = 300;
constexpr uint8_t CellTaken = CellBlocked | CellOccupied;

// The goal point of the move off a blocked cell, false when there is none.
bool PlaceGoal(const THuman& h, int32_t& gx, int32_t& gy) {
  // With no local player or no rally point for its city there is no goal, and the caller then
  // leaves the character where it stands.
  if (!Player || !TCityManage::RallyPoint(Player->CampWarCity, gx, gy)) return false;
  const double dx = gx - h.X, dy = gy - h.Y;
  if (std::abs(dx) > PlaceReach || std::abs(dy) > PlaceReach) {
    // The step is cut to length 300 along the same slope: dx 400, dy 300 give r 0.75, c 240 and a
    // goal 240 across and 180 down. The added 0.001 keeps a whole-number dx of 0 from dividing by
    // zero.
    const double r = std::abs(dy / (dx + 0.001));
    const double c = PlaceReach / std::sqrt(r * r + 1);
    gx = h.X + int32_t(std::copysign(std::round(c), dx));
    gy = h.Y + int32_t(std::copysign(std::round(r * c), dy));
  }
  return gx > 0 && gy > 0 && gx < 65535 && gy < 65535;
}
}  // namespace

TForeignNpc::TForeignNpc(int32_t pickId) : TBaseNpc(pickId) {
  Kind = 16;
  Idle = true;
  Pose = AddPose(ActWalk, 4);
  SetAction(ActStand);
}

void TForeignNpc::UpdateMove() {
  NextWaypoint();
  THuman::UpdateMove();
}

void TForeignNpc::WalkTo(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  Idle = false;
  // The planner receives only the character, so target and goal cell must be set before the call.
  GoalCellX = x / MapCellSize;
  GoalCellY = y / MapCellSize;
  PlanNpcWalk(*this);
}

void TForeignNpc::PlaceOnFreeCell() {
  TPathCell cell = CellOfPoint(X, Y);
  cell.C = std::max(cell.C, 0);
  cell.R = std::max(cell.R, 0);
  if ((PathCellAttribute(cell.C, cell.R) & CellTaken) == 0) return;
  int32_t gx = 0, gy = 0;
  if (!PlaceGoal(*this, gx, gy)) return;
  // The flood starts at the goal, not at the character, and must run before NearestOnLine, which
  // is given only the blocked cell.
  Flood(CellOfPoint(gx, gy), false, 1);
  const TPathCell free = NearestOnLine(cell);
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  X = MapCellSize * free.C + 2 + offsetX;
  Y = MapCellSize * free.R + 15 + offsetY;
  // The target moves along with the position, or the character would still be heading for the
  // blocked point.
  TargetX = X;
  TargetY = Y;
  ScreenX = X - MapViewX();
  ScreenY = Y - MapViewY();
}

void THumManage::ReceiveObjects(const std::vector<TObjectRecord>& records) {
  for (const TObjectRecord& r : records) {
    // Freeing first means a repeated index replaces the earlier character.
    ObjectHumans.Free(r.Index);
    TForeignNpc* o = ObjectHumans.Make(r.Index);
    if (!o) continue;
    o->PickId = ObjectPickId(r.Index);
    o->LoadNpcRecord(uint16_t(r.NpcNo), false);
    o->Present = true;
    o->FightState = r.FightState;
    o->X = r.X;
    o->Y = r.Y;
    o->TargetX = r.X;
    o->TargetY = r.Y;
    o->ScreenX = o->X - MapViewX();
    o->ScreenY = o->Y - MapViewY();
    // This comes last because it reads X and Y, and it returns early on a free cell, leaving the
    // values set above.
    o->PlaceOnFreeCell();
  }
  UpdateObjectCount();
}

void THumManage::ReceiveObjectMove(uint8_t index, uint16_t x, uint16_t y) {
  if (TForeignNpc* o = ObjectHumans[index]) o->WalkTo(x, y);
}

void THumManage::ReceiveObjectRemove(uint8_t index) {
  ObjectHumans.Free(index);
}

// The result is the highest occupied index, not a tally: entries 2 and 5 alone give 5, an empty
// table gives 0.
void THumManage::UpdateObjectCount() {
  ObjectCount = 0;
  for (int32_t i = int32_t(ObjectHumans.size()) - 1; i >= 1; --i)
    if (ObjectHumans[size_t(i)]) {
      ObjectCount = i;
      return;
    }
}
