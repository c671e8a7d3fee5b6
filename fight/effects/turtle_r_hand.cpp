/*
 * Strikes the whole target side at frame 3 of the caster's action: one flash at the hand, then a
 * hit and five lights on each target. The lights are owned by the effect and split between
 * DrawUnder and DrawOver, so both passes have to be called. Two waits, 200 and 700 ms, keep the
 * effect alive for about 900 ms after the strike.
 */
#include "fight/effects/turtle_r_hand.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t RHandWholeSide = 8;
constexpr uint8_t RHandStrikeFrame = 3;
constexpr int32_t RHandLeftPart = 35034;
// The five flashes on each target: A, B and C drawn under the fighters, D and E over them.
struct TRHandFlash {
  int32_t Light, DX, DY;
  uint32_t Interval;
  uint16_t YOffset;
};
// The order matters: row k feeds Flashes[k], and the draw methods split the rows at index 3. The
// third row puts its light for a target at 200, 300 on 230, 300. A new row also needs a larger
// Flashes array.
constexpr TRHandFlash RHandFlashes[] = {
    {10010, 10, 0, 50, 35},  {10010, -25, 0, 50, 60}, {10010, 30, 0, 50, 60},
    {10085, 10, -5, 150, 0}, {10086, 0, 0, 150, 20},
};
}  // namespace

TTurtleRHand::TTurtleRHand(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(RHandWholeSide, target, Targets, TargetCount, Saved);
  // All fifty lights are made up front, so Run can start any of them without checking for null.
  for (auto& lights : Flashes)
    for (auto& l : lights) l = std::make_unique<TLight>();
}

TTurtleRHand::~TTurtleRHand() {
  // The hand's flash goes with the strike, however soon it ends.
  StopSlots(Caster, 1, 9);
  // Run hides the body and one of the hands; showing all three saves remembering which.
  for (TFieldCell cell : {TurtleBody, TurtleRightHand, TurtleLeftHand}) ShowCell(cell, 1);
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TTurtleRHand::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) StartAction(*c, ShortAttackAction);
      ShowCell(TurtleBody, 0);
      // Part 35034 keeps the left hand in view and hides the right; any other caster, or none,
      // hides the left.
      ShowCell(c && c->Id == RHandLeftPart ? TurtleRightHand : TurtleLeftHand, 0);
      Step = 2;
      break;
    case 2:
      if (c && !AtPhase(*c, RHandStrikeFrame)) break;
      if (c) {
        c->HeldFrame = RHandStrikeFrame;
        StartLayerRow(Caster, 2, 3, 10016,
                      LightRow({c->X - 49, c->Y + 110}, 1, 15, 15, 60, 2, 0, 50, 55));
      }
      PlainHitSound(Caster);
      for (size_t i = 0; i < TargetCount; ++i) {
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        // The hit goes out by fighter number before this lookup; only the lights need the
        // fighter's position.
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        for (size_t k = 0; k < Flashes.size(); ++k) {
          const TRHandFlash& f = RHandFlashes[k];
          StartOwnRow(
              *Flashes[k][i], f.Light,
              LightRow({t->X + f.DX, t->Y + f.DY}, 1, 4, 4, f.Interval, 1, 0, 255, f.YOffset));
        }
      }
      WaitThen(*this, 200, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      WaitThen(*this, 700, 4);
      break;
    default:
      CloseWhen(*this, 4, Wait.Passed());
      break;
  }
}

void TTurtleRHand::DrawUnder() {
  for (size_t k = 0; k < 3; ++k) DrawOwnedLights(Flashes[k]);
}

void TTurtleRHand::DrawOver() {
  for (size_t k = 3; k < Flashes.size(); ++k) DrawOwnedLights(Flashes[k]);
}
