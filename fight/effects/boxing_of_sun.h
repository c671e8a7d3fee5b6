#pragma once
// TBoxingOfSun (effect 209): the sun's fist glows at the caster, flies to the target with the
// caster walking behind it, and the caster punches three times, each punch all three shares of
// its results; the double hit with a step of its own.
#include "fight/effects/double_hit.h"

class TBoxingOfSun : public TDoubleHit {
 public:
  using TDoubleHit::TDoubleHit;

  void Run() override;
};
