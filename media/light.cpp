/*
 * Takes one effect from start to end: a start call finds the picture, derives the frame size and
 * resets the state, then Update and Draw take turns on it. Update changes the lasting position and
 * the fade level. Draw shifts X and Y for an arc or an orbit, records the trail, draws, and puts
 * the saved position back. Fade, trail, orbit and jitter must be set after the start call, which
 * switches them off.
 */
#include "media/light.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "core/time_helpers.h"
#include "fight/fight_field.h"
#include "media/picture_store.h"
#include "platform/random.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

int32_t Round(double v) {
  return int32_t(std::llrint(v));
}

}  // namespace

int64_t MillisecondsSince(TDateTime stamp) {
  return std::llrint((Now() - stamp) * MSecsPerDay);
}

namespace {
// Lights are made on the loading thread as well as on the main one.
std::atomic<int32_t> LightsAlive{0};
}  // namespace

TLight::TLight() : FrameStamp(Now()) {
  ++LightsAlive;
}

TLight::~TLight() {
  --LightsAlive;
}

int32_t LiveLights() {
  return LightsAlive.load();
}

void TLight::StartByName(const std::string& Name, uint32_t Interval, uint8_t First, uint8_t Last,
                         uint8_t Rows, uint8_t NewMode, int32_t StartX, int32_t StartY,
                         uint8_t NewAlpha, bool NewLoop, uint16_t NewYOffset, int32_t ToX,
                         int32_t ToY, double NewSpeed, uint8_t NewArcDirection) {
  // Start has already stored its Number here and keeps it; a start by name, or Number 0, makes an
  // idle light 1.
  if (Active == 0) Active = 1;
  Fading = false;
  PictureName = Name;
  FrameInterval = Interval;
  Alpha = NewAlpha;
  Loop = NewLoop;
  YOffset = NewYOffset;
  FirstFrame = First;
  LastFrame = Last;
  FrameRows = Rows;
  Speed = NewSpeed;
  ArcDirection = NewArcDirection;

  PictureIndex = -1;
  if (PicDB) {
    PictureIndex = PicDB->GetIndex(Name);
    // A picture missing from the index gets one try through FindInPacks; the second lookup decides
    // whether it is there.
    if (PictureIndex == -1) {
      PicDB->FindInPacks(Name, 0, 0);
      PictureIndex = PicDB->GetIndex(Name);
    }
  }
  // A strip of no rows has no frame height rather than a division by zero.
  if (PictureIndex != -1 && Rows != 0) {
    Width = uint16_t(PicDB->GetWidth(PictureIndex));
    FrameHeight = uint16_t(PicDB->GetHeight(PictureIndex) / Rows);
  } else {
    Width = 0;
    FrameHeight = 0;
  }

  X = StartX;
  Y = StartY;
  if (NewMode == 3 && (StartX != 0 || StartY != 0)) {
    TargetX = ToX;
    TargetY = ToY;
  } else if (NewMode == 4 && (StartX != 0 || StartY != 0)) {
    SetShadowMove(StartX, StartY, ToX, ToY);
  }
  SetJitter(0, 0);
  TrailOn = false;
  Orbiting = false;
  Mode = NewMode;
  // DrawShadow measures the remaining distance from the ground point, so an arc begins at height 0
  // even before the first MoveStep.
  GroundX = X;
  GroundY = Y;
  MoveStamp = FrameStamp = Now();
  ShadowOn = true;
  FrameIndex = 0;
}

void TLight::Start(int32_t Number, uint32_t Interval, uint8_t First, uint8_t Last, uint8_t Rows,
                   uint8_t NewMode, int32_t StartX, int32_t StartY, uint8_t NewAlpha, bool NewLoop,
                   uint16_t NewYOffset, int32_t ToX, int32_t ToY, double NewSpeed,
                   uint8_t NewArcDirection) {
  Active = Number;
  PictureName = "L" + std::to_string(Number);
  StartByName(PictureName, Interval, First, Last, Rows, NewMode, StartX, StartY, NewAlpha, NewLoop,
              NewYOffset, ToX, ToY, NewSpeed, NewArcDirection);
}

bool TLight::FrameDue(uint32_t Interval) {
  // Exactly Interval is not enough: with 100 ms the frame is due at 101. Restarting from now makes
  // a long pause cost one frame, not several.
  if (MillisecondsSince(FrameStamp) > int64_t(Interval)) {
    FrameStamp = Now();
    return true;
  }
  return false;
}

bool TLight::Draw(bool Software) {
  // Both coordinates must be at or below zero to suppress the draw: X = -5, Y = 300 still shows.
  // True keeps the owner from seeing an end.
  if ((X <= 0 && Y <= 0) || Active == 0) return true;
  if (FightField && FollowsShake) SetOffset(FightField->ShakeOffset);
  JitterStep();
  // The shadow is drawn before Y is lifted, and the trail is recorded after the displacements, so
  // after-images follow the path seen on screen.
  DrawShadow();
  OrbitStep();
  UpdateTrail();

  const int32_t low = std::min(FirstFrame, LastFrame), high = std::max(FirstFrame, LastFrame);
  // First 8, last 5 gives low 5 and high 8, so indexes 0 to 3 show frames 8, 7, 6, 5. At height
  // 60, frame 8 is picture rows 420 to 480.
  const int32_t frame = FirstFrame <= LastFrame ? low + FrameIndex : high - FrameIndex;
  SrcRect = TRect{0, (frame - 1) * FrameHeight, Width, frame * FrameHeight};

  const int32_t x = X - Width / 2 + OffsetX + JitterX;
  const int32_t y = Y - FrameHeight + YOffset + OffsetY + JitterY;
  if (PicDB) {
    if (Alpha == 255) {
      if (Software)
        PicDB->DrawColorKeyRect(PictureIndex, x, y, SrcRect, nullptr, Mirror);
      else
        PicDB->DrawRect(PictureIndex, x, y, SrcRect, true, 0);
    } else {
      if (Software)
        PicDB->DrawLightAlphaRect(PictureIndex, x, y, SrcRect, Alpha, Mirror);
      else
        PicDB->DrawAlpha(PictureIndex, TRect{x, y, x + Width, y + FrameHeight}, SrcRect, Alpha,
                         true, 0);
    }
  }
  DrawTrail();

  bool result = true;
  if (FrameDue(FrameInterval)) {
    ++FrameIndex;
    // A running fade holds the last frame, so the effect neither ends nor loops until the fade
    // stops.
    if (Fading && low + FrameIndex > high) FrameIndex = uint8_t(high - low);
    if (low + FrameIndex > high) {
      // Play-once reports its end through Active; the result stays true.
      if (Mode == 2) {
        Active = 0;
        Mode = 0;
      } else if (Loop) {
        FrameIndex = 0;
      } else {
        FrameIndex = uint8_t(high - low);
        result = false;
      }
    }
  }
  // The displacement lasts for one draw; left in place it would add up from frame to frame.
  if (Mode == 4) Y = SavedY;
  if (Orbiting) {
    X = SavedX;
    Y = SavedY;
  }
  return result;
}

void TLight::Update() {
  if (Mode == 3 || Mode == 4) MoveStep();
  if (Fading) StepFade();
}

void TLight::MoveStep() {
  // True here means an earlier step, or the start itself, put the light on its target. Ending it
  // only now leaves room for a Draw at the target after the step that reached it.
  Arrived = X == TargetX && Y == TargetY;
  const int64_t elapsed = MillisecondsSince(MoveStamp);
  MoveStamp = Now();
  const int32_t step = Round(double(elapsed) * Speed);
  const int32_t dx = std::abs(TargetX - X), dy = std::abs(TargetY - Y);
  if (Arrived) {
    Active = 0;
    Mode = 0;
  }
  if (step > dx && step > dy) {
    X = TargetX;
    Y = TargetY;
    Arrived = true;
    return;
  }
  double stepX = 0, stepY = 0;
  // The longer axis takes the whole step, the shorter its share: dx 30, dy 60, step 10 moves Y by
  // 10 and X by 5. The 0.001 terms prevent division by zero, and the minimum caps the share at the
  // step.
  if (dy > dx) {
    stepY = step;
    stepX = std::min<double>(step, step / (0.001 + dy / (dx + 0.001)));
  } else {
    stepX = step;
    stepY = std::min<double>(step, step / (0.001 + dx / (dy + 0.001)));
  }
  if (X < TargetX)
    X += Round(stepX);
  else if (X > TargetX)
    X -= Round(stepX);
  if (Y < TargetY)
    Y += Round(stepY);
  else if (Y > TargetY)
    Y -= Round(stepY);
  GroundX = X;
  GroundY = Y;
}

void TLight::StepFade() {
  FadeAlpha += FadeStep;
  // Staying within 1 to 254 keeps a blended light from reaching 255, which Draw takes as opaque. A
  // light already at 255 stays opaque throughout the fade.
  if (FadeAlpha > 254) {
    FadeAlpha = 254;
    Fading = false;
  } else if (FadeAlpha < 1) {
    FadeAlpha = 1;
    Fading = false;
  }
  if (FadeAlpha == FadeTarget) Fading = false;
  if (Alpha != 255) Alpha = uint8_t(FadeAlpha);
}

void TLight::SetFade(int32_t StartAlpha, int32_t Step, int32_t Count) {
  if (StartAlpha < 1 || StartAlpha > 254) return;
  FadeAlpha = StartAlpha;
  FadeStep = Step;
  // Start 200, step -20, count 5 gives target 100, reached on the fifth Update. The 64-bit product
  // cannot overflow before it is clamped.
  FadeTarget = int32_t(std::clamp<int64_t>(int64_t{StartAlpha} + int64_t{Step} * Count, 1, 254));
  Fading = true;
}

void TLight::SetTrail(int32_t Count, uint16_t Interval, int8_t AlphaStep) {
  TrailOn = true;
  // A count outside 0 to 4, negative ones included, becomes 4, the last index of TrailPoints.
  TrailCount = uint8_t(Count >= 0 && Count <= 4 ? Count : 4);
  TrailInterval = Interval;
  TrailStamp = Now();
  TrailAlphaStep = AlphaStep;
  TrailPoints.fill(TPoint{});
}

void TLight::SetOrbit(uint16_t Angle, int32_t AngleStep, uint16_t Radius, uint16_t Interval) {
  Orbiting = true;
  OrbitAngle = Angle;
  OrbitAngleStep = AngleStep;
  OrbitRadius = Radius;
  OrbitInterval = Interval;
  OrbitStamp = Now();
}

void TLight::SetOffset(const TPoint& Point) {
  OffsetX = Point.X;
  OffsetY = Point.Y;
}

void TLight::SetJitter(uint16_t RangeX, uint16_t RangeY) {
  JitterRangeX = RangeX;
  JitterRangeY = RangeY;
  JitterX = 0;
  JitterY = 0;
}

void TLight::SetShadowMove(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY) {
  Mode = 4;
  X = FromX;
  Y = FromY;
  TargetX = ToX;
  TargetY = ToY;
  Distance = uint16_t(Round(std::hypot(double(ToX) - FromX, double(ToY) - FromY)));
  ShadowPicture = PicDB ? PicDB->GetIndex("Shadow") : -1;
}

void TLight::DrawShadow() {
  if (Mode != 4) return;
  if (ShadowOn && PicDB) PicDB->DrawColorKeyRect(ShadowPicture, X, Y, TRect{0, 0, 23, 11});
  SavedY = Y;
  const int32_t left = Round(std::hypot(double(TargetX) - GroundX, double(TargetY) - GroundY));
  // Rises from 0 at the start to 180 halfway and falls back to 0 at the target; h is then 83
  // halfway (180 - 97.2) and 66 at either quarter, whatever the distance. The 0.001 covers a move
  // of length 0.
  const int32_t a = Round((0.5 - std::fabs(left / (Distance + 0.001) - 0.5)) * 360);
  const int32_t h = Round(a - 0.003 * a * a);
  if (ArcDirection == 1)
    Y -= h;
  else if (ArcDirection == 2)
    Y += h;
}

void TLight::OrbitStep() {
  if (!Orbiting) return;
  SavedX = X;
  SavedY = Y;
  // X and Y are the orbit's centre: angle 90 with radius 50 draws the light 50 pixels below it.
  X += int32_t(std::trunc(std::cos(OrbitAngle * Pi / 180) * OrbitRadius));
  Y += int32_t(std::trunc(std::sin(OrbitAngle * Pi / 180) * OrbitRadius));
  if (TimePassed(OrbitInterval, OrbitStamp)) {
    OrbitAngle = (OrbitAngle + OrbitAngleStep) % 360;
    OrbitStamp = Now();
  }
}

void TLight::UpdateTrail() {
  if (!TrailOn || !TimePassed(TrailInterval, TrailStamp)) return;
  // Copying from the oldest end keeps each point from being overwritten before it has moved on.
  for (int32_t i = TrailCount; i >= 1; --i) TrailPoints[size_t(i)] = TrailPoints[size_t(i - 1)];
  TrailPoints[0] = TPoint{X, Y};
  TrailStamp = Now();
}

void TLight::DrawTrail() {
  if (!TrailOn || !PicDB) return;
  for (int32_t i = 1; i <= TrailCount; ++i) {
    const TPoint p = TrailPoints[size_t(i)];
    if (p.X == 0 || p.Y == 0) continue;
    const int32_t x = p.X - Width / 2 + OffsetX;
    const int32_t y = p.Y - FrameHeight + YOffset + OffsetY;
    if (Alpha == 255) {
      PicDB->DrawColorKeyRect(PictureIndex, x, y, SrcRect);
    } else {
      // Alpha 200 with step -40 draws the after-images at 160, 120, 80 and 40.
      const int32_t level = std::clamp(Alpha + TrailAlphaStep * i, 0, 255);
      PicDB->DrawLightAlphaRect(PictureIndex, x, y, SrcRect, uint8_t(level));
    }
  }
}

void TLight::JitterStep() {
  if (JitterRangeX == 0 && JitterRangeY == 0) return;
  // One draw of the sign serves both axes, so the two offsets are never of opposite sign.
  const int32_t s = Random(2);
  JitterX = Random(JitterRangeX);
  JitterY = Random(JitterRangeY);
  if (s == 1) {
    JitterX = -JitterX;
    JitterY = -JitterY;
  }
}
