#pragma once
// TTurtleHand (effect 242): a hand slam of the turtle boss that throws every fighter of the side
// back and down.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/fighter_state.h"
#include "platform/clock.h"

class TTurtleHand {
 public:
  TTurtleHand(int32_t caster, int32_t target);
  ~TTurtleHand();
  TTurtleHand(const TTurtleHand&) = delete;
  TTurtleHand& operator=(const TTurtleHand&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  std::array<TFighterState, 10> TargetStates{};
  TDateTime Stamp = 0;
  int32_t Wait = 0;
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();
};
