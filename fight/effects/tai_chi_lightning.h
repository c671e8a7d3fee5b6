#pragma once
// TTaiChiLightning (effect 183): a bolt falls down a fixed column of the screen and strikes the
// target, or the caster when the skill is turned back on it.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TTaiChiLightning : public TOneSkill {
 public:
  TTaiChiLightning(int32_t caster, int32_t target);
  ~TTaiChiLightning() override;

  // The sparks round the struck fighter.
  std::array<std::unique_ptr<TLight>, 3> Sparks;

  void Run() override;
  void DrawOver() override;
};
