#pragma once
// TTurtleLHand (effect 245): the turtle boss's left hand sweeps three times, scattering up to six
// fighters, who then walk back to their cells.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TTurtleLHand {
 public:
  TTurtleLHand(int32_t caster, int32_t target);
  ~TTurtleLHand();
  TTurtleLHand(const TTurtleLHand&) = delete;
  TTurtleLHand& operator=(const TTurtleLHand&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  TEffectWait Wait;
  std::array<uint8_t, 6> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();
};
