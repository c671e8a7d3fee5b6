// The local player's walks: click-to-walk, the keyboard step, the automatic walk and the reach
// test, its stop and the works a walk ends, with their requests.
#include <algorithm>
#include <array>
#include <string>

#include "core/anim_pack_level.h"
#include "core/identity_window.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/gar.h"
#include "world/characters/gar_npc.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/path_search.h"
#include "world/player/player.h"

namespace {
constexpr int32_t NoticeMs = 1500;
constexpr int32_t DiscNoticeMs = 5000;
bool DiscNoticeShown = false;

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
  if (RidingChariot && ChariotSeat && !TGarNpc::MovesWithRider(ChariotSeat->ChariotKind))
    return true;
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
  // A walk under way from a blocked cell goes back to its waypoint: that is no failure to
  // find a way.
  if (!Idle && PathCellBlocked(CellX, CellY)) {
    BackToCurrentWaypoint();
    return true;
  }
  switch (PlanWalkToTarget(true)) {
    case TWalkPlan::NoWay:
      return false;
    case TWalkPlan::Refused:
      return true;
    case TWalkPlan::Sent:
      break;
  }
  if (RidingMount && Pose < 8) Pose = uint8_t(Pose + 18);
  return true;
}

// From the cell of the position to the cell of the target: a walk already under way from a
// blocked cell goes back to its waypoint; else the path, and with a way found its request
// (6/1). A target without a way leaves the player where it stands, rather than walking
// straight through what blocks it. A click may end beyond a siege line the path led across:
// its last waypoint is tested once the path is known.
TPlayer::TWalkPlan TPlayer::PlanWalkToTarget(bool testLastWaypoint) {
  if (!PlanPathToTarget()) return TWalkPlan::NoWay;
  SetAction(ActWalk);
  if (WaypointCount < 1) {
    TargetX = X;
    TargetY = Y;
    return TWalkPlan::NoWay;
  }
  const TWaypoint& last = Waypoints[size_t(WaypointCount)];
  if (testLastWaypoint && !CanWalkTo(last.X, last.Y)) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ไม่สามารถข้ามไป"), NoticeMs);
    WaypointCount = 0;
    WaypointIndex = 0;
    TargetX = X;
    TargetY = Y;
    return TWalkPlan::Refused;
  }
  const TWaypoint& before = Waypoints[size_t(std::max(WaypointCount - 1, 1))];
  TargetX = last.X;
  TargetY = last.Y;
  RestPose = DirectionTo(before.X, before.Y, last.X, last.Y);
  if (FConnect) FConnect->Send(6, 1);
  FaceTarget();
  return TWalkPlan::Sent;
}

bool TPlayer::PlanPathToTarget() {
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  CellX = (X - offsetX) / MapCellSize;
  CellY = (Y - offsetY) / MapCellSize;
  GoalCellX = (TargetX - offsetX) / MapCellSize;
  GoalCellY = (TargetY - offsetY) / MapCellSize;
  if (!Idle && PathCellBlocked(CellX, CellY)) {
    BackToCurrentWaypoint();
    return false;
  }
  Idle = false;
  PlanPath();
  return true;
}

void TPlayer::BackToCurrentWaypoint() {
  const size_t current = size_t(std::clamp(WaypointIndex, 1, MaxWaypoints));
  TargetX = Waypoints[current].X;
  TargetY = Waypoints[current].Y;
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

void TPlayer::KeyboardStep() {
  if (StallOpen == 1) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ในระหว่างตั้งแผงไม่สามารถเคลื่อนย้าย"), NoticeMs);
    return;
  }
  if (Hidden) {
    Idle = false;
    return;
  }
  if (!CanWalkTo(TargetX, TargetY)) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ไม่สามารถข้ามไป"), NoticeMs);
    TargetX = X;
    TargetY = Y;
    return;
  }
  PlanWalkToTarget(false);
}

void TPlayer::HaltOrStep(uint8_t mode) {
  constexpr uint8_t Halt = 3;
  if (mode != Halt) {
    KeyboardStep();
    return;
  }
  WaypointCount = 0;
  WaypointIndex = 0;
  TargetX = X;
  TargetY = Y;
  RestPose = Pose;
  Idle = true;
  if (FConnect) FConnect->Send(6, 2);
}

namespace {
constexpr uint32_t MinuteMs = 60000;
// The legs of the automatic walk by direction 1..8: the offsets from the point it began at.
constexpr std::array<TPoint, 9> AutoWalkLegs = {{
    {0, 0},
    {0, 0},
    {-100, -100},
    {-200, 0},
    {-100, 100},
    {0, 0},
    {100, -100},
    {200, 0},
    {100, 100},
}};
}  // namespace

TPoint TPlayer::WalkLeg(uint8_t leg) {
  return leg < AutoWalkLegs.size() ? AutoWalkLegs[leg] : TPoint{};
}

void TPlayer::WalkToScreenPoint(int32_t x, int32_t y) {
  if (!Px_HInputDevice) return;
  const TPoint kept = Px_HInputDevice->GetMousePoint();
  Px_HInputDevice->SetMousePos(x, y);
  WalkTo();
  Px_HInputDevice->SetMousePos(kept.X, kept.Y);
}

void TPlayer::StartAutoWalk(uint8_t minutes) {
  if (StallOpen == 1) {
    ClearStall();
    if (FConnect) FConnect->Send(23, 31);
  }
  const uint32_t now = GetTickCount();
  if (AutoWalking == 0) {
    AutoWalkStart = now;
    AutoWalkEnd = now;
    AutoWalkX = X;
    AutoWalkY = Y;
    AutoWalkDirection = 2;
    const TPoint leg = AutoWalkLegs[AutoWalkDirection];
    WalkToScreenPoint(ScreenX + leg.X, ScreenY + leg.Y);
    AutoWalking = 1;
  }
  AutoWalkEnd += uint32_t(minutes) * MinuteMs;
  if (Px_MsgPanel)
    Px_MsgPanel->ShowMessage(
        cp874("เดินแบบอัตโนมัติ") + std::to_string((AutoWalkEnd - now) / 1000) + cp874("วินาที"),
        NoticeMs);
}

void TPlayer::StopAutoWalk() {
  AutoWalking = 0;
  if (FConnect) FConnect->Send(23, 48);
}

void TPlayer::AutoWalkFrame() {
  if (AutoWalking != 1 || !Idle) return;
  // Tick differences, so that the walk ends right across the counter's wrap.
  if (GetTickCount() - AutoWalkStart >= AutoWalkEnd - AutoWalkStart) {
    StopAutoWalk();
    return;
  }
  AutoWalkDirection = uint8_t((AutoWalkDirection & 7) + 1);
  const TPoint leg = AutoWalkLegs[AutoWalkDirection];
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  WalkToScreenPoint(AutoWalkX + leg.X - viewX, AutoWalkY + leg.Y - viewY);
}

bool TPlayer::CanReach(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  if (!PlanPathToTarget()) return false;
  bool reached = false;
  if (WaypointCount >= 1) {
    const TWaypoint& last = Waypoints[size_t(WaypointCount)];
    reached = last.X / MapCellSize == x / MapCellSize && last.Y / MapCellSize == y / MapCellSize;
  }
  WaypointCount = 0;
  Waypoints.fill(TWaypoint{});
  TargetX = X;
  TargetY = Y;
  return reached;
}

void TPlayer::StopWork() {
  if (WorkKind == 0) return;
  WorkKind = 0;
  if (FConnect) FConnect->Send(39, 50);
}

void TPlayer::StopBuilding() {
  if (BuildKind == 0) return;
  BuildKind = 0;
  if (FConnect) FConnect->Send(39, 51);
}

void TPlayer::AskEnterChariot() {
  EndAction();
  ChariotRequestPending = 1;
  if (FConnect) FConnect->Send(41, 1);
}
