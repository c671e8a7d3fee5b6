#pragma once
// TEspace (effect 9): a fighter that flees runs back from where it stands and is no longer shown.
#include <cstdint>

#include "fight/base_skill.h"

class TEspace : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
