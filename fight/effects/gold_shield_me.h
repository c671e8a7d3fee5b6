#pragma once
// TGoldShieldMe (status 36 of TVary): the gold shield's last frames stay on its fighter's cell;
// the boundary's status with a step of its own.
#include "fight/effects/boundary_me.h"

class TGoldShieldMe : public TBoundaryMe {
 public:
  using TBoundaryMe::TBoundaryMe;
  ~TGoldShieldMe() override;

  void Run() override;
};
