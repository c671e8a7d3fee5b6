// A character's movement by the tick toward its target, the cell under its
// feet, the scene mode and speed, the animation clock, the jump arc and the
// rule chain that decides how its figure is drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/main_window.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "world/characters/base_player.h"
#include "world/characters/follow_npc.h"
#include "world/characters/gar.h"
#include "world/characters/gar_npc.h"
#include "world/characters/horse.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
// Pixels per millisecond: with the usual Speed of 0.16, staff move at 0.22.
constexpr double StaffSpeedBonus = 0.06;
constexpr uint32_t IdleFrameMs = 230;
constexpr uint32_t WalkFrameMs = 100;
constexpr uint32_t SlowActionFrameMs = 110;
constexpr int32_t ScreenEdge = 10;

// The two tests together pick out the figure whose screen position leads its world position; for
// others the world position leads.
bool IsLocal(const THuman& h) {
  return Player && h.Id == Player->Id && h.PickId == 0;
}

uint16_t LocalMapNo() {
  return Player ? Player->MapNo : 0;
}
}  // namespace

// UpdateMove must run first, since ApplyStep adds the StepX and StepY it has just worked out.
void THuman::Step() {
  UpdateMove();
  ApplyStep();
}

// Turns the time since the last call into a distance and splits it over both axes. On arrival the
// figure snaps to its target with a zero step, so the ApplyStep that follows adds nothing.
void THuman::UpdateMove() {
  const bool localFights = Player && Player->FightState != 0;
  if (!localFights && RidingMount) SetAction(ActRide);
  if (RidingChariot && ChariotSeat) {
    const uint8_t rest = TGar::RideAction(*this, ChariotSeat->ChariotKind);
    if (rest != Action) SetAction(rest);
  }
  if (LookNo == 217 && !Idle) SetAction(ActStand);

  double extra = MountSpeedBonus();
  if (IsRaceMap(LocalMapNo())) {
    if (IsLocal(*this)) {
      // Subtracting Speed cancels it in the sum below, so on a race map only MapSpeed counts: 100
      // gives 0.2 pixels per millisecond.
      extra = Player->MapSpeed / 500.0 - Speed;
    } else if (Kind == 2) {
      const int32_t slot = HumManage ? HumManage->IndexOfId(Id) : 0;
      if (slot == 0) return;
      if (const auto* self = dynamic_cast<const TBasePlayer*>(this))
        extra = self->MapSpeed / 500.0 - Speed;
    }
  }
  // This replaces the mount or race value instead of adding to it.
  if ((Kind == 1 || Kind == 2) && IsStaffId(Id)) extra = StaffSpeedBonus;

  const uint32_t now = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps to zero.
  const uint32_t elapsed = now - MoveTime;
  MoveTime = now;
  const double dist = (Speed + extra) * elapsed;

  // Other figures are re-anchored from world to screen as the view scrolls. The local one goes the
  // opposite way just below, from screen to world.
  if (!IsLocal(*this)) {
    ScreenX = X - MapViewX();
    ScreenY = Y - MapViewY();
  }
  X = MapViewX() + ScreenX;
  Y = MapViewY() + ScreenY;

  const int32_t dx = TargetX - X;
  const int32_t dy = TargetY - Y;
  const int32_t d = RoundEven(dist);
  // One step that covers both axis distances counts as arrival, which prevents overshooting. At
  // 0.16 over 50 ms, d is 8, so dx 6 and dy -8 arrive at once.
  if (d >= std::abs(dx) && d >= std::abs(dy)) {
    StepX = 0;
    StepY = 0;
    X = TargetX;
    Y = TargetY;
    ScreenX = X - MapViewX();
    ScreenY = Y - MapViewY();
    // Runs once per walk: setting Idle keeps later calls at the same target from restarting the
    // standing or riding action.
    if (!Idle) {
      const uint8_t g = GroundUnderFeet();
      // A cell value with its lowest bit set is not taken over, so Ground keeps the last even
      // value.
      if ((g & 1) == 0) Ground = g;
      SetAction(FightState != 0 ? ActStand : RidingMount ? ActRide : ActStand);
      Idle = true;
      Jumping = 0;
    }
    return;
  }
  // r is the slope and c the cosine of the direction; the 0.001 avoids dividing by zero on a
  // vertical walk. For dx 30, dy 40 and d 10, r is about 1.333 and c 0.6, giving steps of 6 and 8.
  const double r = std::fabs(dy / (dx + 0.001));
  const double c = 1 / std::sqrt(r * r + 1);
  StepX = RoundEven(c * d);
  if (dx < 0) StepX = -StepX;
  StepY = RoundEven(r * c * d);
  if (dy < 0) StepY = -StepY;
  if (StepX == 0 && StepY == 0) return;
  const uint8_t g = GroundUnderFeet();
  if ((g & 1) == 0) Ground = g;
}

void THuman::ApplyStep() {
  if (!IsLocal(*this)) {
    ScreenX += StepX;
    ScreenY += StepY;
    X += StepX;
    Y += StepY;
    return;
  }
  // Bit 1 of the result keeps ScreenX still and bit 2 ScreenY. With both set, X and Y can be left
  // alone too, because UpdateMove derives them again from the view and the screen position.
  const int32_t s = Map ? Map->ScrollWithPlayer(StepX, StepY, ScreenX, ScreenY) : 0;
  if (s == 3) return;
  // The limit is tested before the step is added: with a size of 800, a figure at 789 stepping 8
  // reaches 797 and then stops. Steps back inward still pass.
  const auto follow = [](int32_t& screen, int32_t step, int32_t size) {
    if ((step > 0 && screen < size - ScreenEdge) || (step < 0 && screen >= ScreenEdge + 1))
      screen += step;
  };
  if ((s & 1) == 0) follow(ScreenX, StepX, ScreenWidth);
  if ((s & 2) == 0) follow(ScreenY, StepY, ScreenHeight);
  X += StepX;
  Y += StepY;
}

// Also refreshes CellX and CellY, even when the position is outside the grid or there is no map;
// the result is then 0.
uint8_t THuman::GroundUnderFeet() {
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  const int32_t wx = MapViewX() + ScreenX;
  const int32_t wy = MapViewY() + ScreenY;
  CellX = (wx - offsetX) / MapCellSize;
  CellY = (wy - offsetY) / MapCellSize;
  if (!Map || CellX < 0 || CellY < 0 || CellX > Map->GridColumns || CellY > Map->GridRows) return 0;
  return Map->CellAt(wx, wy);
}

// Derives the mode from the last three digits of the map number and resets Speed. 10000 gives mode
// 0 and the slower 0.128, while 10850 gives mode 1 because the 10 thousands are exempt from mode
// 3.
uint8_t THuman::SetSceneMode() {
  const uint32_t m = LocalMapNo();
  const uint32_t hundreds = m % 1000 / 100;
  Speed = 0.16;
  // These maps must be caught before the digit rules: 12804 would otherwise get mode 3 and 13452
  // mode 1.
  switch (m) {
    case 12804:
    case 12822:
    case 13452:
    case 13842:
    case 13843:
    case 15841:
    case 15842:
    case 20852:
      SceneMode = 2;
      return SceneMode;
    default:
      break;
  }
  if (hundreds == 8 && m / 1000 != 10)
    SceneMode = 3;
  else if (hundreds == 5 || hundreds == 6)
    SceneMode = 2;
  else if (m % 1000 != 0)
    SceneMode = 1;
  else {
    SceneMode = 0;
    Speed = 0.128;
  }
  return SceneMode;
}

// The target moves along with the position, otherwise the next UpdateMove would walk the figure
// back to its old target.
void THuman::PlaceAt(int32_t x, int32_t y) {
  X = x;
  Y = y;
  TargetX = x;
  TargetY = y;
  ScreenX = x - MapViewX();
  ScreenY = y - MapViewY();
  Pose = 12;
  Idle = true;
}

// Only records the waypoint. TargetX and TargetY stay as they are, so this call alone does not
// change where UpdateMove heads.
void THuman::SetDestination(int32_t x, int32_t y) {
  WaypointCount = 2;
  WaypointIndex = 0;
  Waypoints[2] = {x, y};
}

namespace {
// The set and figure number that draw a character's body.
struct TBodySet {
  Trole_show* Set;
  int32_t Figure;
};
TBodySet BodySetOf(const THuman& h) {
  switch (h.BodyType) {
    case 1:
      return {RoleShow002, 2000 + h.LookNo};
    case 2:
      return {RoleShow003, 3000 + h.LookNo};
    default:
      return {RoleShow001, 1000 + h.LookNo};
  }
}
}  // namespace

void THuman::CurrentFrameSize(int32_t& width, int32_t& height) const {
  width = 0;
  height = FigureHeight;
  const TBodySet body = BodySetOf(*this);
  if (!body.Set) return;
  // The size is left in the set's own fields, which other figures share, so it must be read before
  // the set is used again.
  body.Set->ReadFrameInfo(body.Figure, Frame, Pose);
  width = body.Set->FrameWidth;
  height = std::max(height, body.Set->FrameHeight);
}

uint8_t THuman::NextFrame(uint8_t frame, uint8_t forced) {
  return NextFrame(frame, forced, GetTickCount());
}

// Advances at most one frame per call, however late it comes. Idle figures use 230 ms and walking
// ones 100 ms, unless a special action or a ridden follower overrides that.
uint8_t THuman::NextFrame(uint8_t frame, uint8_t forced, uint32_t now) {
  uint32_t interval = Idle ? IdleFrameMs : WalkFrameMs;
  if (Action == 38) interval = SlowActionFrameMs;
  if (Action == 34) {
    const TBodySet body = BodySetOf(*this);
    // Action 34 is slowed only if its pose has more than two frames.
    if (body.Set && body.Set->GetFrameCount(body.Figure, Pose) > 2) interval = SlowActionFrameMs;
  }
  // A ridden follower takes its mount's walking interval while its rider walks.
  // Followers are of kind 4 from their making: other figures, drawn layer
  // after layer, skip the cast.
  if (const auto* mount = Kind == 4 ? dynamic_cast<const TFollowNpc*>(this) : nullptr;
      mount && mount->Ridden && mount->Owner && !mount->Owner->Idle)
    interval = MountFrameInterval(LookNo, NpcCategory);
  if (TicksPassed(interval, FrameTime, now)) {
    FrameTime = now;
    frame = uint8_t(frame + 1);
  }
  if (frame >= FrameCount) {
    // Outside a fight a fallen figure stays on its last frame: with four frames, 4 becomes 3
    // again. Other poses restart at 0, as does a FrameCount of 0.
    if (FrameCount > 0 && (FightState == 0 || FightState == 4) && PoseGroup(Pose) == ActFall) {
      frame = uint8_t(FrameCount - 1);
      HeldFrame = frame;
    } else {
      frame = 0;
    }
  }
  // 255 means no forced frame. A forced one is returned after the clock above has run, so the
  // timing carries on beneath it.
  return forced != 255 ? forced : frame;
}

void THuman::ApplyJumpArc() {
  if (!Jumping || JumpHold) return;
  if (SkillMode == 2) return;
  // Keeps the ground height before ScreenY is raised. The local figure's ScreenY has to return to
  // it before the next UpdateMove, which would otherwise take the lift into Y.
  JumpBaseY = ScreenY;
  const double distance = std::hypot(double(TargetX) - X, double(TargetY) - Y);
  const int32_t d = RoundEven(distance);
  // h rises from 0 at either end to 180 halfway, and the square term rounds off the peak. With
  // JumpSpan 200, 100 pixels left lift the figure by 83, 50 left by 66, and 0 by nothing.
  const int32_t h = RoundEven((0.5 - std::fabs(d / (JumpSpan + 0.001) - 0.5)) * 360);
  JumpLift = RoundEven(h - 0.003 * h * h);
  ScreenY -= JumpLift;
  JumpY = ScreenY;
}

namespace {
// Draws one figure of a set in a pose with the character's frame clock.
void DrawFrom(THuman& h, Trole_show* set, int32_t figure, uint8_t pose, uint8_t mode, uint8_t level,
              uint32_t extra) {
  if (!set) return;
  set->Draw(figure, pose, h.FrameCount, h.Frame, h, true, 255, mode, level, extra, false);
}

// State 4 counts as being out of a fight, just like 0.
bool InFight(const THuman& h) {
  return h.FightState != 0 && h.FightState != 4;
}

void DrawFightMarker(THuman& h, uint8_t mode, uint8_t level, uint32_t extra) {
  DrawFrom(h, RoleShow001, 1020, 0, mode, level, extra);
}
}  // namespace

// The first rule that fits draws the figure and returns, so the order is the priority: water, pose
// 58, the local player's fight, a fight seen from the map, mounts and chariots, then plain layers.
void THuman::DrawFigure(uint8_t layer, uint8_t mode, uint8_t level, uint32_t extra) {
  if (ScreenX < -50 || ScreenY < -50 || ScreenX >= 850 || ScreenY >= 750) return;
  if (FCtrl && (FCtrl->LayerMask & layer) != 0) return;
  const bool player = Kind == 1 || Kind == 2;
  const bool mapWater = Player && Player->MapMode == 2;
  const uint16_t mapNo = LocalMapNo();

  if (Ground == 2 || mapWater) {
    if ((mapNo == 57401 || mapNo == 60441 || mapNo == 61441) && (BodyType == 1 || BodyType == 2)) {
      const bool third = mapNo != 61441;
      if (BodyType == 1) {
        DrawFrom(*this, RoleShow002b, 2600 + LookNo, 0, mode, level, extra);
        DrawFrom(*this, RoleShow002bh, 2700 + HeadNo, 0, mode, level, extra);
        if (third) DrawFrom(*this, RoleShow002bc, 2800, 0, mode, level, extra);
      } else {
        DrawFrom(*this, RoleShow003b, 3600 + LookNo, 0, mode, level, extra);
        DrawFrom(*this, RoleShow003bh, 3700 + HeadNo, 0, mode, level, extra);
        if (third) DrawFrom(*this, RoleShow003bc, 3800, 0, mode, level, extra);
      }
      return;
    }
    if (TeamState == 2 && !mapWater) return;
    if (InFight(*this)) {
      // Cleared first so that the pose chosen below is the walking one.
      Idle = false;
      if (Kind == 3)
        DrawFrom(*this, RoleShow001, 1016, CurrentPose(Idle ? ActStand : ActWalk), mode, level,
                 extra);
      else
        DrawFightMarker(*this, mode, level, extra);
    } else if (player) {
      // The tests run from strongest to weakest, so DisplayFlag beats map 60000, which beats the
      // figure's own ShipFigure; 1016 is left for the rest.
      int32_t figure = 1016;
      uint8_t pose = CurrentPose(Action);
      const auto* self = dynamic_cast<const TBasePlayer*>(this);
      if (Form1 && Form1->DisplayFlag != 0) {
        figure = 1000;
        pose = 0;
      } else if (mapNo == 60000) {
        figure = 1525;
      } else if (ShipFigure != 0) {
        figure = int32_t(ShipFigure);
      } else if (self && self->MemberCount == 4) {
        figure = 1043;
      }
      DrawFrom(*this, RoleShow001, figure, pose, mode, level, extra);
    } else if (Kind == 3) {
      DrawLayers(mode, level, extra);
    } else if (Kind == 16) {
      DrawFrom(*this, RoleShow001, 1043, CurrentPose(Action), mode, level, extra);
    }
    // No chariot is drawn on water, but it still has to keep up with its rider.
    if (RidingChariot && ChariotSeat) ChariotSeat->ChariotFollowsRider(*this);
    return;
  }

  if (player && Pose == 58) {
    const uint8_t localBody = Player ? Player->BodyType : 0;
    if (localBody != 0) {
      if (EmotionNo != 125) EmotionNo = 125;
      if (BodyType == 1) {
        DrawFrom(*this, RoleShow002k, 2610 + LookNo, Pose, mode, level, extra);
        DrawFrom(*this, RoleShow002kh, 2710 + HeadNo, Pose, mode, level, extra);
      } else if (BodyType == 2) {
        DrawFrom(*this, RoleShow003k, 3610 + LookNo, Pose, mode, level, extra);
        DrawFrom(*this, RoleShow003kh, 3710 + HeadNo, Pose, mode, level, extra);
      }
      return;
    }
    // Without a local body type the pose is dropped, and the figure goes on through the rules
    // below as a standing one.
    SetAction(ActStand);
  }

  if (Player && Player->FightState != 0) {
    if (RidingMount && Horse && Action == ActRide) Horse->DrawMount(*this);
    DrawLayers(mode, level, extra);
    if (ShowWeapon && Action != ActStand && Kind != 2) {
      // The weapon is drawn with the same Frame as the body; putting it back keeps that extra draw
      // from disturbing the body's animation.
      const uint8_t savedFrame = Frame;
      Trole_show* set = WeaponNo >= 3000   ? RoleShow003w
                        : WeaponNo >= 2000 ? RoleShow002w
                                           : RoleShow001w;
      DrawFrom(*this, set, WeaponNo, Pose, mode, level, extra);
      Frame = savedFrame;
    }
    return;
  }

  const uint8_t chariotKind = RidingChariot && ChariotSeat ? ChariotSeat->ChariotKind : 0;
  // Seen from the map, a fighter is replaced by a marker. Kind 3 and riders of chariot kinds 6, 7
  // and 11 pass on to the rules below.
  if (Kind != 3 && InFight(*this) &&
      !(RidingChariot && (chariotKind == 6 || chariotKind == 7 || chariotKind == 11))) {
    if (Kind == 6) {
      DrawLayers(mode, level, extra);
      const auto* chariot = dynamic_cast<const TGarNpc*>(this);
      const uint8_t own = chariot ? chariot->ChariotKind : 0;
      const bool tall = own == 6 || own == 7 || own == ChariotCamp;
      // A 400 ms loop taken straight from the clock: 130 ms each for frames 0 and 1, then 140 ms
      // for frame 2.
      const uint32_t phase = GetTickCount() % 400;
      const uint8_t frame = phase < 130 ? 0 : phase < 260 ? 1 : 2;
      const int32_t savedY = ScreenY;
      // Places the sign relative to the figure's height: at ScreenY 300 and height 120 it goes to
      // 270 for a tall chariot, otherwise 250. ScreenY is restored afterwards.
      ScreenY = ScreenY - FigureHeight + (tall ? 90 : 70);
      if (RoleShow001) {
        uint8_t frameState = frame;
        RoleShow001->Draw(own == 6 || own == 7 ? 1200 : 1202, 0, FrameCount, frameState, *this,
                          true, frame, mode, level, extra, false);
      }
      ScreenY = savedY;
    } else {
      DrawFightMarker(*this, mode, level, extra);
    }
    return;
  }

  switch (NpcCategory) {
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 22:
    case 23:
      DrawFrom(*this, RoleShow001, 1000 + LookNo, Pose, mode, level, extra);
      return;
    default:
      break;
  }
  // The mount goes first so that the rider's layers lie over it.
  if (RidingMount && Horse) {
    Horse->DrawMount(*this);
    DrawLayers(mode, level, extra);
    return;
  }
  if (TGarNpc* chariot = RidingChariot && ChariotSeat ? ChariotSeat->Chariot() : nullptr) {
    // The chariot comes to its rider's seat; the one lower on the screen is drawn over the other.
    const uint8_t kind = ChariotSeat->ChariotKind;
    // Both calls must come before the comparison below, which needs the chariot's final ScreenY.
    ChariotSeat->ChariotFollowsRider(*this);
    SeatShift(*chariot, kind, 5, *this, 1);
    const auto drawRider = [&] {
      SeatShift(*this, kind, 0, *this, 1);
      // Reached in a fight only by the figures that the marker rule above let through.
      if (InFight(*this))
        DrawFightMarker(*this, mode, level, extra);
      else
        DrawLayers(mode, level, extra);
      SeatShift(*this, kind, 0, *this, 2);
    };
    // A chariot at 320 covers a rider at 300; at equal heights the rider is drawn on top.
    if (chariot->ScreenY > ScreenY) {
      drawRider();
      ChariotSeat->DrawChariot(*this);
    } else {
      ChariotSeat->DrawChariot(*this);
      drawRider();
    }
    return;
  }
  DrawLayers(mode, level, extra);
}
