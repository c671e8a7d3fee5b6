#pragma once
// TGravelSeize (effect 38): gravel rises under the target and seizes it.
#include "fight/base_skill.h"

class TGravelSeize : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
