#pragma once
// TCrazySoul (effect 179): four lights gather under the target and burst, then four sparks circle
// it once round a diamond. It strikes no hit of its own: the target's results land as the effect
// goes.
#include <cstdint>

#include "fight/effects/angry_mind.h"

class TCrazySoul : public TAngryMind {
 public:
  using TAngryMind::TAngryMind;

  // Its own end; the base's flag stays 0.
  uint8_t OwnFinished = 0;

  void Run() override;
  bool IsFinished() const { return OwnFinished != 0; }
};
