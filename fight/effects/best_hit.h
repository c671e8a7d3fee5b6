#pragma once
// TBestHit: effect 79, the dash that grows the caster on its way to the strike and shrinks it on
// its way back.
#include <cstdint>

#include "fight/base_skill.h"

class TBestHit : public TOneSkill {
 public:
  TBestHit(int32_t caster, int32_t target);
  ~TBestHit() override;

  uint8_t SavedScale = 10;
  uint8_t Shown = 0;

  void Run() override;

 private:
  uint8_t savedWidth_ = 10;
};
