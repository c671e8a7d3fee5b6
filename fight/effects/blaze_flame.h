#pragma once
// TBlazeFlame (effect 84): the fall of flame that swallows the target, which shows again as the
// flames die down.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TBlazeFlame : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TBlazeFlame() override;

  void Run() override;

 private:
  void Blaze(const TFightHum& t);
};
