#pragma once
// TColdGorgeous (effect 226): three auras swirl round the caster; it vanishes and its figure's
// picture is thrown at the target, strikes it four times and stands there until the last spark
// has faded.
#include <cstdint>

#include "fight/base_skill.h"

class TColdGorgeous : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TColdGorgeous() override;

  void Run() override;
};
