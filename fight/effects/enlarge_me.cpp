/*
 * Fixes the size to reach once, when built, then steps towards it on every Run and ends the status
 * when destroyed.
 */
#include "fight/effects/enlarge_me.h"

#include <algorithm>

#include "fight/effects/status_looks.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t EnlargedLook = 107;
}

TEnlargeMe::TEnlargeMe(int32_t owner) : Owner(owner) {
  Growth.Start(ScaleGrowthMs);
  // A fighter close to LargestScale grows by less than five, and one already there does not grow.
  TargetScale = int8_t(std::min<int32_t>(ScaleOf(owner) + 5, LargestScale));
}

TEnlargeMe::~TEnlargeMe() {
  EndSizeStatus(Owner, THolderKind::Vary);
}

void TEnlargeMe::Run() {
  StepSizeStatus(Owner, THolderKind::Vary, EnlargedLook, Step, Growth, TargetScale, +1);
}
