#pragma once
// TKurningSword (effect 217): the caster lifts off, its ground shadow gone, flies at the target
// along an arc and strikes it three times.
#include <cstdint>

#include "fight/base_skill.h"

class TKurningSword : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TKurningSword() override;

  void Run() override;
};
