/*
 * Plays a flying sword attack in which each step waits for a light row to reach a frame or for the
 * caster to stop, then starts the next one. The rows on the caster's slots therefore act as the
 * clock of the whole effect. Side 2 has its own sword picture, and the factor s mirrors the
 * horizontal offsets for it.
 */
#include "fight/effects/kurning_sword.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t ActingState = 3;
}  // namespace

// Cut short in the air, the caster lands with its shadow.
TKurningSword::~TKurningSword() {
  if (TFightHum* c = EffectFighter(Caster)) c->ShowShadow = 1;
}

void TKurningSword::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = c->Side == 2;
  const int32_t sword = upper ? 10679 : 10678;
  const int32_t s = upper ? -1 : 1;
  switch (Step) {
    case 1:
      c->ShowShadow = 0;
      StartLayerRow(Caster, 1, 2, sword,
                    LightRow({c->X + 30 * s, c->Y}, 1, 2, 7, 200, 2, 0, 255, 75));
      Step = 2;
      break;
    case 2: {
      if (!SlotReached(Caster, 1, 2)) break;
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      const TPoint from{c->X + 30 * s, c->Y};
      c->SetFightState(ActingState);
      // Caster and sword row are sent to the same point p, chosen once here, so they head for one
      // place.
      c->RunTo(p.X, p.Y, true);
      c->SetAction(RunAction);
      StartLayerRow(Caster, 2, 2, sword, FlyingRow(from, p, 0.36, 3, 4, 7, 100, 4, 1, 255, 75));
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      c->SetFightState(0);
      StopSlots(Caster, 2, 2);
      c->SetAction(ShortAttackAction);
      StartLayerRow(Caster, 3, 3, sword,
                    LightRow({c->X + 60 * s, c->Y}, 5, 7, 7, 150, 2, 0, 255, 60));
      StartLayerRow(Caster, 4, 3, 10588, LightRow(PointOf(*t), 4, 6, 7, 50, 2, 0, 40, 85));
      ShowHitOn(Caster, Target, 1, 1);
      StartLayerRow(Caster, 5, 3, 10439, LightRow(PointOf(*t), 1, 8, 8, 60, 2, 0, 30, 60));
      Step = 4;
      break;
    case 4:
    case 5: {
      // Two more flashes follow the strike's frames, each a little higher on the target.
      const uint8_t k = uint8_t(Step - 3);
      if (!SlotReached(Caster, 3, k)) break;
      // Step 4 gives k = 1, so slot 6, offset 45 and hit 2; step 5 gives k = 2, so slot 7, offset
      // 30 and hit 3.
      StartLayerRow(Caster, size_t(5 + k), 3, 10439,
                    LightRow(PointOf(*t), 1, 8, 8, 60, 2, 0, 30, uint16_t(60 - 15 * k)));
      ShowHitOn(Caster, Target, 1, uint8_t(1 + k));
      ++Step;
      break;
    }
    case 6:
      // Slot 7 holds the last flash, so its end closes the sequence.
      if (!SlotOut(Caster, 7)) break;
      c->ShowShadow = 1;
      Finished = 1;
      break;
    default:
      break;
  }
}
