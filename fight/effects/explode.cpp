/*
 * Throws a light in the caster's slot 6 at the target and applies the hit when it comes down. Two
 * timed stages follow, 150 ms to the second burst and 500 ms until the caster's held frame is
 * released, and the Run after that finishes the effect.
 */
#include "fight/effects/explode.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t ExplodeCartSlot = 6;

// The cart has come down once it stands on the target's point; one that has gone out otherwise
// will not come any nearer.
bool CartDown(int32_t caster, const TFightHum& t) {
  // A missing or inactive light counts as landed, which keeps step 2 from waiting forever on an
  // exact match of points.
  const TLight* l = SlotLight(caster, ExplodeCartSlot);
  return !l || (l->X == t.X && l->Y == t.Y) || l->Active == 0;
}
}  // namespace

TExplode::~TExplode() {
  // Step 4 normally releases the frame; this covers an effect destroyed before it gets there.
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TExplode::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StartAction(*c, ShortAttackAction);
      StartRow(Caster, ExplodeCartSlot, c->Side != 1 ? 10709 : 10708,
               FlyingRow(PointOf(*c), PointOf(*t), FightSpeed, 1, 12, 12, 50, 4, 1, 255, 0));
      Wait.Start(0);
      c->HeldFrame = 1;
      Step = 2;
      break;
    case 2:
      if (!CartDown(Caster, *t)) break;
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      StartRow(Caster, 7, 10104, LightRow({t->X, t->Y + 50}, 1, 10, 10, 50, 2, 1, 30, 0));
      ShowHitOn(Caster, Target, 1, 1);
      WaitThen(*this, 150, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      // The cart's slot is free for reuse here, since step 2 let the effect go on only once the
      // cart was down.
      StartRow(Caster, ExplodeCartSlot, 10289,
               LightRow({t->X, t->Y + 90}, 13, 1, 13, 50, 2, 1, 30, 0));
      WaitThen(*this, 500, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      c->HeldFrame = NoHoldFrame;
      Step = 5;
      break;
    default:
      Finished = 1;
      break;
  }
}
