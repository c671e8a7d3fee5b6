/*
 * Plays a light sequence: the caster's aura, a light over the target on slot 6, then one on slot 7
 * once slot 6 has gone out. Run advances through Step and does nothing more in a call where
 * FightersPresent fails.
 */
#include "fight/effects/bright_mirror.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr TCastLight BrightGlow{10070, 6, 1, 28, 32, 35, 2, 0, 30, 50};
}  // namespace

TBrightMirror::TBrightMirror(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}

TBrightMirror::~TBrightMirror() {
  // This also covers an effect destroyed midway, whose lights may still be playing.
  StopSlots(Caster, 1, 9);
}

void TBrightMirror::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint over{t->X, t->Y - 35};
  switch (Step) {
    case 1:
      AuraThenWait(*this, c, BrightGlow, FixedLayer, 500);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartRow(Caster, 6, 10141, LightRow(over, 1, 23, 23, 50, 2, 0, 20, 80));
      Step = 3;
      break;
    case 3:
      if (!SlotOut(Caster, 6)) break;
      StartRow(Caster, 7, 10095, LightRow(over, 1, 13, 13, 50, 2, 0, 20, 50));
      Step = 4;
      break;
    default:
      CloseWhen(*this, 4, SlotOut(Caster, 7));
      break;
  }
}
