/*
 * Turns elapsed time into whole-pixel steps toward a target, with the timers and speeds those
 * steps need.
 */
#include "world/events/scene_motion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world/characters/human.h"

int64_t SceneElapsedMs(TDateTime stamp) {
  return std::llrint(std::nearbyint((Now() - stamp) * MSecsPerDay));
}

bool SceneTimerDue(TDateTime& stamp, int64_t ms) {
  if (!SceneIntervalPassed(ms, stamp)) return false;
  stamp = Now();
  return true;
}

double SceneSpeed(int32_t speedKind) {
  switch (speedKind) {
    case 1:
      return 0.08;
    case 3:
      return 0.4;
    default:
      return 0.12;
  }
}

bool SceneMoveStep(int32_t& x, int32_t& y, int32_t targetX, int32_t targetY, int64_t elapsedMs,
                   int32_t speedKind) {
  const double d = std::nearbyint(double(elapsedMs) * SceneSpeed(speedKind));
  const double ax = std::fabs(double(targetX) - x), ay = std::fabs(double(targetY) - y);
  // A step equal to the larger distance is not a landing and answers false.
  if (d > ax && d > ay) {
    x = targetX;
    y = targetY;
    return true;
  }
  // The leading axis keeps ratio 0, so min gives it all of d. For distances 300 and 100 and d =
  // 12, ry is about 3: x moves 12, y 4. The 0.001 terms prevent division by zero.
  double rx = 0, ry = 0;
  if (ay <= ax)
    ry = ax / (0.001 + ay);
  else
    rx = ay / (0.001 + ax);
  const double sx = std::min(d, d / (0.001 + rx)), sy = std::min(d, d / (0.001 + ry));
  const int32_t mx = RoundEven(sx), my = RoundEven(sy);
  if (targetX > x)
    x += mx;
  else if (targetX < x)
    x -= mx;
  if (targetY > y)
    y += my;
  else if (targetY < y)
    y -= my;
  return false;
}
