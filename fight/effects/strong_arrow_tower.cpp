#include "fight/effects/strong_arrow_tower.h"

#include "core/time_helpers.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t StrongArrowPattern = 7;
// The second volley leaves 20 px right and 100 px over the first, and comes down 20 px right
// and 20 px over its cell's point.
constexpr TPoint StrongSecondLaunch{20, -100};
constexpr TPoint StrongSecondAim{20, -20};
}  // namespace

TStrongArrowTower::TStrongArrowTower(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, StrongArrowPattern) {}

TStrongArrowTower::~TStrongArrowTower() {
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TStrongArrowTower::Volley(const TFightHum& c, size_t v) {
  const int32_t r0 = EnemyFirstRow(c);
  const int32_t light = c.Side == 1 ? 10053 : 10054;
  const TPoint shift = v == 0 ? TPoint{} : StrongSecondLaunch;
  const TPoint aimShift = v == 0 ? TPoint{} : StrongSecondAim;
  const TPoint from = LaunchPoint(c);
  for (int32_t j = 0; j < 5; ++j) {
    const TPoint to = CellLiftPoint(r0, j);
    LaunchArrow(Volleys[v][size_t(j)], light, {from.X + shift.X, from.Y + shift.Y},
                {to.X + aimShift.X, to.Y + aimShift.Y}, FightSpeed, 1, 6, 120);
  }
}

// Both volleys turn by the share of the way from the launch point to their cell.
void TStrongArrowTower::SetArrowFrames(const TFightHum& c) {
  const int32_t r0 = EnemyFirstRow(c);
  for (auto& volley : Volleys)
    for (size_t j = 0; j < volley.size(); ++j)
      SetProgressFrame(volley[j].get(), LaunchPoint(c), CellLiftPoint(r0, int32_t(j)), 6, 0);
}

// Each target whose first-volley arrow has come down is struck once; true once all five are down.
bool TStrongArrowTower::StrikeLanded() {
  for (size_t i = 0; i < TargetCount && i < Sparks.size(); ++i) {
    if (Sparks[i] || !OwnedOut(Volleys[0][i])) continue;
    ShowHitOn(Caster, Targets[i], 1, 1);
    ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
    if (const TFightHum* t = EffectFighter(Targets[i]))
      StartSpark(Sparks[i], *t, 10466, 50, 6, 40, 30);
  }
  for (const auto& arrow : Volleys[0])
    if (!OwnedOut(arrow)) return false;
  return true;
}

void TStrongArrowTower::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  SetArrowFrames(*c);
  switch (RunStep) {
    case 1:
      StartAction(*c, ShortAttackAction);
      Volley(*c, 0);
      Wait.Start(100);
      RunStep = 2;
      break;
    case 2:
      if (!Wait.Passed()) break;
      Volley(*c, 1);
      Wait.Start(500);
      c->HeldFrame = 1;
      RunStep = 3;
      break;
    case 3:
      if (!Wait.Passed() || !StrikeLanded()) break;
      Wait.Start(200);
      RunStep = 4;
      break;
    case 4:
      if (!Wait.Passed()) break;
      c->HeldFrame = NoHoldFrame;
      RunStep = 5;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TStrongArrowTower::DrawOver() {
  for (const auto& volley : Volleys) StepOwnedLights(volley);
  StepOwnedLights(Sparks);
}
