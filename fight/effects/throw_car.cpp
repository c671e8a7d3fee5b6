/*
 * Hands one fixed shot description to the shared RunShot on each call, along with this effect's
 * step, hit count and landed bits, until RunShot reports the end.
 */
#include "fight/effects/throw_car.h"

#include "fight/effects/siege_machine.h"

namespace {
constexpr uint8_t ThrowCarPattern = 3;
constexpr TShot StoneShot{.AtSideTwo = 10011,
                          .AtSideOne = 10011,
                          .Count = 1,
                          .Speed = 0.66,
                          .YOffset = 25,
                          .Framed = false,
                          .Impact = 10016,
                          .ImpactFirst = 4,
                          .ImpactCount = 15,
                          .ImpactYOffset = 25};
}  // namespace

TThrowCar::TThrowCar(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, ThrowCarPattern) {}

void TThrowCar::Run() {
  // Finished is tested first, so a shot that has ended is not run again.
  if (Finished == 0 && RunShot(StoneShot, Caster, Target, std::span(Targets.data(), TargetCount),
                               Step, Hits, Landed))
    Finished = 1;
}
