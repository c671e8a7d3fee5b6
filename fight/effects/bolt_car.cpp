/*
 * Fires bolts at up to three fighters. The constructor picks them and records them in Saved; Run
 * then hands the shot's table and progress to RunShot on each call until it reports the end.
 */
#include "fight/effects/bolt_car.h"

#include <algorithm>

#include "fight/base_skill.h"
#include "fight/effects/siege_machine.h"

namespace {
constexpr uint8_t BoltCarPattern = 3;
constexpr TShot BoltShot{.AtSideTwo = 10072,
                         .AtSideOne = 10073,
                         .Count = 6,
                         .Speed = 0.5,
                         .YOffset = 0,
                         .Framed = true,
                         .Impact = 10040,
                         .ImpactFirst = 4,
                         .ImpactCount = 9,
                         .ImpactYOffset = 12};
}  // namespace

TBoltCar::TBoltCar(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  uint8_t count = 0;
  std::array<uint8_t, GroupTargetsMax> places{};
  SelectGroupTargets(BoltCarPattern, target, count, places);
  // Targets has three places, so a longer selection is cut to its first three; without the limit
  // the copy below would write past the array.
  TargetCount = std::min<uint8_t>(count, uint8_t(Targets.size()));
  std::copy_n(places.begin(), TargetCount, Targets.begin());
  for (size_t i = 0; i < TargetCount; ++i) Saved.Add(Targets[i]);
}

TBoltCar::~TBoltCar() {
  StopSlots(Caster, 1, 9);
}

void TBoltCar::Run() {
  // Step 5 is the value IsFinished tests.
  if (RunShot(BoltShot, Caster, Target, std::span(Targets.data(), TargetCount), Step, Hits, Landed))
    Step = 5;
}
