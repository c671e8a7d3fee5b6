#pragma once
// TBigBow (effect 218): a great bow drawn at the target's column; its arrow flies along the
// column and strikes each fighter it passes on its cell.
#include <cstdint>

#include "fight/base_skill.h"

class TBigBow : public TGroupSkill {
 public:
  TBigBow(int32_t caster, int32_t target);
  ~TBigBow() override;

  void Run() override;
};
