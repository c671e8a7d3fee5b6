#pragma once
// TIceCircularSaw (effect 69): an ice saw shows beside the caster, splits into five, and the
// five converge on the target, leaving frost flakes on it.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TIceCircularSaw {
 public:
  TIceCircularSaw(int32_t caster, int32_t target);
  ~TIceCircularSaw();
  TIceCircularSaw(const TIceCircularSaw&) = delete;
  TIceCircularSaw& operator=(const TIceCircularSaw&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 3}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;
  std::array<std::unique_ptr<TLight>, 10> Flakes;

  void Run();
  void DrawOver();
};
