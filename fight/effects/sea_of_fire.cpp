/*
 * Burns the two rows of the target's side in three waves after the caster has carried its fire to
 * them. Run steps from the gathering through the glide and the attack to the waves, picking one of
 * two looks by the target's side. Wave lights the flames and gives out the hits, while Writhe,
 * called at the end of Run, keeps the targets moving between waves. Slot lights belong to the
 * caster's slots; the flames in Flames are owned here and drawn by DrawOver.
 */
#include "fight/effects/sea_of_fire.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t ColumnPattern = 2;
// Each wave hands out three of the nine shares of every target's result.
constexpr uint8_t SeaShares = 9;
constexpr uint8_t SharesPerWave = 3;
constexpr uint32_t WritheMs = 30;

// The fire's pictures and levels, the caster's goal and the rows that burn, over the lower side
// and over the upper one.
struct TSeaLook {
  int32_t Gather;
  uint8_t GatherLevel;
  int32_t Flame;
  uint8_t FlameLevel;
  uint8_t GoalRow;
  TPoint GoalOffset;
  uint8_t FirstRow;
  // The second row's flames fill the slots from this one to 8: four of them from 5, three from 6.
  size_t SecondRowSlot;
};
constexpr TSeaLook SeaOverLower{10161, 20, 10539, 15, 2, {-70, -40}, 2, 5};
constexpr TSeaLook SeaOverUpper{10167, 30, 10538, 30, 1, {70, 40}, 0, 6};

// The gathered fire's two sparks on slots 2 and 3 at the caster.
void SparksAt(int32_t caster, TPoint at) {
  StartLayerRow(caster, 2, 3, 10050, LightRow({at.X + 15, at.Y}, 1, 3, 3, 50, 1, 1, 20, 5));
  StartLayerRow(caster, 3, 3, 10050, LightRow({at.X - 25, at.Y}, 1, 3, 3, 50, 1, 1, 20, 10));
}
}  // namespace

TSeaOfFire::TSeaOfFire(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(ColumnPattern, target, Targets, TargetCount, Saved);
  Flicker.Start(300);
}

TSeaOfFire::~TSeaOfFire() {
  // Both values are changed during the run, so they are put back here in case the effect goes
  // before its last step.
  if (TFightHum* c = EffectFighter(Caster)) {
    c->ExtraLayer = 1;
    c->HeldFrame = NoHoldFrame;
  }
  StopSlots(Caster, 1, 9);
}

// Lights both rows afresh on the same slots and Flames entries as the wave before, then gives out
// this wave's shares.
void TSeaOfFire::Wave(uint8_t column, bool upper) {
  const TSeaLook& look = upper ? SeaOverUpper : SeaOverLower;
  for (uint8_t r = 0; r < 2; ++r) {
    const TPoint cell = CellCentre(look.FirstRow + r, column);
    const TPoint b{cell.X + 20, cell.Y - 30};
    const size_t first = r == 0 ? 1 : look.SecondRowSlot;
    for (size_t slot = first; slot <= (r == 0 ? 4u : 8u); ++slot) {
      const uint32_t ms = uint32_t(30 + Random(60));
      // The coin toss spreads the flames to either side of b.X; with b.X at 300 and a draw of 10
      // the flame stands at 310 or 290.
      const int32_t x = Random(2) == 0 ? b.X + Random(25) : b.X - Random(25);
      StartLayerRow(Caster, slot, 3, look.Flame,
                    LightRow({x, b.Y + Random(60)}, 1, 4, 4, ms, 1, 1, look.FlameLevel, 5));
    }
    for (size_t i = 0; i < 3; ++i) {
      // Row 0 takes entries 0 to 2 and row 1 takes 3 to 5; assigning a new light frees the one
      // from the last wave.
      auto& flame = Flames[3 * r + i];
      flame = std::make_unique<TLight>();
      const int32_t x = b.X - Random(25);
      StartOwnRow(*flame, 10373, LightRow({x, b.Y + Random(60)}, 7, 11, 12, 30, 1, 1, 15, 5));
    }
  }
  // Three waves of three shares make up the nine, so changing the number of waves means changing
  // SeaShares or SharesPerWave too.
  for (uint8_t share = 0; share < SharesPerWave; ++share)
    for (size_t i = 0; i < TargetCount; ++i) ApplyHitOn(Caster, Targets[i], TakeHitPose, SeaShares);
}

void TSeaOfFire::Writhe() {
  // Steps 5 to 7 are the waves and the waits before them; outside these steps the fighters' poses
  // are left alone.
  if (Step < 5 || Step > 7 || !Flicker.Passed()) return;
  Flicker.Start(WritheMs);
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* f = EffectFighter(Targets[i]);
    if (!f) continue;
    // The hold from an earlier downed pose is lifted first, or it would also freeze the hurt pose.
    f->HeldFrame = NoHoldFrame;
    if (Random(2) == 0) {
      f->SetAction(TakeHitPose);
    } else {
      f->SetAction(DownedAction);
      f->HeldFrame = 2;
    }
  }
}

void TSeaOfFire::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = t->Side == 2;
  const TSeaLook& look = upper ? SeaOverUpper : SeaOverLower;
  // This is read again on every call, so the sparks of step 3 appear where the caster has arrived,
  // not where it began.
  const TPoint at = PointOf(*c);
  const TPoint goalCell = CellCentre(look.GoalRow, t->Column);
  const TPoint goal{goalCell.X + look.GoalOffset.X, goalCell.Y + look.GoalOffset.Y};
  switch (Step) {
    case 1:
      c->ExtraLayer = 0;
      StartLayerRow(Caster, 1, 3, look.Gather,
                    LightRow({at.X - 15, at.Y}, 1, 14, 14, 80, 1, 1, look.GatherLevel, 70));
      SparksAt(Caster, at);
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      c->WalkTo(goal.X, goal.Y, true);
      c->SetAction(RunAction);
      // Holding one frame makes the caster glide to its goal instead of running through the
      // action's frames; step 4 lifts the hold before the attack.
      c->HeldFrame = 0;
      c->SetSpeed(0.5);
      const TPoint fireTo =
          upper ? TPoint{goal.X - 130, goal.Y} : TPoint{goal.X + 130, goal.Y + 60};
      StartLayerRow(
          Caster, 1, 3, look.Gather,
          FlyingRow({at.X - 15, at.Y + 70}, fireTo, 0.5, 1, 14, 14, 80, 3, 1, 15, upper ? 0 : 40));
      StartLayerRow(Caster, 2, 3, 10050,
                    FlyingRow({at.X + 15, at.Y + 5}, goal, 0.5, 1, 3, 3, 60, 3, 1, 20, 0));
      StartLayerRow(Caster, 3, 3, 10050,
                    FlyingRow({at.X - 25, at.Y + 10}, goal, 0.5, 1, 3, 3, 60, 3, 1, 20, 0));
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      SparksAt(Caster, at);
      WaitThen(*this, 500, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 2);
      c->SetSpeed(1.0);
      c->SetAction(ShortAttackAction);
      c->HeldFrame = NoHoldFrame;
      WaitThen(*this, 100, 5);
      break;
    case 5:
    case 6:
    case 7:
      if (!Wait.Passed()) break;
      Wave(t->Column, upper);
      // Steps 5, 6 and 7 share this code, and the third wave leads on to step 8.
      WaitThen(*this, 350, uint8_t(Step + 1));
      break;
    case 8:
      if (!Wait.Passed()) break;
      c->ExtraLayer = 1;
      Finished = 1;
      break;
    default:
      break;
  }
  // The waiting steps leave the switch with break, not return, so the writhing goes on while Wait
  // is running.
  Writhe();
}

void TSeaOfFire::DrawOver() {
  DrawOwnedLights(Flames);
}
