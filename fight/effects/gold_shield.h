#pragma once
// TGoldShield (effect 36): a gold shield comes down onto the target's cell and the field shakes as
// it lands; the boundary with a step of its own.
#include "fight/effects/boundary.h"

class TGoldShield : public TBoundary {
 public:
  using TBoundary::TBoundary;
  ~TGoldShield() override;

  void Run() override;
};
