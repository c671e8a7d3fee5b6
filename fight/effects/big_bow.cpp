#include "fight/effects/big_bow.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t BowColumn = 2;
constexpr uint8_t DrawnFrame = 1;
constexpr double BowArrowSpeed = 0.36;

TPoint BowMoved(TPoint p, int32_t dx, int32_t dy) {
  return {p.X + dx, p.Y + dy};
}
}  // namespace

TBigBow::TBigBow(int32_t caster, int32_t target) : TGroupSkill(caster, target, BowColumn) {}

// Cut short, the bow lets its caster's figure go as its end does.
TBigBow::~TBigBow() {
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TBigBow::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // The bow stands in the caster's front row at the target's column and shoots to the far row.
  const bool upper = c->Side == 2;
  const int32_t column = t->Column;
  const TPoint bow = CellCentre(upper ? 1 : 2, column);
  // Where the arrow strikes on the way and at its end.
  const TPoint passing = CellCentre(upper ? 2 : 1, column);
  const TPoint far = CellCentre(upper ? 3 : 0, column);
  switch (Step) {
    case 1:
      StartAction(*c, ShortAttackAction);
      StartRow(Caster, 6, upper ? 10730 : 10729,
               LightRow(BowMoved(bow, upper ? 60 : -60, 50), 1, 5, 5, 50, 1, 0, 255, 0));
      Wait.Start(200);
      c->HeldFrame = DrawnFrame;
      Step = 2;
      break;
    case 2:
      if (!Wait.Passed()) break;
      if (upper)
        StartRow(Caster, 7, 10728,
                 FlyingRow(BowMoved(bow, 60, 0), far, BowArrowSpeed, 1, 12, 12, 50, 3, 1, 30, 0));
      else
        StartRow(Caster, 7, 10727,
                 FlyingRow(BowMoved(bow, -60, -60), BowMoved(far, 0, 40), BowArrowSpeed, 1, 12, 12,
                           50, 3, 1, 30, 0));
      Step = 3;
      break;
    case 3: {
      const int32_t x = SlotPoint(Caster, 7).X;
      // An arrow gone out before it was seen to pass still counts as past.
      if (!SlotArrived(Caster, 7) && (upper ? x < passing.X : x > passing.X)) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* struck = EffectFighter(Targets[i]);
        if (!struck || struck->X != passing.X) continue;
        StartRow(Caster, 8, 10096,
                 LightRow(BowMoved(PointOf(*struck), 0, 120), 1, 10, 10, 50, 2, 1, 30, 0));
        ShowHitOn(Caster, Targets[i], 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      }
      Step = 4;
      break;
    }
    case 4:
      if (!SlotArrived(Caster, 7)) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* struck = EffectFighter(Targets[i]);
        if (!struck || struck->X != far.X) continue;
        StartRow(Caster, 9, 10096, LightRow(BowMoved(far, 0, 120), 1, 10, 10, 50, 2, 1, 30, 0));
        ShowHitOn(Caster, Targets[i], 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      }
      Wait.Start(500);
      Step = 5;
      break;
    case 5:
      if (!Wait.Passed()) break;
      c->HeldFrame = NoHoldFrame;
      Finished = 1;
      break;
    default:
      break;
  }
}
