/*
 * Moves the caster into the target as a ball of lightning, throws the target up, lets it fall and
 * applies the hit when it lands. Run reads both fighters' positions afresh on each call, so a row
 * started in a later step appears where the fighter is by then. The Idle flags end the flights,
 * and timers end the shaking and the last pause.
 */
#include "fight/effects/lightning_destroy.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr int32_t Sparks = 10593;
constexpr uint16_t LightningBallHeight = 40;

// The sparks of a slot circle their point, from a start angle, 30 degrees more every 60 ms.
void Orbit(int32_t caster, size_t slot, uint16_t angle) {
  if (TLight* l = SteeredLight(caster, slot)) l->SetOrbit(angle, 30, 50, 60);
}
}  // namespace

// The slots and the shaking outlive this object unless they are stopped here, which matters when
// it is destroyed halfway.
TLightningDestroy::~TLightningDestroy() {
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TLightningDestroy::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  const TPoint ballAt{at.X + 10, at.Y};
  const int32_t ball = c->Side == 1 ? 10355 : 10356;
  switch (Step) {
    case 1:
      // The first frame sends ball and sparks off toward the corner; the next aims them.
      StartLayerRow(Caster, 1, 3, ball,
                    FlyingRow(ballAt, {0, 0}, 0.36, 1, 15, 15, 60, 3, 1, 30, LightningBallHeight));
      StartLayerRow(Caster, 2, 3, Sparks,
                    FlyingRow(ballAt, {0, 0}, 0.36, 1, 4, 4, 60, 3, 1, 30, LightningBallHeight));
      Step = 2;
      break;
    case 2:
      // Matches the 0.4 given to the ball and spark rows below, so the lights travel with the
      // caster.
      c->Speed = 0.4;
      c->WalkTo(to.X, to.Y, true);
      c->SetFightState(SpinningState);
      for (size_t slot : {2, 3}) {
        StartLayerRow(Caster, slot, 3, Sparks,
                      FlyingRow(ballAt, to, 0.4, 1, 4, 4, 60, 3, 1, 30, LightningBallHeight));
        // Start angles of 0 and 180 put the two sparks on opposite sides of the circle.
        Orbit(Caster, slot, slot == 2 ? 0 : 180);
      }
      StartLayerRow(Caster, 1, 3, ball,
                    FlyingRow(ballAt, to, 0.4, 1, 15, 15, 60, 3, 1, 30, LightningBallHeight));
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    case 3: {
      if (!c->Idle) break;
      // The caster has arrived, so the flying rows on slots 1 to 3 give way to standing ones at
      // its present position.
      StartLayerRow(Caster, 1, 3, ball, LightRow(at, 1, 15, 15, 60, 1, 1, 30, LightningBallHeight));
      for (size_t slot : {2, 3}) {
        StartLayerRow(Caster, slot, 3, Sparks,
                      LightRow(ballAt, 1, 4, 4, 60, 1, 1, 30, LightningBallHeight));
        Orbit(Caster, slot, slot == 2 ? 0 : 180);
      }
      const TPoint cell = t->GetCellPoint();
      t->Speed = 0.8;
      t->SetAction(DownedAction);
      // Straight up from its cell: with the cell at y = 420 the target rises to y = 120.
      t->WalkTo(cell.X, cell.Y - 300, true);
      t->SetFightState(SpinningState);
      Step = 4;
      break;
    }
    case 4: {
      if (!t->Idle) break;
      const TPoint cell = t->GetCellPoint();
      // The cell point itself, without the 300 px, brings the target back down to where it was
      // thrown from.
      t->WalkTo(cell.X, cell.Y, true);
      Step = 5;
      break;
    }
    case 5:
      // The crash and the hit wait until the target is down again.
      if (!t->Idle) break;
      StartLayerRow(Caster, 4, 1, 10010, LightRow(to, 1, 4, 4, 70, 2, 0, 255, 60));
      StartLayerRow(Caster, 5, 3, 10283, LightRow({at.X + 5, at.Y}, 1, 2, 10, 100, 2, 0, 30, 35));
      Shake(true);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      WaitThen(*this, 100, 6);
      break;
    case 6:
      if (!Wait.Passed()) break;
      Shake(false);
      WaitThen(*this, 300, 7);
      break;
    default:
      CloseWhen(*this, 7, Wait.Passed());
      break;
  }
}
