#pragma once
// TUnbuiltEffect: the one stand-in for every effect number whose class is not built yet.
#include <cstdint>

#include "fight/base_skill.h"

// Not built yet: the effect classes of most numbers; this object keeps the number it stands for
// and never finishes, so the runner holds that number until the next start replaces it.
class TUnbuiltEffect : public TBaseSkill {
 public:
  explicit TUnbuiltEffect(uint16_t number) : Number(number) {}

  uint16_t Number = 0;

  void Run() override {}
  void DrawOver() override {}
  void DrawUnder() override {}
};
