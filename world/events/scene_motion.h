#pragma once
// What the actors of a story scene share: time as date-time stamps, the
// speed of each speed kind and the one movement step toward a target that
// the ground, the roles and the pictures all take.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/clock.h"

// Milliseconds since the date-time stamp, rounded (halves to even).
int64_t SceneElapsedMs(TDateTime stamp);
// True when more than ms milliseconds have passed since the stamp.
inline bool SceneIntervalPassed(int64_t ms, TDateTime stamp) {
  return SceneElapsedMs(stamp) > ms;
}
// The same, and then the stamp starts again from now.
bool SceneTimerDue(TDateTime& stamp, int64_t ms);
// Pixels per millisecond: 0.08 slow (1), 0.12 normal (2), 0.4 fast (3);
// any other kind moves as a normal one.
double SceneSpeed(int32_t speedKind);

// One step of elapsedMs toward the target: the axis with the larger
// distance moves the whole step, the other its share of it; a step longer
// than both distances lands on the target, and then the answer is true.
bool SceneMoveStep(int32_t& x, int32_t& y, int32_t targetX, int32_t targetY, int64_t elapsedMs,
                   int32_t speedKind);

// Step n of an actor's table; a number past the table (the timeline moves
// one past an actor's last step) reads as an empty step.
template <class Step, size_t N>
const Step& StepOf(const std::array<Step, N>& steps, int32_t n) {
  static const Step none{};
  return n >= 0 && size_t(n) < N ? steps[size_t(n)] : none;
}
