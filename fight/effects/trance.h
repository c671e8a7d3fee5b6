#pragma once
// TTrance (effect 135): the trance spell: the mind cast, the spell flying before the target, and
// its strike.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TTrance : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
