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
  if (Px_Undeviating && Px_Undeviating->Visible) return;
  if (MapMode == 2 || MoveLocked != 0) return;
  if (EventManage && (EventManage->EventRunning || EventManage->ResultRunning != 0)) return;
  if (StallOpen == 1) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ในระหว่างตั้งแผงไม่สามารถเคลื่อนย้าย"), NoticeMs);
    return;
  }
  if (RidingChariot && ChariotSeat && !ChariotMayWalk(ChariotSeat->Kind)) return;
  if (!Px_HInputDevice) return;
  const int32_t mx = Px_HInputDevice->MouseX;
  const int32_t my = Px_HInputDevice->MouseY;
  if (mx < 0 || my < 0 || mx >= 800 || my >= 600) return;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  TargetX = mx + viewX;
  TargetY = my + viewY;
  CellX = (X - offsetX) / MapCellSize;
  CellY = (Y - offsetY) / MapCellSize;
  if (Hidden) {
    Idle = false;
    return;
  }
  GoalCellX = (TargetX - offsetX) / MapCellSize;
  GoalCellY = (TargetY - offsetY) / MapCellSize;
  if (!Idle && PathCellBlocked(CellX, CellY)) {
    const size_t current = size_t(std::clamp(WaypointIndex, 1, MaxWaypoints));
    TargetX = Waypoints[current].X;
    TargetY = Waypoints[current].Y;
    return;
  }
  Idle = false;
  PlanPath();
  SetAction(ActWalk);
  if (WaypointCount < 1) {
    // A click that finds no way leaves the player where it stands, rather
    // than walking straight through what blocks it.
    TargetX = X;
    TargetY = Y;
    return;
  }
  const TWaypoint& last = Waypoints[size_t(WaypointCount)];
  const TWaypoint& before = Waypoints[size_t(std::max(WaypointCount - 1, 1))];
  TargetX = last.X;
  TargetY = last.Y;
  RestPose = DirectionTo(before.X, before.Y, last.X, last.Y);
  if (FConnect) FConnect->Send(6, 1);
  FaceTarget();
  if (RidingMount && Pose < 8) Pose = uint8_t(Pose + 18);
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
