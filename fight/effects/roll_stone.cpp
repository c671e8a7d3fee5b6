/*
 * Rolls a stone through the two cells of the target's column while the screen shakes. Run moves
 * Step from 1 to 6: the caster jumps to its cast point, then starts a stone and a dust light that
 * fly together, and the arrival of each moves the fight on. The dust light, aimed at the target,
 * times the hits; the stone, aimed past it, times the end. DrawOver follows the stone's slot to
 * lay its own puffs along the path.
 */
#include "fight/effects/roll_stone.h"

#include <algorithm>
#include <cmath>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t StoneSlot = 5;
constexpr size_t DustSlot = 6;
constexpr int32_t StoneDustSpacing = 30;

void SetShaking(uint8_t on) {
  if (FightField) FightField->ShakeScreen = on;
}
}  // namespace

// The side's two rows come from the target's row: row 3 gives front 2, so cells 2 and 3 are looked
// up.
TRollStone::TRollStone(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  if (const TFightHum* t = EffectFighter(target); t && FightField) {
    const int32_t front = t->Row <= 1 ? 0 : 2;
    for (int32_t i = 0; i < 2; ++i) {
      const int32_t p = FightField->FighterAt(front + i, t->Column);
      ColumnTargets[size_t(i)] = EffectFighter(p) ? p : -1;
    }
  }
  for (size_t i = 0; i < 2; ++i) Saved.Add(ColumnTargets[i]);
}

TRollStone::~TRollStone() {
  // The effect may go while the stone still rolls, so the shaking is ended here as well as in Run.
  StopSlots(Caster, 1, 1);
  StopSlots(Caster, StoneSlot, StoneSlot);
  SetShaking(0);
  Dust.clear();
}

void TRollStone::Run() {
  TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  if (!c || !t) {
    // Without either fighter there is nothing to aim at, so the effect jumps to its finished step.
    SetShaking(0);
    Step = 6;
    return;
  }
  switch (Step) {
    case 1:
      TrailPoint = c->GetCellPoint();
      {
        const TPoint p = c->GetCastPoint();
        c->JumpTo(p.X, p.Y, false);
      }
      StartCastLight(Caster, EarthCast, FixedLayer);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (Wait.Passed()) Step = 3;
      break;
    case 3: {
      if (!c->Idle) break;
      FaceFighter(*c, *t);
      c->SetAction(CastAction);
      const TPoint p1 = c->GetOffsetPoint(1, 10);
      const TPoint p2 = t->GetOffsetPoint(2, 100);
      SetShaking(1);
      StartRow(Caster, StoneSlot, t->Side == 1 ? 10058 : 10057,
               FlyingRow(p1, p2, 0.52, 1, 4, 4, 50, 3, 1, 255, 0));
      StartRow(Caster, DustSlot, 10016,
               FlyingRow(p1, PointOf(*t), 0.52, 1, 15, 15, 30, 3, 0, 0, 50));
      Step = 4;
      break;
    }
    case 4:
      // The hits wait for the dust light, not the stone, which is still rolling on.
      if (!SlotArrived(Caster, DustSlot)) break;
      ShowHitOn(Caster, Target, 1, 1);
      for (int32_t p : ColumnTargets) ApplyHitOn(Caster, p, TakeHitPose, 1);
      Step = 5;
      break;
    case 5:
      if (!SlotArrived(Caster, StoneSlot)) break;
      SetShaking(0);
      Step = 6;
      break;
    default:
      break;
  }
}

void TRollStone::DrawOver() {
  const TLight* stone = SlotLight(Caster, StoneSlot);
  if (stone && stone->Active != 0) {
    std::erase_if(Dust, [](const std::unique_ptr<TLight>& l) { return l->Active == 0; });
    // A puff is laid once the stone is 30 px or more from the last one, so the spacing does not
    // depend on the frame rate.
    if (std::hypot(double(stone->X) - TrailPoint.X, double(stone->Y) - TrailPoint.Y) >=
        StoneDustSpacing) {
      TrailPoint = {stone->X, stone->Y};
      Dust.push_back(std::make_unique<TLight>());
      StartOwnRow(*Dust.back(), 10016, LightRow(TrailPoint, 1, 15, 15, 30, 2, 0, 30, 50));
    }
  }
  for (const auto& l : Dust) l->Draw(true);
}
