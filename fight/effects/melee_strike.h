#pragma once
// What the close-combat effects share at their strike: the spark and the slash at the target, the
// still spark and slash of the repeated strikes, and the strike itself (the hit sound, the lights
// and one hit applied).
#include <cstdint>

#include "fight/effects/effect_steps.h"

// The two random offsets of the test attack's last strike, which other effects read too.
struct TStrikeOffsets {
  int32_t X = 0;
  int32_t Y = 0;
};
extern TStrikeOffsets StrikeOffsets;

// The spark on slot 6 at a random point of the target, shown only by the first attacker of a
// target whose queued result was not blocked.
void StartSpark(int32_t caster, int32_t target, bool firstAttacker);
// The slash on slot 7 near the target, at a random point and of one of two speeds.
void StartSlash(int32_t caster, int32_t target);
// The slash at a point: frames 1..9 of 9 at 25 ms, or 1..4 at 50 ms.
void StartSlashAt(int32_t caster, TPoint at, bool quick);
// The repeated strikes' lights: a staying spark on slot 6 at the target, the quick slash on
// slot 7.
void StartStrikeLights(int32_t caster, int32_t target);
// One strike: the hit sound (phase 1, step 1), the spark and the slash, one hit applied with the
// take-a-hit pose.
void Strike(int32_t caster, int32_t target, bool firstAttacker);
// The hit sound and one hit with the take-a-hit pose, no lights.
void PlainStrike(int32_t caster, int32_t target);

// Counts one more attacker on a target (at most 255) and answers whether it is the first.
bool CountAttacker(int32_t target);
void UncountAttacker(int32_t target);

constexpr double RunSpeed = 0.72;
// The fight state of a dash with its after-images.
constexpr uint8_t DashState = 3;
