/*
 * Drives a boss's group attack by frame, timer and light: the caster is held on frame 3 while
 * pictures play one after another in slots 1 and 2, and the listed fighters are thrown back last.
 * It changes state outside itself, the caster's HeldFrame and the Visible flag of two other
 * fighters, and the destructor puts both back in case the steps are cut short.
 */
#include "fight/effects/tiger_cast.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t TigerSide = 8;
constexpr uint8_t FrozenFrame = 3;
constexpr uint32_t RoarMs = 400;

// The boss's two other parts, hidden or shown by the fighter each cell records.
void ShowOtherParts(uint8_t shown) {
  for (TFieldCell cell : {TurtleLeftHand, TurtleRightHand})
    if (TFightHum* f = RecordedFighter(cell)) f->Visible = shown;
}
}  // namespace

TTigerCast::TTigerCast(int32_t caster, int32_t target) : TGroupSkill(caster, target, TigerSide) {}

TTigerCast::~TTigerCast() {
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
  ShowOtherParts(1);
}

void TTigerCast::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StartAction(*c, SpecialAttackAction);
      ShowOtherParts(0);
      Step = 2;
      break;
    case 2:
      // A caster standing on a hidden part's cell hides with it, and a figure not drawn shows no
      // frame: it freezes at once.
      if (c->Visible != 0 && !AtPhase(*c, FrozenFrame)) break;
      c->HeldFrame = FrozenFrame;
      StartLayerRow(Caster, 1, 3, 10141,
                    LightRow({c->X + 100, c->Y}, 1, 23, 23, 80, 2, 1, 30, 130));
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, RoarMs, 3);
      break;
    case 3:
    case 4:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      // Steps 3 and 4 share this body, 3 leading to 4 and 4 to 5, so together with step 2 the hit
      // is shown three times, 400 ms apart.
      WaitThen(*this, RoarMs, uint8_t(Step + 1));
      break;
    case 5:
      // The next picture goes into the same slot and would cut the first one off, so the slot must
      // be out.
      if (!SlotOut(Caster, 1)) break;
      StartLayerRow(Caster, 1, 3, 10696, LightRow({c->X + 110, c->Y}, 1, 7, 7, 80, 1, 1, 30, 280));
      ShowHitOn(Caster, Target, 1, 1);
      Step = 6;
      break;
    case 6:
      // The last picture starts once the second reaches frame 3 of its 7, so the two overlap.
      if (!SlotReached(Caster, 1, 3)) break;
      StartLayerRow(Caster, 2, 3, 10492, LightRow({c->X + 350, c->Y}, 1, 4, 4, 80, 1, 1, 255, 410));
      ShowHitOn(Caster, Target, 1, 2);
      WaitThen(*this, 300, 7);
      break;
    case 7:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* struck = EffectFighter(Targets[i]);
        if (!struck) continue;
        // The point is read before the throw, so the mark lies where the fighter stood when
        // struck.
        const TPoint at = PointOf(*struck);
        ThrowBack(Caster, Targets[i], 2, 60 + Random(30));
        StartOwned(Marks[i], 10697, LightRow({at.X + 10, at.Y - 10}, 1, 4, 4, 80, 1, 1, 30, 40));
      }
      WaitThen(*this, 1000, 8);
      break;
    case 8:
      if (Wait.Passed()) Step = 9;
      break;
    default:
      c->HeldFrame = NoHoldFrame;
      Finished = 1;
      break;
  }
}

void TTigerCast::DrawOver() {
  DrawOwnedLights(Marks);
}
