#pragma once
// TShakeMallet (effect 202): a mallet beside the target comes down on it three times.
#include "fight/base_skill.h"

class TShakeMallet : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
