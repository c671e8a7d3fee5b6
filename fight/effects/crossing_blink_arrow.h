#pragma once
// TCrossingBlinkArrow (effect 139): under a darkening screen the archer flashes to its cast point
// and looses three arrows, then a last one that stays in the target.
#include <cstdint>

#include "fight/base_skill.h"

class TCrossingBlinkArrow : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  // The screen stays dark until the effect goes.
  ~TCrossingBlinkArrow() override;

  void Run() override;
};
