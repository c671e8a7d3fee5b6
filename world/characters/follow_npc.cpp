// A follower on the map: its place behind its owner, its walk there and its
// drawing with the child icon.
#include "world/characters/follow_npc.h"

#include <algorithm>

#include "hud/option_form.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "world/characters/base_player.h"
#include "world/player/player.h"

namespace {
constexpr uint8_t ChildCategory = 53;
constexpr int32_t ChildIconRise = 17;
}  // namespace

void TFollowNpc::PlaceAtOwner() {
  const auto* owner = dynamic_cast<const TBasePlayer*>(Owner);
  if (!owner) return;
  const TWaypoint& point = owner->Trail[std::min<size_t>(Order, owner->Trail.size() - 1)];
  X = TargetX = point.X;
  Y = TargetY = point.Y;
  Waypoints[2] = point;
  SetSpeed(owner->Speed);
  MoveTime = GetTickCount();
  Pose = DirectionTo(point.X, point.Y, owner->X, owner->Y);
  if (owner->TeamState != 0) Visible = 0;
}

void TFollowNpc::UpdateMove() {
  if (WaypointIndex != WaypointCount && !(Player && Player->MapMode == 2)) {
    NextWaypoint();
    if (WaypointIndex != WaypointCount) {
      Idle = false;
      Pose = DirectionTo(X, Y, TargetX, TargetY);
    }
  }
  THuman::UpdateMove();
}

void TFollowNpc::Draw() {
  if (HiddenWithOwner()) return;
  DrawRisingText();
  const auto* owner = dynamic_cast<const TBasePlayer*>(Owner);
  if (owner && owner->Hidden) return;
  if (Ground == 2 || !Visible || Ridden) return;
  DrawFigure(1, 1, 255, 0);
  DrawChildIcon();
}

void TFollowNpc::DrawChildIcon() {
  if (NpcCategory != ChildCategory || !PicDB) return;
  if (Player && IsRaceMap(Player->MapNo)) return;
  const uint8_t info = Hx_OptionForm ? Hx_OptionForm->infoDisplayB : 1;
  // The icon stands left of the name where the name is written.
  const bool named = (info >= 1 && info <= 3) || MouseOver;
  const int32_t d = named ? 4 * int32_t(Name.size()) + 26 : 13;
  int32_t y = (Jumping ? JumpY : ScreenY) - FigureHeight - ChildIconRise;
  if (Player && Player->FightState == 0 && Player->SceneMode == 0)
    y = ScreenY - FigureHeight / 2 - ChildIconRise;
  PicDB->DrawColorKey(PicDB->GetIndex("icon_Child"), ScreenX - d, y);
}
