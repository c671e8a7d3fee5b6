#pragma once
// TAngerShield (effect 180): the anger's shield stands on the target, its picture by the target's
// side, with one share of its results.
#include <cstdint>

#include "fight/effects/angry_mind.h"

class TAngerShield : public TAngryMind {
 public:
  using TAngryMind::TAngryMind;

  // Its own end; the base's flag stays 0.
  uint8_t OwnFinished = 0;

  void Run() override;
  bool IsFinished() const { return OwnFinished != 0; }
};

// The shield's picture for a fighter of a side: one for the upper side (2), one for any other.
int32_t AngerShieldLight(uint8_t side);
