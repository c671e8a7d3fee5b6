#pragma once
// What the first group's status objects share: the seal that holds a fighter in a look while a
// sealing status lasts, and the step by which a size status grows or shrinks its fighter.
#include <cstddef>
#include <cstdint>

#include "fight/effects/effect_steps.h"
#include "fight/fighter_state.h"

// The fighter of a place takes the action and the seal byte, and backs its look up, so that
// effects that put it back return it to the sealed look.
void SealOwner(int32_t owner, uint8_t sealByte, uint8_t action);
// The seal byte goes and the fighter is put back on its cell in its own look, no results applied.
void UnsealOwner(int32_t owner);

// The smallest, normal and largest size of a fighter, in tenths.
constexpr int8_t SmallestScale = 5;
constexpr int8_t NormalScale = 10;
constexpr int8_t LargestScale = 13;
// The fighter's size, and a new one for both of its axes.
int8_t ScaleOf(int32_t owner);
void SetScale(int32_t owner, int8_t scale);
// Every 100 ms (the wait renewed) the fighter's size moves by one toward the target, by step
// +1 or -1, until it reaches the target or the limit in the step's direction. The size statuses
// start the wait when they are made.
constexpr uint32_t ScaleGrowthMs = 100;
void StepScale(int32_t owner, TEffectWait& growth, int8_t target, int8_t step);
// What the two size statuses share: the first step shows the light on the holder's slot 2 and
// sets the look byte of the holder's kind, the later ones step the size toward the target; the
// end puts the light out, the look byte back to 0 and the size back to normal.
void StepSizeStatus(int32_t owner, THolderKind holder, uint8_t look, uint8_t& step,
                    TEffectWait& growth, int8_t target, int8_t direction);
void EndSizeStatus(int32_t owner, THolderKind holder);
// The point of the fighter's own cell, and its position.
TPoint OwnCellPoint(int32_t owner);
TPoint OwnerPoint(int32_t owner);
