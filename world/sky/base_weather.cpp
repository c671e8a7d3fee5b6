/*
 * Moves, animates and draws single falling particles in world pixels. A kind's Reset, or Start for
 * TBribe, picks speed, start, target and picture; after that Move steps towards the target and
 * turns the picture frame, and Draw subtracts the view origin. StartTick is shared by all of this:
 * the step length, the frame turning and the waits of the swing are all measured from it, so
 * changing when it is stamped alters all three.
 */
#include "world/sky/base_weather.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "world/events/movie.h"
#include "world/events/scene_ground.h"
#include "world/map/map.h"

namespace {

// Nearest integer, an exact half to the even neighbour.
int32_t RoundEven(double v) {
  // nearbyint follows the current rounding mode, so this relies on the default one: 2.5 gives 2
  // and 3.5 gives 4.
  return int32_t(std::nearbyint(v));
}

// One step of Value towards Target by Step pixels.
void StepTowards(int32_t& value, int32_t target, double step) {
  if (value < target)
    value += RoundEven(step);
  else if (value > target)
    value -= RoundEven(step);
}

TPoint MapView() {
  return Map ? TPoint{Map->ViewX, Map->ViewY} : TPoint{0, 0};
}

}  // namespace

TPoint WeatherOrigin() {
  // While a story scene plays, its weather falls over the scene's own ground, shaken with it.
  if (FCtrl && (FCtrl->MovieMode == 1 || FCtrl->MovieMode == 3) && CurrentMovie &&
      CurrentMovie->Ground)
    return {CurrentMovie->Ground->ViewX + CurrentMovie->ShakeX,
            CurrentMovie->Ground->ViewY + CurrentMovie->ShakeY};
  return MapView();
}

void TBaseWeather::Move() {
  const uint32_t elapsed = GetTickCount() - StartTick;
  // The stamp is renewed by the frame turning and not here, so the step grows from call to call
  // within one frame interval and then starts small again.
  const int32_t d = RoundEven(Speed * double(elapsed));
  const int32_t dx = std::abs(TargetX - X), dy = std::abs(TargetY - Y);
  // Both distances must be strictly shorter than the step. A step that exactly reaches the target
  // is walked below, and the landing is noted on a later call.
  if (d > dx && d > dy) {
    X = TargetX;
    Y = TargetY;
    Arrived = true;
    return;
  }
  double stepX = 0, stepY = 0;
  // The longer axis takes the full step and the shorter one its share, which keeps the path
  // straight: with dx 100, dy 600 and d 6 the particle goes 6 down and about 1 across. The 0.001
  // terms prevent a division by zero when a distance is 0.
  if (dy > dx) {
    stepY = d;
    stepX = std::min<double>(d, d / (0.001 + dy / (0.001 + dx)));
  } else {
    stepX = d;
    stepY = std::min<double>(d, d / (0.001 + dx / (0.001 + dy)));
  }
  StepTowards(X, TargetX, stepX);
  StepTowards(Y, TargetY, stepY);
}

void TBaseWeather::TurnFrame(uint8_t last) {
  if (!TicksPassed(FrameInterval, StartTick)) return;
  // The parameter is the last frame's index, not the count, so a strip of five frames passes 4.
  Frame = Frame >= last ? 0 : uint8_t(Frame + 1);
  StartTick = GetTickCount();
}

void TBaseWeather::TurnSplash(uint8_t last) {
  if (!TicksPassed(FrameInterval, StartTick)) return;
  // While the drop falls the stamp is renewed every interval, which keeps the steps of Move short.
  if (!Arrived) {
    Frame = 0;
    StartTick = GetTickCount();
    return;
  }
  // Once landed the stamp stays, so the splash turns in the later half of every interval.
  if (FrameInterval != 0 && GetTickCount() % FrameInterval > FrameInterval / 2u)
    Frame = Frame >= last ? 1 : uint8_t(Frame + 1);
}

// Runs one step of the swing per call, so its pace follows the drawing rate. With SwayAmp 20 the
// offset goes 5, 10, 15, 20, is held at 20, returns to 0 and then swings to the other side. An
// amplitude below 4 gives a step of 0 and no swing at all.
void TBaseWeather::Sway(uint32_t FirstWait, uint32_t HoldWait) {
  if (!TicksPassed(FirstWait, StartTick)) return;
  const int32_t step = SwayAmp / 4;
  if (SwayPhase == 1) {
    if (TicksPassed(HoldWait, StartTick)) SwayPhase = 2;
    return;
  }
  const bool out = SwayPhase == 0;
  if (SwayDir == 1) {
    if (out) {
      SwayOffset += step;
      if (SwayOffset > SwayAmp) {
        SwayOffset = SwayAmp;
        SwayPhase = 1;
      }
    } else {
      SwayOffset -= step;
      if (SwayOffset < 0) {
        SwayOffset = 0;
        SwayDir = 2;
        SwayPhase = 0;
      }
    }
  } else if (SwayDir == 2) {
    if (out) {
      SwayOffset -= step;
      if (SwayOffset < -SwayAmp) {
        SwayOffset = -SwayAmp;
        SwayPhase = 1;
      }
    } else {
      SwayOffset += step;
      if (SwayOffset >= 0) {
        SwayOffset = 0;
        SwayDir = 1;
        SwayPhase = 0;
      }
    }
  }
}

void TBaseWeather::DrawFrom(const TPoint& origin, bool light) const {
  if (!PicDB) return;
  // Frames lie one below the other in the picture: frame 2 of a strip with frames 40 high covers
  // rows 80 to 120.
  const TRect src{0, Frame * FrameHeight, FrameWidth, (Frame + 1) * FrameHeight};
  // The swing shifts only the drawn position, never X, and is dropped on landing so that the
  // picture rests exactly on its target.
  const int32_t x = X - origin.X + (Arrived ? 0 : SwayOffset);
  const int32_t y = Y - origin.Y;
  // A frame wholly off the screen costs nothing.
  if (x >= 800 || y >= 600 || x + FrameWidth <= 0 || y + FrameHeight <= 0) return;
  if (light)
    PicDB->DrawLightAlphaRect(PicIndex, x, y, src, 200);
  else
    PicDB->DrawColorKeyRect(PicIndex, x, y, src);
}

void TBaseWeather::Draw() {
  DrawFrom(WeatherOrigin(), false);
}

// The kinds call this first and then set their own speed, interval and SwayAmp over it. Active is
// left as it was.
void TBaseWeather::Reset() {
  Frame = 0;
  StartTick = GetTickCount();
  SwayAmp = Random(30);
  Arrived = false;
  SwayDir = 1;
  SwayPhase = 0;
  SwayOffset = 0;
}

void TBaseWeather::TakePicture(const char* name, int32_t frames) {
  // Without a picture store the index is -1 and the sizes are 0. The frame count divides the
  // height, so it must not be 0.
  PicIndex = PicDB ? PicDB->GetIndex(name) : -1;
  FrameWidth = PicDB ? PicDB->GetWidth(PicIndex) : 0;
  FrameHeight = PicDB ? PicDB->GetHeight(PicIndex) / frames : 0;
}

double TBaseWeather::PickSpeed(double slow, double middle, double fast) {
  switch (Random(3) + 1) {
    case 1:
      return slow;
    case 2:
      return middle;
    default:
      return fast;
  }
}

namespace {

// Leaves and snow: from a random point along the top of the view down one screen, drifting up to
// 200 pixels either way.
void StartDrifting(TBaseWeather& w) {
  // The origin is read once, so start and target belong to the same view. Both are world points,
  // and a later scroll does not carry the particle along.
  const TPoint o = WeatherOrigin();
  w.X = o.X + Random(800);
  w.Y = o.Y;
  w.TargetY = o.Y + 600;
  w.TargetX = Random(2) == 0 ? w.X + Random(5) * 50 : w.X - Random(5) * 50;
}

// Rain and stars: from a random point along a top edge wider than the screen, slanting left.
void StartSlanting(TBaseWeather& w, int32_t fallFrom, int32_t fallRange, int32_t left) {
  const TPoint o = WeatherOrigin();
  w.X = o.X + Random(1200);
  w.Y = o.Y;
  // Rain passes 150 and 450 and so lands 150 to 599 pixels below the top, spreading its splashes
  // over the view. Stars pass a range of 0 and fall the full 600.
  w.TargetY = o.Y + fallFrom + (fallRange > 0 ? Random(fallRange) : 0);
  w.TargetX = w.X - left;
}

}  // namespace

void TLeaf::Move() {
  TBaseWeather::Move();
  TurnFrame(4);
}

void TLeaf::Draw() {
  Sway(50, 200);
  TBaseWeather::Draw();
}

void TLeaf::Reset() {
  TBaseWeather::Reset();
  Speed = PickSpeed(0.01, 0.015, 0.02);
  FrameInterval = uint16_t(200 + Random(3) * 100);
  StartDrifting(*this);
  TakePicture("icon_leaves", 5);
  SwayAmp = Random(30);
}

void TSnow::Move() {
  TBaseWeather::Move();
  TurnFrame(3);
}

void TSnow::Draw() {
  Sway(0, 0);
  TBaseWeather::Draw();
}

void TSnow::Reset() {
  TBaseWeather::Reset();
  Speed = PickSpeed(0.01, 0.015, 0.02);
  FrameInterval = uint16_t(200 + Random(3) * 100);
  StartDrifting(*this);
  TakePicture(Random(100) < 90 ? "icon_Snow1" : "icon_Snow2", 4);
  SwayAmp = Random(20);
}

void TRain::Move() {
  TBaseWeather::Move();
  TurnSplash(3);
}

void TRain::Reset() {
  TBaseWeather::Reset();
  Speed = PickSpeed(0.3, 0.4, 0.5);
  FrameInterval = 150;
  StartSlanting(*this, 150, 450, 300);
  TakePicture(Random(100) < 90 ? "icon_Rains1" : "icon_Rains2", 4);
  SwayAmp = 0;
}

void TOnlyRain::Move() {
  TBaseWeather::Move();
  TurnSplash(5);
}

void TOnlyRain::Reset() {
  TBaseWeather::Reset();
  Speed = PickSpeed(0.3, 0.4, 0.5);
  FrameInterval = 150;
  StartSlanting(*this, 150, 450, 50);
  TakePicture(Random(100) < 80 ? "icon_Rains1" : "icon_Rains2", 6);
  SwayAmp = 0;
}

void TStar::Move() {
  TBaseWeather::Move();
  TurnFrame(10);
}

void TStar::Draw() {
  // Stars are blended as light, where the other kinds are drawn with a colour key.
  DrawFrom(WeatherOrigin(), true);
}

void TStar::Reset() {
  TBaseWeather::Reset();
  Speed = PickSpeed(0.1, 0.15, 0.2);
  FrameInterval = 50;
  StartSlanting(*this, 600, 0, 300);
  TakePicture("icon_Star1", 11);
  SwayAmp = 0;
}

void TBribe::Move() {
  TBaseWeather::Move();
  TurnFrame(5);
}

void TBribe::Draw() {
  Sway(50, 200);
  // The target is a point on the map, so the map's view is used even while a story scene moves the
  // weather's origin.
  DrawFrom(MapView(), false);
}

// Does the whole set-up itself without calling Reset, so any new field of the base that needs a
// start value must be set here too. ItemSlot and Active are left to the caller.
void TBribe::Start(int32_t TX, int32_t TY) {
  Speed = PickSpeed(0.012, 0.015, 0.018);
  Frame = 0;
  FrameInterval = uint16_t(250 + Random(3) * 30);
  X = MapView().X + Random(800);
  // High targets fall from a screen or two above; near the top of the map from its edge.
  if (TY > 1200)
    Y = TY - 1200;
  else if (TY > 600)
    Y = TY - 600;
  else
    Y = 0;
  TargetX = TX;
  TargetY = TY;
  TakePicture(Random(10) < 7 ? "Bribe1" : "Bribe2", 6);
  // A stale stamp would make the first Move cover all the time since the previous fall.
  StartTick = GetTickCount();
  SwayAmp = 5 + Random(60);
  Arrived = false;
  SwayDir = 1;
  SwayPhase = 0;
  SwayOffset = 0;
}
