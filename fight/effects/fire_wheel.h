#pragma once
// TFireWheel (effect 80): three fire wheels circling the caster, thrown one after another at the
// target with their flames.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TFireWheel : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  // The offsets from the target that the three wheels fly to.
  std::array<int32_t, 3> DX{};
  std::array<int32_t, 3> DY{};

  void Run() override;

 private:
  void Throw(size_t slot, TPoint to, uint32_t interval);
};
