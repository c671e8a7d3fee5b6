#pragma once
// TYellowScarfViolentWave (effect 220): one great wave rises between the rows of the target's side
// and shakes the fighters there and the screen until it breaks on them.
#include <cstdint>

#include "fight/base_skill.h"

class TYellowScarfViolentWave : public TGroupSkill {
 public:
  TYellowScarfViolentWave(int32_t caster, int32_t target);

  // The pace of the fighters' shaking.
  TEffectWait ShakeWait;

  void Run() override;

 private:
  void ShakeTargets();
};
