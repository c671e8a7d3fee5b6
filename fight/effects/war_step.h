#pragma once
// TWarStep (effect 181): the caster leaps up, rushes down on the target's row and stamps, flinging
// the fighters there about.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TWarStep : public TPlainEffect {
 public:
  TWarStep(int32_t caster, int32_t target);
  ~TWarStep();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
