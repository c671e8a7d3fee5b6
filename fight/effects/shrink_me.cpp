#include "fight/effects/shrink_me.h"

#include "fight/effects/status_looks.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t ShrunkLook = 172;
}

// Shrinking takes the fighter one size down: from above normal to normal, else to the smallest.
TShrinkMe::TShrinkMe(int32_t owner) : Owner(owner) {
  Growth.Start(ScaleGrowthMs);
  TargetScale = ScaleOf(owner) > NormalScale ? NormalScale : SmallestScale;
}

TShrinkMe::~TShrinkMe() {
  EndSizeStatus(Owner, THolderKind::Faint);
}

void TShrinkMe::Run() {
  StepSizeStatus(Owner, THolderKind::Faint, ShrunkLook, Step, Growth, TargetScale, -1);
}
