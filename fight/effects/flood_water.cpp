/*
 * Drives the wave through steps 1 to 6. The constructor picks the fighters to be hit; Run, called
 * again and again, then casts, starts five light rows, throws the picked fighters back, lays them
 * down and waits. Step 6 is the end that IsFinished reports.
 */
#include "fight/effects/flood_water.h"

#include <algorithm>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TFloodWater::TFloodWater(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  uint8_t count = 0;
  std::array<uint8_t, GroupTargetsMax> row{};
  SelectGroupTargets(7, target, count, row);
  // Targets has five places while the selection fills a row of its own size, so the count is
  // capped before copying.
  TargetCount = std::min<uint8_t>(count, uint8_t(Targets.size()));
  for (size_t i = 0; i < TargetCount; ++i) {
    Targets[i] = row[i];
    Saved.Add(Targets[i]);
  }
}

TFloodWater::~TFloodWater() {
  StopSlots(Caster, 1, 9);
}

void TFloodWater::Run() {
  TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  if (!c || !t) {
    // Ends the effect when either fighter is gone, before t is dereferenced below.
    Step = 6;
    return;
  }
  const bool far = t->Side == 2;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, QuickWaterCast, 1, 1000);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (uint8_t col = 0; col < 5; ++col) {
        const TPoint p = t->GetGridOffsetPoint(t->Row, col, far ? 2 : 1, 30);
        // Columns 0 to 4 take slots 2 to 6, inside the range the destructor stops.
        StartLayerRow(Caster, size_t(2 + col), 1, 10071, LightRow(p, 1, 5, 5, 150, 2, 1, 255, 30));
      }
      Step = 3;
      break;
    case 3:
      // Slot 2 is column 0, the first row started; it alone times the hit.
      if (!SlotOut(Caster, 2)) break;
      ShowHitOn(Caster, Target, 1, 1);
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* f = EffectFighter(Targets[i]);
        ThrowBack(Caster, Targets[i], f && f->Side == 2 ? 1 : 2, 30);
      }
      Step = 4;
      break;
    case 4:
      if (!t->Idle) break;
      LayDown(Targets.data(), TargetCount);
      WaitThen(*this, 800, 5);
      break;
    case 5:
      if (Wait.Passed()) Step = 6;
      break;
    default:
      break;
  }
}
