/*
 * Fires four volleys of six bolts and plays their impacts one after another. Steps 1 to 4 launch
 * the volleys on timers, and steps 5 to 12 alternate between waiting for a volley to land and
 * putting the struck fighters back. The class owns its bolts and sparks instead of using the
 * caster's slots, so DrawOver has to step them itself.
 */
#include "fight/effects/repeat_bolt_car.h"

#include "core/time_helpers.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t RepeatBoltPattern = 6;

// The three columns the volley covers around the target's column.
int32_t BoltFirstColumn(const TFightHum& target) {
  // Keeps the three columns between 0 and 4: a target in column 0 or 1 gives 0 to 2, column 2
  // gives 1 to 3, and column 3 or 4 gives 2 to 4.
  if (target.Column <= 1) return 0;
  return target.Column == 2 ? 1 : 2;
}
}  // namespace

TRepeatBoltCar::TRepeatBoltCar(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, RepeatBoltPattern) {}

TRepeatBoltCar::~TRepeatBoltCar() {
  // Releases the frame held since step 4, also when the effect ends before step 12 is reached.
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TRepeatBoltCar::Volley(const TFightHum& c, size_t v) {
  const TFightHum* t = EffectFighter(Target);
  if (!t) return;
  const int32_t r0 = EnemyFirstRow(c);
  const int32_t c0 = BoltFirstColumn(*t);
  const int32_t light = c.Side == 1 ? 10072 : 10073;
  // Bolts are stored row by row, so row 1, column 2 of the block is bolt 1 * 3 + 2 = 5.
  for (int32_t i = 0; i < 2; ++i)
    for (int32_t j = 0; j < 3; ++j)
      LaunchArrow(Volleys[v][size_t(i * 3 + j)], light, LaunchPoint(c),
                  CellLiftPoint(r0 + i, c0 + j), FightSpeed, 3, 6, 120);
}

void TRepeatBoltCar::SetBoltFrames(const TFightHum& c) {
  // Volleys not launched yet may still hold null bolts, which are skipped.
  for (auto& volley : Volleys)
    for (auto& bolt : volley)
      if (bolt) SetProgressFrame(bolt.get(), LaunchPoint(c), {bolt->TargetX, bolt->TargetY}, 4, 2);
}

bool TRepeatBoltCar::VolleyDown(size_t v) const {
  // One bolt stands for the whole volley: three targets select bolt 1, six select bolt 2. The
  // modulo keeps the index inside the volley.
  return OwnedOut(Volleys[v][size_t(TargetCount / 3) % Volleys[v].size()]);
}

void TRepeatBoltCar::StrikeAll(bool sparks) {
  for (size_t i = 0; i < TargetCount; ++i) {
    ShowHitOn(Caster, Targets[i], 1, 1);
    ApplyHitOn(Caster, Targets[i], TakeHitPose, 2);
    const TFightHum* t = EffectFighter(Targets[i]);
    if (sparks && t && i < Sparks.size()) StartSpark(Sparks[i], *t, 10000, 0, 4, 40, 255);
  }
}

void TRepeatBoltCar::Run() {
  TFightHum* c = EffectFighter(Caster);
  // The volleys are aimed by the target's column: without a target there is nothing to aim at.
  if (!c || !EffectFighter(Target)) {
    Finished = 1;
    return;
  }
  if (RunStep >= 2) SetBoltFrames(*c);
  switch (RunStep) {
    case 1:
      StartAction(*c, ShortAttackAction);
      Volley(*c, 0);
      Wait.Start(100);
      RunStep = 2;
      break;
    case 2:
    case 3:
      if (!Wait.Passed()) break;
      // Step 2 launches volley 1 and step 3 volley 2, counted from 0.
      Volley(*c, RunStep - 1);
      // The third volley follows the second after a longer pause.
      Wait.Start(RunStep == 2 ? 300 : 100);
      ++RunStep;
      break;
    case 4:
      if (!Wait.Passed()) break;
      Volley(*c, 3);
      c->THuman::Frame = 0;
      c->HeldFrame = 1;
      RunStep = 5;
      break;
    case 5:
    case 9:
      // Volleys 0 and 2 apply hits to all targets, while volleys 1 and 3, in steps 7 and 11, only
      // show a hit on the main target.
      if (!VolleyDown(RunStep == 5 ? 0 : 2)) break;
      StrikeAll(true);
      Wait.Start(50);
      ++RunStep;
      break;
    case 7:
    case 11:
      if (!VolleyDown(RunStep == 7 ? 1 : 3)) break;
      ShowHitOn(Caster, Target, 1, 1);
      Wait.Start(50);
      ++RunStep;
      break;
    case 6:
    case 8:
    case 10:
      // The struck fighters stand up again between the volleys.
      if (!Wait.Passed()) break;
      RestoreTargets(*this);
      Wait.Start(50);
      ++RunStep;
      break;
    case 12:
      if (!Wait.Passed()) break;
      c->HeldFrame = NoHoldFrame;
      RunStep = 13;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TRepeatBoltCar::DrawOver() {
  for (const auto& volley : Volleys) StepOwnedLights(volley);
  StepOwnedLights(Sparks);
}
