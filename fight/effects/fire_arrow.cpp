/*
 * Picks up to three targets when built, flies one light at each and applies each hit as its light
 * arrives. Arrow i keeps the caster's slot i + 2 throughout, first for the flight and then for the
 * burst. Step 5 marks the end.
 */
#include "fight/effects/fire_arrow.h"

#include <algorithm>
#include <cmath>

#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

TFireArrow::TFireArrow(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  uint8_t count = 0;
  std::array<uint8_t, GroupTargetsMax> row{};
  SelectGroupTargets(3, target, count, row);
  TargetCount = std::min<uint8_t>(count, uint8_t(Targets.size()));
  for (size_t i = 0; i < TargetCount; ++i) {
    Targets[i] = row[i];
    Saved.Add(Targets[i]);
  }
}

TFireArrow::~TFireArrow() {
  StopSlots(Caster, 1, 9);
}

void TFireArrow::Run() {
  TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  // An empty group must stop here: further on, TargetCount - 1 would wrap to 255 as a byte.
  if (!c || !t || TargetCount == 0) {
    Step = 5;
    return;
  }
  const bool near = t->Side == 1;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, FireCast, 1, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        ShowHitOn(Caster, Target, 2, 1);
        const TFightHum* f = EffectFighter(Targets[i]);
        if (!f) continue;
        StartLayerRow(Caster, i + 2, 3, near ? 10054 : 10053,
                      FlyingRow(PointOf(*c), PointOf(*f), FightSpeed, 1, 1, 6, 50, 4, 1, 255, 0));
      }
      Step = 3;
      break;
    case 3: {
      TAttack* a = EffectRunner(Caster);
      if (!a) break;
      // The arrows turn as they fly, by how far the first has come toward the target.
      const TLight& first = *a->Lights[2];
      const double d1 = std::hypot(double(first.X) - c->X, double(first.Y) - c->Y);
      const double d2 = std::hypot(double(t->X) - c->X, double(t->Y) - c->Y);
      // The way flown is cut into fifths. With d1 300 and d2 400 the quotient gives 3.75, so frame
      // 3, or 4 for a target on side 1. The added 0.01 avoids a division by zero and keeps a full
      // flight at 4 before the side's extra one.
      if (d2 >= d1) {
        // The closest frames have no picture of their own before the first.
        const auto frame = uint8_t(std::max(1, int32_t(d1 / (d2 + 0.01) * 5) + (near ? 1 : 0)));
        // Struck arrows are left out because their slot already holds the burst, whose frames must
        // not be overwritten.
        for (size_t i = 0; i < TargetCount; ++i)
          if (!Struck[i]) a->Lights[i + 2]->FirstFrame = a->Lights[i + 2]->LastFrame = frame;
      }
      for (size_t i = 0; i < TargetCount; ++i) {
        if (Struck[i] || !SlotArrived(Caster, i + 2)) continue;
        // Marked so that later frames neither hit this target again nor take the burst in the same
        // slot for an arriving arrow.
        Struck[i] = 1;
        ShowHitOn(Caster, Target, 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        if (const TFightHum* f = EffectFighter(Targets[i]))
          StartLayerRow(Caster, i + 2, 3, 10101,
                        LightRow(PointOf(*f), 1, 10, 10, 50, 2, 1, 27, 110));
        ++Landed;
      }
      if (Landed < TargetCount) break;
      // From here Landed is no longer a count but the index of the last target: three targets give
      // 2, so step 4 waits for slot 4.
      Landed = uint8_t(TargetCount - 1);
      Step = 4;
      break;
    }
    case 4:
      if (SlotOut(Caster, size_t(Landed) + 2)) Step = 5;
      break;
    default:
      break;
  }
}
