/*
 * Drops five stones in each of two volleys on a target's cell and the points around it. Run
 * launches the volleys and handles the landings, while DrawOver moves the stones and ends the hurt
 * poses, so both have to be called while the effect lasts. IsFinished also waits for the splash
 * lights.
 */
#include "fight/effects/stone_shower.h"

#include <cmath>

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

TStoneShower::TStoneShower(int32_t caster, int32_t target, const TShowerLook& look)
    : TPlainEffect(caster, target), Look(look) {
  // An entry left at -1 means no fighter for that stone; if entry 0 keeps it, Run goes straight to
  // the last step.
  StoneTargets.fill(-1);
  if (const TFightHum* t = EffectFighter(target); t && FightField) {
    const int32_t r = t->Row, c = t->Column;
    const auto at = [](int32_t row, int32_t column) {
      const int32_t p = FightField->FighterAt(row, column);
      return EffectFighter(p) ? p : -1;
    };
    StoneTargets[0] = target;
    // The cells beside it, only those on the grid.
    if (c > 0) StoneTargets[1] = at(r, c - 1);
    if (c + 1 < FieldColumns) StoneTargets[2] = at(r, c + 1);
    // Rows pair up as 0 with 1 and 2 with 3, so a neighbour is never taken across rows 1 and 2. A
    // target in row 2 leaves entry 3 at -1 and fills entry 4 from row 3.
    if (r == 1 || r == 3) StoneTargets[3] = at(r - 1, c);
    if (r == 0 || r == 2) StoneTargets[4] = at(r + 1, c);
    Landing[0] = t->GetCellPoint();
    // Every stone gets a landing point, also one without a fighter: it still falls and splashes.
    for (size_t k = 1; k < ShowerStones; ++k) Landing[k] = t->GetOffsetPoint(uint8_t(k), 75);
  }
  for (size_t k = 0; k < ShowerStones; ++k) {
    Saved.Add(StoneTargets[k]);
    Impacts[k] = std::make_unique<TLight>();
    Splashes[k] = std::make_unique<TLight>();
  }
}

TStoneShower::~TStoneShower() {
  StopSlots(Caster, 1, 1);
}

void TStoneShower::Volley() {
  const TFightHum* t = EffectFighter(Target);
  const bool near = !t || t->Side == 1;
  const double s = near ? 1.42105 : 1.32352;
  // The cosine and sine of the falling angle, worked out from its slope s: 1.42105 gives about
  // 0.575 and 0.818.
  const double c = 1 / std::sqrt(1 + s * s);
  const double sn = s * c;
  for (size_t k = 0; k < ShowerStones; ++k) {
    const TPoint l = Landing[k];
    // The distance back along the slope. With d = 400, a near-side landing point of (500, 300)
    // gives dx 230 and dy 327, so the stone flies from (270, 3) to (500, 330).
    const int32_t d = Random(60) + 300 + 50 * int32_t(k + 1);
    const auto dx = int32_t(std::nearbyint(d * c));
    const auto dy = int32_t(std::nearbyint(d * sn));
    const int32_t startX = near ? l.X - dx : l.X + dx;
    // Without this reset the flags of the first volley would make Land skip the impacts of the
    // second.
    Landed[k] = 0;
    const int32_t light = Look.StoneLight + Random(3);
    const double speed = 0.36 + Random(36) / 100.0;
    Stones[k].Start(light, near ? 0 : 1, speed, l.X, l.Y + 30, startX, l.Y - dy + 30);
  }
}

// Called again on each Run while stones fall. Landed lets each impact happen once per volley, and
// when the result is true the impacts of all five have been started.
bool TStoneShower::Land() {
  bool all = true;
  for (size_t k = 0; k < ShowerStones; ++k) {
    if (!Stones[k].Arrived) {
      all = false;
      continue;
    }
    if (Landed[k]) continue;
    Landed[k] = 1;
    const TPoint l = Landing[k];
    StartOwnRow(*Impacts[k], Look.ImpactLight,
                LightRow(l, Look.ImpactFirst, Look.ImpactCount, Look.ImpactCount,
                         Look.ImpactInterval, 2, 0, Look.ImpactLevel, Look.ImpactYOffset));
    StartOwnRow(*Splashes[k], 10052, LightRow(l, 1, 10, 10, 25, 2, 0, 10, 70));
    PlainHitSound(Caster);
    if (TFightHum* f = EffectFighter(StoneTargets[k])) {
      f->SetAction(TakeHitPose);
      Hurt[k] = 1;
      HurtWaits[k].Start(100);
    }
  }
  return all;
}

void TStoneShower::Run() {
  TFightHum* c = EffectFighter(Caster);
  // Without a target there is nowhere for the stones to fall.
  if (!c || StoneTargets[0] < 0) {
    Step = 5;
    return;
  }
  switch (Step) {
    case 1:
      StepToCast(*c, true);
      if (Look.Glows) {
        StartCastLight(Caster, QuickWaterCast, FixedLayer);
        WaitThen(*this, 1000, 2);
      } else {
        // The sand falls at once.
        Volley();
        Step = 3;
      }
      break;
    case 2:
      if (!Wait.Passed()) break;
      Volley();
      Step = 3;
      break;
    case 3:
      // The second volley reuses the same stones, so it has to wait until the whole first one is
      // down.
      if (!Land()) break;
      Volley();
      Step = 4;
      break;
    case 4:
      if (Land()) Step = 5;
      break;
    default:
      break;
  }
}

void TStoneShower::DrawOver() {
  for (size_t k = 0; k < ShowerStones; ++k) {
    if (!Hurt[k] || !HurtWaits[k].Passed()) continue;
    // Cleared so that the fighter is put back once for a landing and not on every later draw.
    Hurt[k] = 0;
    StandBack(StoneTargets[k]);
  }
  for (TIceStone& s : Stones) s.Move();
  for (const TIceStone& s : Stones) s.Draw();
  for (size_t k = 0; k < ShowerStones; ++k) {
    Impacts[k]->Draw(true);
    Splashes[k]->Draw(true);
  }
}

bool TStoneShower::IsFinished() const {
  if (Step < 5) return false;
  for (const auto& s : Splashes)
    if (s->Active != 0) return false;
  return true;
}
