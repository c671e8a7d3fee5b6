/*
 * Drops three rocks on the target's side, shakes the field when they land, then throws the targets
 * back and lays them down. Run goes through numbered steps that wait on a shared timer, except
 * step 3, which follows the falling rocks. The ground points are worked out anew on each pass, and
 * the caster's light slots are handed on from one phase to the next.
 */
#include "fight/effects/doom.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t WholeSide = 8;
constexpr int32_t RockFall = 150;

void ShakeField(uint8_t on) {
  if (FightField) FightField->ShakeScreen = on;
}

// The three points the rocks fall on in the front row, and the two of the back row.
struct TDoomPoints {
  TPoint Rocks[3];
  TPoint Back[2];
};
// Side 2 gives front row 1 and back row 0; otherwise the front row is 2 and the back row 3.
TDoomPoints DoomPoints(const TFightHum& t) {
  const bool far = t.Side == 2;
  const uint8_t front = far ? 1 : 2, back = far ? 0 : 3;
  return {{t.GetGridOffsetPoint(front, 0, 1, 10), t.GetGridOffsetPoint(front, 2, 2, 40),
           t.GetGridOffsetPoint(front, 4, 1, 30)},
          {t.GetGridOffsetPoint(back, 1, 1, 90), t.GetGridOffsetPoint(back, 3, 1, 80)}};
}
}  // namespace

TDoom::TDoom(int32_t caster, int32_t target) : TGroupSkill(caster, target, WholeSide) {}

// Also ends the shaking when the effect is destroyed during step 4, before that step has switched
// it off.
TDoom::~TDoom() {
  ShakeField(0);
}

void TDoom::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step >= 2 && Step <= 7 && Step != 3 && !Wait.Passed()) return;
  const TDoomPoints at = DoomPoints(*t);
  switch (Step) {
    case 1:
      CastThenWait(*this, c, EarthCast, FixedLayer, 800);
      break;
    case 2:
      ShowHitOn(Caster, Target, 1, 1);
      for (size_t i = 0; i < TargetCount; ++i)
        if (TFightHum* f = StandingFighter(Targets[i])) f->SetAction(TakeHitPose);
      for (size_t k = 0; k < 3; ++k) {
        const TPoint p = at.Rocks[k];
        StartLayerRow(Caster, k + 2, 3, 10057,
                      FlyingRow({p.X, p.Y - RockFall}, p, 1.0, 4, 4, 4, 150, 3, 0, 255, 50));
      }
      Step = 3;
      break;
    case 3:
      // Slot 2 stands for all three rocks, since each falls the same 150 at the same speed and
      // starts in the same step.
      if (!SlotArrived(Caster, 2)) break;
      for (size_t k = 0; k < 3; ++k) {
        // Slots 2 to 4 pass from the rocks to these lights, while 5 to 7 and then 8 and 9 take the
        // others, so no row of this step replaces another.
        StartLayerRow(Caster, k + 2, 3, 10016, LightRow(at.Rocks[k], 1, 15, 15, 50, 2, 0, 25, 50));
        StartLayerRow(Caster, k + 5, 3, 10008,
                      LightRow(at.Rocks[k], 8, 15, 15, 150, 2, 0, 255, 50));
      }
      for (size_t k = 0; k < 2; ++k)
        StartLayerRow(Caster, k + 8, 1, 10103, LightRow(at.Back[k], 1, 10, 10, 150, 1, 0, 255, 80));
      ShakeField(1);
      WaitThen(*this, 500, 4);
      break;
    case 4:
      ShakeField(0);
      WaitThen(*this, 1000, 5);
      break;
    case 5:
      for (size_t k = 0; k < 2; ++k)
        StartLayerRow(Caster, k + 2, 3, 10121, LightRow(at.Back[k], 1, 4, 4, 150, 2, 1, 20, 60));
      for (size_t i = 0; i < TargetCount; ++i) ThrowBack(Caster, Targets[i], ByRow, 60);
      WaitThen(*this, 500, 6);
      break;
    case 6:
      LayDown(Targets.data(), TargetCount);
      WaitThen(*this, 700, 7);
      break;
    case 7:
      Step = 8;
      break;
    default:
      Finished = 1;
      break;
  }
}
