#pragma once
// TTaishan (effect 24): the mountain that falls on the target and presses it flat; it rises again
// afterwards.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TTaishan : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TTaishan() override;

  // The start of the last step of the target's recovery.
  TEffectWait Recovery;

  void Run() override;

 private:
  void Squash(TFightHum& t);
};
