#pragma once
// TIceCircularSaw (effect 69): an ice saw shows beside the caster, splits into five, and the
// five converge on the target, leaving frost flakes on it.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TIceCircularSaw : public TPlainEffect {
 public:
  TIceCircularSaw(int32_t caster, int32_t target);
  ~TIceCircularSaw();

  TSavedFighters Saved{{Caster, 3}, {Target, 1}};
  std::array<std::unique_ptr<TLight>, 10> Flakes;

  void Run();
  void DrawOver();
};
