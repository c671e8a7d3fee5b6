#pragma once
// TTurtleLHand (effect 245): the turtle boss's left hand sweeps three times, scattering up to six
// fighters, who then walk back to their cells.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/fighter_state.h"
#include "platform/clock.h"

class TTurtleLHand {
 public:
  TTurtleLHand(int32_t caster, int32_t target);
  ~TTurtleLHand();
  TTurtleLHand(const TTurtleLHand&) = delete;
  TTurtleLHand& operator=(const TTurtleLHand&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  std::array<TFighterState, 6> TargetStates{};
  TDateTime Stamp = 0;
  int32_t Wait = 0;
  std::array<uint8_t, 6> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();

 private:
  bool KnockedItself() const;
};
