#pragma once
// TPitySoldier (effect 228): a soldier's figure steps forward beside the caster under a banner,
// then every fighter of the target's row glows with the blessing.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TPitySoldier : public TGroupSkill {
 public:
  TPitySoldier(int32_t caster, int32_t target, uint8_t kind);
  ~TPitySoldier() override;

  // One glow for each listed fighter, lit in the closing step.
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Glows;

  void Run() override;
  void DrawOver() override;
};
