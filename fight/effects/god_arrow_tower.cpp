/*
 * Shoots three staggered volleys of arrows and then plays out their hits volley by volley. Run is
 * a step machine: steps 1 to 3 launch one volley each, and the later steps wait for the first
 * arrow of each volley to go out, show the hit, and restore the targets after the first two.
 * DrawOver steps the arrows and sparks that the effect owns.
 */
#include "fight/effects/god_arrow_tower.h"

#include "core/time_helpers.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t GodArrowPattern = 8;
}  // namespace

TGodArrowTower::TGodArrowTower(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, GodArrowPattern) {}

TGodArrowTower::~TGodArrowTower() {
  // An effect destroyed between steps 3 and 9 would otherwise leave its caster stuck on the held
  // frame.
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TGodArrowTower::Volley(const TFightHum& c, size_t v) {
  const int32_t r0 = EnemyFirstRow(c);
  const int32_t light = c.Side == 1 ? 10072 : 10073;
  // Row i and column j use arrow i * 5 + j, so row 1, column 2 is arrow 7 and the ten arrows cover
  // two rows of five cells.
  for (int32_t i = 0; i < 2; ++i)
    for (int32_t j = 0; j < 5; ++j)
      LaunchArrow(Volleys[v][size_t(i * 5 + j)], light, LaunchPoint(c), CellLiftPoint(r0 + i, j),
                  FightSpeed, 3, 6, 120);
}

void TGodArrowTower::SetArrowFrames(const TFightHum& c) {
  // Entries of volleys not yet launched are null and are skipped.
  for (auto& volley : Volleys)
    for (auto& arrow : volley)
      if (arrow)
        SetProgressFrame(arrow.get(), LaunchPoint(c), {arrow->TargetX, arrow->TargetY}, 4, 2);
}

void TGodArrowTower::Run() {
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
      Wait.Start(100);
      RunStep = 3;
      break;
    case 3:
      if (!Wait.Passed()) break;
      Volley(*c, 2);
      c->THuman::Frame = 0;
      c->HeldFrame = 1;
      RunStep = 4;
      break;
    case 4:
    case 8:
      // One arrow stands for its whole volley: step 4 tests volley 0 and step 8 tests volley 2.
      if (!OwnedOut(Volleys[RunStep == 4 ? 0 : 2][0])) break;
      ShowHitOn(Caster, Target, 1, 1);
      Wait.Start(50);
      ++RunStep;
      break;
    case 6:
      if (!OwnedOut(Volleys[1][0])) break;
      // ApplyHitOn runs for the targets only here, once; steps 4 and 8 just show a hit on the main
      // target.
      for (size_t i = 0; i < TargetCount; ++i) {
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        ShowHitOn(Caster, Targets[i], 1, 1);
        if (const TFightHum* t = EffectFighter(Targets[i]))
          StartSpark(Sparks[i], *t, 10000, 0, 4, 40, 255);
      }
      Wait.Start(50);
      RunStep = 7;
      break;
    case 5:
    case 7:
      if (!Wait.Passed()) break;
      RestoreTargets(*this);
      Wait.Start(50);
      ++RunStep;
      break;
    case 9:
      if (!Wait.Passed()) break;
      c->HeldFrame = NoHoldFrame;
      RunStep = 10;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TGodArrowTower::DrawOver() {
  for (const auto& volley : Volleys) StepOwnedLights(volley);
  StepOwnedLights(Sparks);
}
