#pragma once
// TTurtleLHand (effect 245): the turtle boss's left hand sweeps three times, scattering up to six
// fighters, who then walk back to their cells.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TTurtleLHand : public TPlainEffect {
 public:
  TTurtleLHand(int32_t caster, int32_t target);
  ~TTurtleLHand();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 6> Targets{};
  uint8_t TargetCount = 0;

  void Run();

 private:
  bool KnockedItself() const;
};
