#pragma once
// THorizontalCrush (effect 43): three boulders drop onto the target's row, roll across the
// screen along a fixed path for that row and squash the row flat.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/fighter_state.h"
#include "platform/clock.h"

class TLight;

class THorizontalCrush {
 public:
  THorizontalCrush(int32_t caster, int32_t target);
  ~THorizontalCrush();
  THorizontalCrush(const THorizontalCrush&) = delete;
  THorizontalCrush& operator=(const THorizontalCrush&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  std::array<TFighterState, 5> TargetStates{};
  TDateTime Stamp = 0;
  int32_t Wait = 0;
  // The squash's stamp: the row is pressed down a tenth each 100 ms from it on.
  TDateTime SquashStamp = 0;
  std::array<std::unique_ptr<TLight>, 10> Dust;
  std::array<uint8_t, 5> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();
  void DrawOver();
};
