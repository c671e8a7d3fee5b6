#pragma once
// TQuakeLightning (effect 128): the random strikes' three hops between the target and its row
// neighbours, each strike a bolt of lightning with one share of its results.
#include "fight/effects/random_hit.h"

class TQuakeLightning : public TRandomHit {
 public:
  using TRandomHit::TRandomHit;
  ~TQuakeLightning() override;

  void Run() override;
};
