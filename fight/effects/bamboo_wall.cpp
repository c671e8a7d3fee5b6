/*
 * Raises bamboo shoots 2 to 9 in two rounds, using each shoot's number as its light slot. RunStep
 * 1 sets the foot, 2 to 9 play the first round, 10 to 17 the second with its hits, and 18 lets the
 * last shoots leave. FlingShoots runs before each timed rise, so a shoot that has finished rising
 * is sent off and its state cleared for reuse.
 */
#include "fight/effects/bamboo_wall.h"

#include "core/time_helpers.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t BambooWallPattern = 8;
constexpr size_t BambooFootSlot = 1;
// The shoots rise in this order, twice over; the second round strikes.
constexpr std::array<uint8_t, 8> BambooFirstRound{6, 3, 9, 8, 4, 5, 7, 2};
// Holds 2 to 9 once each, like the first round, so no shoot is asked to rise twice in a round.
constexpr std::array<uint8_t, 8> BambooSecondRound{6, 3, 5, 8, 2, 4, 9, 7};

bool BambooSlotLit(int32_t caster, uint8_t k) {
  const TLight* l = SlotLight(caster, k);
  return l && l->Active != 0;
}
}  // namespace

TBambooWall::TBambooWall(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, BambooWallPattern) {
  HitCount = 1;
}

TPoint TBambooWall::ShootPoint(uint8_t k) {
  // Shoots 2 to 5 and 6 to 9 share four cells at two heights: 3 and 7 both give cell 1, at y -20
  // and +10.
  const uint8_t i = uint8_t((k - 2) % 4);
  const TPoint cell = CellCentre(1, i);
  return {cell.X, cell.Y + (k <= 5 ? -20 : 10)};
}

// A shoot still rising or flying off does not rise again.
void TBambooWall::RaiseShoot(uint8_t n) {
  // Both tests are needed: a flying shoot has state 0 but a lit slot, while one that has risen and
  // not yet flown has state 1 and a dark slot.
  if (BambooSlotLit(Caster, n) || ShootStates[n] != 0) return;
  StartRow(Caster, n, 10716, LightRow(ShootPoint(n), 1, 6, 6, 10, 2, 0, 255, 0));
  ShootStates[n] = 1;
}

void TBambooWall::FlingShoots() {
  for (uint8_t k = 2; k <= 9; ++k) {
    if (ShootStates[k] != 1 || BambooSlotLit(Caster, k)) continue;
    const TPoint p = ShootPoint(k);
    StartRow(Caster, k, 10716, FlyingRow(p, {p.X + 300, p.Y + 200}, 1.0, 6, 6, 6, 5, 3, 1, 255, 0));
    ShootStates[k] = 0;
  }
}

void TBambooWall::Run() {
  if (RunStep == 1) {
    const TPoint foot = CellCentre(1, 2);
    StartRow(Caster, BambooFootSlot, 10715,
             LightRow({foot.X, foot.Y + 90}, 1, 1, 1, 30, 1, 1, 255, 0));
    ShootStates.fill(0);
    Wait.Start(50);
    RunStep = 2;
  } else if (RunStep <= 17) {
    FlingShoots();
    if (!Wait.Passed()) return;
    if (RunStep <= 9) {
      RaiseShoot(BambooFirstRound[RunStep - 2]);
    } else {
      RaiseShoot(BambooSecondRound[RunStep - 10]);
      // The hits come with each of the eight steps of this round, whether or not RaiseShoot
      // started a shoot.
      for (size_t i = 0; i < TargetCount; ++i) {
        ShowHitOn(Caster, Targets[i], 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        if (TFightHum* t = EffectFighter(Targets[i])) t->SetAction(TakeHitPose);
      }
    }
    ++RunStep;
    // The shoots rise 50 ms apart; the last one stands for a second.
    Wait.Start(RunStep <= 17 ? 50 : 1000);
  } else if (RunStep == 18) {
    FlingShoots();
    if (Wait.Passed()) RunStep = 19;
  } else {
    Finished = 1;
  }
}
