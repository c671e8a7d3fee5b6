// A fighter's fight-state animations: spinning, shaking, the after-image trails, the ghost ahead,
// the split toward a cell, the dash back, the escape upward and the fall, and the end of an
// escape. The world's figure drawing draws the ghosts and trails from the points kept here.
#include <cmath>
#include <cstdlib>

#include "core/main_window.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t SpinMs = 80;
constexpr uint32_t ShakeMs = 80;
constexpr uint32_t TrailMs = 40;
constexpr uint32_t GhostMs = 20;
constexpr uint32_t SplitMs = 40;
constexpr double GhostSpeed = 0.24;  // pixels per millisecond
constexpr int32_t EscapeRise = 300;

// Renews the stamp when the interval has passed since it.
bool Every(uint32_t ms, TDateTime& stamp) {
  if (!TimePassed(ms, stamp)) return false;
  stamp = Now();
  return true;
}

int32_t MsSince(TDateTime stamp) {
  return RoundEven((Now() - stamp) * MSecsPerDay);
}

void FillTrail(THuman& h, int32_t x, int32_t y) {
  for (TWaypoint& p : h.AfterImages) p = {x, y};
}

// The trail moves on by one: each point takes the one before it, from the last down to `to`.
void ShiftTrail(THuman& h, size_t to) {
  for (size_t k = h.AfterImages.size() - 1; k >= to; --k) h.AfterImages[k] = h.AfterImages[k - 1];
}

// A distance d along the straight line of (dx, dy), each part with the sign of its axis (0 or
// more counts as positive).
TPoint Along(double dx, double dy, double d) {
  const TPoint o = SplitBySlope(std::fabs(dy / (dx + 0.001)), d);
  return {dx >= 0 ? o.X : -o.X, dy >= 0 ? o.Y : -o.Y};
}
}  // namespace

void TFightHum::SetFightState(uint8_t state) {
  if (EffectState == 3) AfterImages.fill({});
  EffectState = state;
  switch (state) {
    case 2:
      AnimateShake(true);
      break;
    case 6:
      AnimateDashBack(true);
      break;
    case 7:
      AnimateEscape(true);
      break;
    case 8:
      AnimateFall(true);
      break;
    case 10:
      AnimateLongTrail(true);
      break;
    default:
      break;
  }
}

bool TFightHum::AnimateState() {
  switch (EffectState) {
    case 1:
      AnimateSpin(false);
      break;
    case 2:
      AnimateShake(false);
      break;
    case 3:
      AnimateTrail(false);
      break;
    case 4:
      AnimateGhostAhead(false);
      break;
    case 5:
      AnimateSplit(false);
      break;
    case 6:
      AnimateDashBack(false);
      break;
    case 7:
      // The escape may end with the fighter taken off the field.
      if (!AnimateEscape(false)) return false;
      break;
    case 8:
      AnimateFall(false);
      break;
    case 10:
      AnimateLongTrail(false);
      break;
    default:
      break;
  }
  return true;
}

void TFightHum::AnimateSpin(bool) {
  const uint8_t group = Action;
  const uint8_t count = group == 0 || group == 8 || group == 18 ? 8 : 2;
  uint8_t d = uint8_t(PoseDirection(Pose) % count);
  if (Every(SpinMs, StateTime)) d = uint8_t((d + 1) % count);
  Pose = AddPose(group, d);
}

void TFightHum::AnimateShake(bool start) {
  if (start) {
    ShakeX = X;
    ShakeY = Y;
    EffectCounter = 0;
    return;
  }
  if (!Every(ShakeMs, StateTime)) return;
  if (EffectCounter == 0) {
    ShakeX = X;
    ShakeY = Y;
    EffectCounter = 1;
  } else {
    const TPoint back = GetOffsetPoint(2, 12);
    ShakeX = back.X;
    ShakeY = back.Y;
    EffectCounter = 0;
  }
}

namespace {
// The trail of states 3 and 10: while standing it moves on every 40 ms, while moving each time
// the fighter has gone the spacing away from its head.
void StepTrail(TFightHum& h, int32_t spacing) {
  const int32_t x = h.X;
  const int32_t y = h.Jumping ? h.Y - h.JumpLift : h.Y;
  bool shift;
  if (h.Idle) {
    shift = Every(TrailMs, h.StateTime);
  } else {
    const TWaypoint& head = h.AfterImages[0];
    shift = std::hypot(double(x) - head.X, double(y) - head.Y) >= spacing;
  }
  if (!shift) return;
  ShiftTrail(h, 1);
  h.AfterImages[0] = {x, y};
}
}  // namespace

void TFightHum::AnimateTrail(bool start) {
  if (start) {
    FillTrail(*this, X, Y);
    return;
  }
  StepTrail(*this, 30);
}

void TFightHum::AnimateLongTrail(bool start) {
  if (start) {
    FillTrail(*this, X, Y);
    return;
  }
  StepTrail(*this, 60);
  if (Idle) KnockOff = 0;
}

void TFightHum::AnimateGhostAhead(bool start) {
  if (start) {
    EffectCounter = 0;
    return;
  }
  if (Every(GhostMs, StateTime) && EffectCounter < 21) ++EffectCounter;
  const TPoint r = RowOffsetOf(2 * EffectCounter + 15);
  const int32_t s = FacingByPose() == 2 ? 1 : -1;
  AfterImages[1] = {X + s * r.X, Y + s * r.Y};
  AfterImages[0] = {X, Y};
}

void TFightHum::AnimateSplit(bool start, uint8_t row, uint8_t column) {
  if (start) {
    DashRow = row;
    DashColumn = column;
    EffectCounter = 0;
    EffectToggle = 0;
    return;
  }
  if (!Every(SplitMs, StateTime)) return;
  TPoint cell{X, Y};
  if (FightField && DashRow < FieldRows && DashColumn < FieldColumns)
    cell = {FightField->Cells[DashRow][DashColumn].X, FightField->Cells[DashRow][DashColumn].Y};
  const double dx = double(cell.X) - X;
  const double dy = double(cell.Y) - Y;
  const int32_t h = RoundEven(std::hypot(dx, dy)) / 2;
  const TPoint half = Along(dx, dy, h);
  const TWaypoint base{X + half.X, Y + half.Y};
  if (EffectToggle == 6) {
    EffectToggle = 0;
    ++EffectCounter;
  } else {
    ++EffectToggle;
  }
  if (EffectCounter >= 3) {
    EffectCounter = 0;
    EffectState = 0;
    return;
  }
  const TPoint o = Along(dx, dy, double(h / 3 * EffectCounter));
  AfterImages[1] = {base.X + o.X, base.Y + o.Y};
  AfterImages[2] = {base.X - o.X, base.Y - o.Y};
  if (EffectCounter == 0) EffectCounter = 1;
}

void TFightHum::AnimateDashBack(bool start) {
  if (start) {
    EffectCounter = 0;
    EffectToggle = 0;
    FillTrail(*this, X, Y);
    StateTime = Now();
    return;
  }
  const TWaypoint home = AfterImages[0];
  if (EffectCounter >= 2) {
    X = TargetX = ScreenX = home.X;
    Y = TargetY = ScreenY = home.Y;
    EffectState = 0;
    return;
  }
  TWaypoint aim = home;
  if (EffectCounter == 0) {
    const TPoint r = RowOffsetOf(50);
    const int32_t s = FacingByPose() == 1 ? 1 : -1;
    aim = {home.X + s * r.X, home.Y + s * r.Y};
  }
  TWaypoint& ghost = AfterImages[1];
  const int32_t d = RoundEven(GhostSpeed * MsSince(StateTime));
  const int32_t ax = aim.X - ghost.X;
  const int32_t ay = aim.Y - ghost.Y;
  if (d >= std::abs(ax) && d >= std::abs(ay)) {
    ghost = aim;
  } else {
    const TPoint step = Along(ax, ay, d);
    ghost = {ghost.X + step.X, ghost.Y + step.Y};
  }
  const TWaypoint& second = AfterImages[2];
  if (std::abs(ghost.X - second.X) >= 20 || std::abs(ghost.Y - second.Y) >= 20)
    ShiftTrail(*this, 2);
  if (ghost.X == aim.X && ghost.Y == aim.Y && EffectCounter < 2) ++EffectCounter;
  StateTime = Now();
}

bool TFightHum::AnimateEscape(bool start) {
  if (start) {
    EffectCounter = 0;
    StateTime = Now();
    FillTrail(*this, X, Y);
    AfterImages[2].X = 128;
    SetAction(26);
    if (PlaceIndex() == 0 && FCtrl) FCtrl->DispatchHold = 4;
    return true;
  }
  const TWaypoint head = AfterImages[0];
  if (head.Y - AfterImages[1].Y >= EscapeRise) return true;
  const int32_t rise = RoundEven(GhostSpeed * MsSince(StateTime));
  if (rise < EscapeRise) {
    AfterImages[1] = {head.X, head.Y - rise};
    return true;
  }
  AfterImages[1] = {head.X, head.Y - EscapeRise};
  const bool stays = PlaceIndex() == 0;
  EscapeDone();
  return stays;
}

void TFightHum::AnimateFall(bool start) {
  if (start) {
    SetAction(26);
    return;
  }
  if (HeldFrame == 255) return;
  FlushItemThrows();
  if (!FightField) return;
  const int32_t place = PlaceIndex();
  if (place < 0 || place >= FighterPlaces) return;
  const size_t p = size_t(place);
  if (FightField->Seals[p]) FightField->Seals[p]->Start(11);
  if (FightField->Varies[p]) FightField->Varies[p]->Start(11);
  if (FightField->Faints[p]) FightField->Faints[p]->Start(11);
  if (FightField->Specs[p]) FightField->Specs[p]->Start(11);
  if (FightField->Strongs[p]) FightField->Strongs[p]->Start(11);
}

void TFightHum::EscapeDone() {
  const int32_t place = PlaceIndex();
  if (place != 0) {
    if (FightField) FightField->ResetFighter(place);
    return;
  }
  // Starting the transition first runs a callback still pending, which must not release the
  // hold the escape sets.
  if (Form1) {
    Form1->StartTransition(2);
    Form1->OnTransitionDone = [] {
      if (FightManage) FightManage->CloseFightField();
    };
  }
  if (FCtrl) {
    FCtrl->DispatchHold = 3;
    FCtrl->HideHumans = 1;
  }
  if (Player) Player->FightState = 0;
}
