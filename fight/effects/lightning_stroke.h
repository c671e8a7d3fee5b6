#pragma once
// TLightningStroke (effect 107): lightning runs back and forth along the target's whole row; the
// fighters are flung about and fall.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TLightningStroke : public TPlainEffect {
 public:
  TLightningStroke(int32_t caster, int32_t target);
  ~TLightningStroke();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 5> Targets{};
  uint8_t TargetCount = 0;
  // The bolts along the row, two of each (A, B, C, D in turn), made at the strike.
  std::array<std::unique_ptr<TLight>, 8> Bolts;

  void Run();
  void DrawOver();
};
