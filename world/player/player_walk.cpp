// Click-to-walk of the local player and its stop, with their requests.
#include "core/anim_pack_level.h"
#include "core/identity_window.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/gar.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/path_search.h"
#include "world/player/player.h"

namespace {
constexpr int32_t NoticeMs = 1500;
constexpr int32_t DiscNoticeMs = 5000;
bool DiscNoticeShown = false;

bool ChariotMayWalk(uint8_t kind) {
  return (kind >= 1 && kind <= 5) || kind == 7;
}
}  // namespace

void TPlayer::WalkTo() {
  if (!DiscNoticeShown && !AnimPackParts[9]) {
    DiscNoticeShown = true;
    if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(
          cp874("ยังไม่ได้ติดตั้งแผ่น [VE Dovovu] เวอร์ชั่นล่าสุดหน้าจอแสดงคำเตือนกับเสียงดนตรีผิดปกติ!"),
          DiscNoticeMs);
  }
  const int32_t mx = Px_HInputDevice ? Px_HInputDevice->MouseX : -1;
  const int32_t my = Px_HInputDevice ? Px_HInputDevice->MouseY : -1;
  const bool onScreen = mx >= 0 && my >= 0 && mx < 800 && my < 600;
  WalkToward(mx + (Map ? Map->ViewX : 0), my + (Map ? Map->ViewY : 0), onScreen);
}

bool TPlayer::WalkToPoint(int32_t x, int32_t y) {
  return WalkToward(x, y, true);
}

bool TPlayer::WalkToward(int32_t x, int32_t y, bool onScreen) {
  if (Px_Undeviating && Px_Undeviating->Visible) return true;
  if (MapMode == 2 || MoveLocked != 0) return true;
  if (EventManage && (EventManage->EventRunning || EventManage->ResultRunning != 0)) return true;
  if (StallOpen == 1) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ในระหว่างตั้งแผงไม่สามารถเคลื่อนย้าย"), NoticeMs);
    return true;
  }
  if (RidingChariot && ChariotSeat && !ChariotMayWalk(ChariotSeat->Kind)) return true;
  if (!onScreen) return true;
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  TargetX = x;
  TargetY = y;
  CellX = (X - offsetX) / MapCellSize;
  CellY = (Y - offsetY) / MapCellSize;
  if (Hidden) {
    Idle = false;
    return true;
  }
  GoalCellX = (TargetX - offsetX) / MapCellSize;
  GoalCellY = (TargetY - offsetY) / MapCellSize;
  if (!Idle && PathCellBlocked(CellX, CellY)) {
    const size_t current = size_t(std::clamp(WaypointIndex, 1, MaxWaypoints));
    TargetX = Waypoints[current].X;
    TargetY = Waypoints[current].Y;
    return true;
  }
  Idle = false;
  PlanPath();
  SetAction(ActWalk);
  if (WaypointCount < 1) {
    // A click that finds no way leaves the player where it stands, rather
    // than walking straight through what blocks it.
    TargetX = X;
    TargetY = Y;
    return false;
  }
  const TWaypoint& last = Waypoints[size_t(WaypointCount)];
  const TWaypoint& before = Waypoints[size_t(std::max(WaypointCount - 1, 1))];
  TargetX = last.X;
  TargetY = last.Y;
  RestPose = DirectionTo(before.X, before.Y, last.X, last.Y);
  if (FConnect) FConnect->Send(6, 1);
  FaceTarget();
  if (RidingMount && Pose < 8) Pose = uint8_t(Pose + 18);
  return true;
}

void TPlayer::StopWalk(uint8_t lock) {
  if (MoveLocked == 1) return;
  MoveLocked = lock;
  if (Idle) return;
  WaypointCount = 0;
  WaypointIndex = 0;
  TargetX = X;
  TargetY = Y;
  RestPose = Pose;
  if (FConnect) FConnect->Send(6, 2);
}
