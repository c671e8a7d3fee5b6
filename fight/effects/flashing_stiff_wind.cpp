/*
 * Blows fans of five gusts across the target's side, in steps 2, 3 and 4. The fighters' results
 * and their knock back are separate: StrikeSide applies the result by the clock, while CheckGusts
 * throws back whoever a gust is near. The gusts move on in DrawOver, so the places CheckGusts
 * reads change with the drawing.
 */
#include "fight/effects/flashing_stiff_wind.h"

#include <cstdlib>

#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr int32_t GustReach = 60;
// Equals the number of StrikeSide calls, one each in steps 3, 4 and 5.
constexpr uint8_t WindShares = 3;
}  // namespace

TFlashingStiffWind::TFlashingStiffWind(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, WholeSideOf) {}

TFlashingStiffWind::~TFlashingStiffWind() {
  for (auto& g : Gusts) g.reset();
  for (auto& h : HitLights) h.reset();
}

double TFlashingStiffWind::GustSpeed(uint8_t casterSide, int32_t j) {
  // From side 1 the first fan has j from -5 to -1, giving 0.25 to 0.33, and the second 0 to 4,
  // giving 0.35 to 0.43. From the other side both fans run from 0.35 down to 0.15, and a j of 7
  // would stop the gust.
  return casterSide == 1 ? 0.35 + 0.02 * j : 0.35 - 0.05 * j;
}

void TFlashingStiffWind::Gust(const TFightHum& c, const TFightHum& t, size_t i, int32_t column,
                              int32_t j) {
  const TPoint from = c.GetOffsetPoint(1, 30);
  const uint8_t row = c.Side == 1 ? 0 : 3;
  const TPoint to = t.GetGridOffsetPoint(row, uint8_t(column), 2, 30);
  StartOwned(Gusts[i], 10525,
             FlyingRow(from, to, GustSpeed(c.Side, j), 1, 12, 12, 30, 3, 1, 30, 0));
}

void TFlashingStiffWind::FirstFan(const TFightHum& c, const TFightHum& t) {
  ShowHitOn(Caster, Target, 2, 2);
  // Step 4 calls this again 1200 ms after step 2 and starts gusts 0 to 4 anew.
  for (int32_t k = 0; k < 5; ++k) Gust(c, t, size_t(k), k, c.Side == 1 ? k - 5 : k);
}

void TFlashingStiffWind::StrikeSide() {
  for (size_t i = 0; i < TargetCount; ++i) ApplyHitOn(Caster, Targets[i], TakeHitPose, WindShares);
}

void TFlashingStiffWind::CheckGusts() {
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* f = EffectFighter(Targets[i]);
    if (!f) continue;
    bool near = false;
    // The reach is a square: a gust at 400, 300 touches a fighter at 460, 240 but not one at 461,
    // 300.
    for (const auto& g : Gusts)
      near = near || (g && g->Active != 0 && std::abs(g->X - f->X) <= GustReach &&
                      std::abs(g->Y - f->Y) <= GustReach);
    if (!near) continue;
    // Repeated on each run while a gust stays in reach, which also starts the hit light again.
    ScatterAway(*f, 80 + Random(80));
    f->SetAction(DownedAction);
    StartOwned(HitLights[i], 10342, LightRow(PointOf(*f), 1, 10, 10, 30, 2, 1, 20, 50));
  }
}

void TFlashingStiffWind::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // Comes before the steps, so a gust is first tested on the run after its start.
  CheckGusts();
  switch (Step) {
    case 1:
      StepToCast(*c, true);
      StartLayerRow(Caster, 1, LayerOver, 10524,
                    LightRow({c->X - 15, c->Y}, 1, 30, 30, 50, 2, 1, 20, 70));
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 1000, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      FirstFan(*c, *t);
      WaitThen(*this, 600, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      for (int32_t column = 0; column < 5; ++column)
        Gust(*c, *t, size_t(5 + column), column, column);
      StrikeSide();
      WaitThen(*this, 600, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      FirstFan(*c, *t);
      StrikeSide();
      WaitThen(*this, 600, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      StrikeSide();
      WaitThen(*this, 1000, 6);
      break;
    case 6:
      if (Wait.Passed()) Step = 7;
      break;
    case 7:
      Finished = 1;
      break;
    default:
      break;
  }
}

void TFlashingStiffWind::DrawOver() {
  for (const auto& g : Gusts) {
    if (!g) continue;
    g->Draw(true);
    g->Update();
  }
  DrawOwnedLights(HitLights);
}
