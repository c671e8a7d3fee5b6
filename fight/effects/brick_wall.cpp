/*
 * Runs a brick wall against one side as a timed sequence: a foot light, five bricks dropped in
 * turn, five crashes, then a pause before the end. Run moves RunStep forward and paces it with
 * Wait, while BrickStates carries each brick from hidden through shown, falling and sliding to
 * crashed. DropBrick, LandBricks and CrashBrick make those transitions, the last two once the
 * brick's own light slot has gone out.
 */
#include "fight/effects/brick_wall.h"

#include "core/time_helpers.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t BrickWallPattern = 8;
constexpr size_t BrickFootSlot = 1;
// The bricks as they are shown, one step after the other; the last drop only lets the last
// brick fall.
constexpr std::array<uint8_t, 6> BrickOrder{5, 3, 1, 4, 2, 1};
constexpr std::array<TPoint, 5> BrickOffsets{
    {{20, -75}, {10, -80}, {60, -85}, {40, -90}, {60, -85}}};

// Bricks 1 to 5 use slots 5 to 9, clear of the foot on slot 1 and the dust on slots 2 to 4.
size_t BrickSlot(uint8_t k) {
  return size_t(4 + k);
}
}  // namespace

TBrickWall::TBrickWall(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, BrickWallPattern) {
  HitCount = 1;
}

TPoint TBrickWall::BrickPoint(uint8_t k) {
  const size_t i = size_t(k - 1) % BrickOffsets.size();
  const TPoint cell = CellCentre(1, int32_t(i));
  return {cell.X + BrickOffsets[i].X, cell.Y + BrickOffsets[i].Y};
}

size_t TBrickWall::NextDustSlot() {
  // From 0 the counter goes 1, 2, 3, 1, so the slots returned are 2, 3, 4, 2.
  DustSlot = uint8_t(DustSlot % 3 + 1);
  return size_t(DustSlot + 1);
}

void TBrickWall::DropBrick(uint8_t n) {
  // Bricks already shown start falling before the new one appears: the call for brick 3 sends
  // brick 5 down.
  for (uint8_t k = 1; k <= 5; ++k) {
    if (BrickStates[k - 1] != Shown) continue;
    const TPoint p = BrickPoint(k);
    StartRow(Caster, BrickSlot(k), 10718,
             FlyingRow(p, {p.X, p.Y + 100}, 0.2, 3, 7, 7, 100, 3, 0, 255, 0));
    BrickStates[k - 1] = Falling;
  }
  // The sixth entry of the order names brick 1 again, which has left Hidden by then, so that call
  // ends here after sending brick 2 down.
  if (BrickStates[n - 1] != Hidden) return;
  const TPoint p = BrickPoint(n);
  BrickX = p.X;
  BrickY = p.Y;
  StartRow(Caster, NextDustSlot(), 10466, LightRow(p, 1, 6, 6, 30, 2, 0, 30, 0));
  BrickStates[n - 1] = Shown;
}

void TBrickWall::LandBricks() {
  for (uint8_t k = 1; k <= 5; ++k) {
    if (BrickStates[k - 1] != Falling || !SlotOut(Caster, BrickSlot(k))) continue;
    const TPoint p = BrickPoint(k);
    BrickX = p.X;
    BrickY = p.Y;
    StartRow(Caster, NextDustSlot(), 10289, LightRow({p.X, p.Y + 200}, 13, 1, 13, 30, 2, 0, 30, 0));
    // The slide starts where the fall ended and reuses the brick's slot, so SlotOut next reports
    // the end of the slide.
    StartRow(Caster, BrickSlot(k), 10718,
             FlyingRow({p.X, p.Y + 100}, {p.X + 200, p.Y + 230}, 0.1, 3, 7, 7, 100, 3, 1, 255, 0));
    BrickStates[k - 1] = Sliding;
  }
}

// The first brick that has slid to its end crashes onto the side; false while none has.
bool TBrickWall::CrashBrick() {
  // Bricks are taken by number, not in the order they dropped, with at most one crash per call.
  for (uint8_t k = 1; k <= 5; ++k) {
    if (BrickStates[k - 1] != Sliding || !SlotOut(Caster, BrickSlot(k))) continue;
    const TPoint p = BrickPoint(k);
    StartRow(Caster, BrickSlot(k), 10104,
             LightRow({p.X + 250, p.Y + 280}, 1, 10, 10, 50, 2, 0, 30, 0));
    for (size_t i = 0; i < TargetCount; ++i) {
      ShowHitOn(Caster, Targets[i], 1, 1);
      ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      if (TFightHum* t = EffectFighter(Targets[i])) t->SetAction(TakeHitPose);
    }
    BrickStates[k - 1] = Crashed;
    return true;
  }
  return false;
}

void TBrickWall::Run() {
  if (RunStep == 1) {
    const TPoint foot = CellCentre(1, 2);
    StartRow(Caster, BrickFootSlot, 10717,
             LightRow({foot.X, foot.Y + 90}, 1, 1, 1, 30, 1, 1, 255, 0));
    BrickStates.fill(Hidden);
    DustSlot = 0;
    Wait.Start(300);
    RunStep = 2;
  } else if (RunStep <= 7) {
    LandBricks();
    if (!Wait.Passed()) return;
    DropBrick(BrickOrder[RunStep - 2]);
    Wait.Start(300);
    ++RunStep;
  } else if (RunStep <= 12) {
    // The last bricks may still be falling here; without this call they would not reach Sliding,
    // and the five crashes needed for step 13 would not come about.
    LandBricks();
    if (!Wait.Passed() || !CrashBrick()) return;
    ++RunStep;
    // The bricks crash 300 ms apart; the dust settles for half a second after the last.
    Wait.Start(RunStep <= 12 ? 300 : 500);
  } else if (RunStep == 13) {
    if (Wait.Passed()) RunStep = 14;
  } else {
    Finished = 1;
  }
}
