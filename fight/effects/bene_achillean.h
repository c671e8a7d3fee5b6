#pragma once
// TBeneAchillean (effect 229): the soldier's blessing with two blasts beside the first target, a
// shaking screen and a glow over every target's head.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TBeneAchillean : public TGroupSkill {
 public:
  TBeneAchillean(int32_t caster, int32_t target, uint8_t kind);
  ~TBeneAchillean() override;

  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Glows;

  void Run() override;
  void DrawOver() override;
};
