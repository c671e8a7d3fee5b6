#pragma once
// TGale3 (effect 177): the third-grade gale: each fighter of the target's row beside it lifted high
// in a rising wind and set down again.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TGale3 : public TPlainEffect {
 public:
  TGale3(int32_t caster, int32_t target);
  ~TGale3();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
