#pragma once
// TFireSickle (effect 212): the caster charges the target with a fiery sickle and cuts it six
// times.
#include <cstdint>

#include "fight/base_skill.h"

class TFireSickle : public TOneSkill {
 public:
  TFireSickle(int32_t caster, int32_t target);

  void Run() override;
};
