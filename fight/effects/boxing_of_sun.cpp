/*
 * Glows, walks the caster up behind a flying fist, lands three punches and runs it home. Slot 1
 * holds the fist first standing, then flying. During the punches the phase of the caster's action
 * drives the count, with StrikeShown and StrikeCounter from the base class keeping track between
 * calls.
 */
#include "fight/effects/boxing_of_sun.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint32_t SunFistGlowMs = 500;
constexpr double SunFistSpeed = 0.56;
constexpr double SunPunchSpeed = 2.56;
constexpr uint8_t SunPunches = 3;
constexpr uint8_t SunWalkAction = 0;

int32_t SunFistLight(const TFightHum& caster) {
  return caster.Side == 1 ? 10550 : 10551;
}
// Three pairs of sparks at random points of the target, each pair a little slower than the last.
void SunPunchSparks(int32_t caster, TPoint at) {
  // Pair i takes slots 2i + 1 and 2i + 2, so the last pair, i = 2, fills slots 5 and 6 with
  // timings of 100 and 85.
  for (uint32_t i = 0; i < 3; ++i) {
    const TPoint q{at.X - 25 + Random(50), at.Y + Random(50)};
    StartLayerRow(caster, 2 * i + 1, LayerOver, 10262,
                  LightRow(q, 1, 6, 6, 40 + 30 * i, 2, 0, 50, 0));
    StartLayerRow(caster, 2 * i + 2, LayerOver, 10328,
                  LightRow({q.X - 5, q.Y - 10}, 1, 7, 7, 25 + 30 * i, 2, 0, 30, 12));
  }
}
}  // namespace

void TBoxingOfSun::Run() {
  // Once finished, further calls must not touch the fighters' poses again.
  if (Finished) return;
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, LayerOver, SunFistLight(*c),
                    LightRow(PointOf(*c), 1, 8, 8, 50, 1, 1, 50, 0));
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, SunFistGlowMs, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      const TPoint cell = t->GetCellPoint();
      // The caster stops short of the target on its own side: for a cell at (300, 200), side 2
      // stops at (247, 172) and side 1 at (353, 228).
      const int32_t toward = c->Side == 2 ? -1 : 1;
      const TPoint p{cell.X + 53 * toward, cell.Y + 28 * toward};
      const TPoint from = PointOf(*c);
      c->SetAction(SunWalkAction);
      c->WalkTo(p.X, p.Y, true);
      // The fist shares its goal and speed with the caster, which keeps them together.
      StartLayerRow(Caster, 1, LayerOver, SunFistLight(*c),
                    FlyingRow(from, p, SunFistSpeed, 8, 8, 8, 50, 3, 1, 50, 0));
      TrailSlot(Caster, 1, 4, 50, -14);
      c->SetFightState(DashState);
      c->Speed = SunFistSpeed;
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      StartAction(*c, ShortAttackAction);
      StrikeShown = 0;
      c->SetFightState(0);
      StrikeCounter = 1;
      c->Pose = c->FaceAlong(c->X, c->Y, t->X, t->Y);
      Step = 4;
      break;
    case 4:
      if (c->Action != ShortAttackAction) {
        // A caster taken out of its punches (its own hit, another's, its fall) punches no more.
        Finished = 1;
        break;
      }
      // StrikeShown makes each punch count once, however many calls fall in one phase. Phase 1
      // lands the punch and sets it; the return to phase 0 counts on and clears it. StrikeCounter
      // goes 1, 2, 3, and the return after the third punch leads to step 5.
      if (AtPhase(*c, 0) && StrikeShown) {
        t->SetAction(ReadyAction);
        c->Speed = SunPunchSpeed;
        StopSlots(Caster, 6, 6);
        if (StrikeCounter < SunPunches) {
          ++StrikeCounter;
          StrikeShown = 0;
        } else {
          Step = 5;
        }
      } else if (AtPhase(*c, 1) && !StrikeShown) {
        ShowHitOn(Caster, Target, 1, 1);
        ApplyHitOn(Caster, Target, TakeHitPose, HitCount);
        SunPunchSparks(Caster, PointOf(*t));
        StrikeShown = 1;
      }
      break;
    case 5:
      c->SetAction(RunAction);
      RunHome(*c);
      // The punches left the caster's speed at 2.56, so it is put back for the way home.
      c->Speed = RunSpeed;
      Step = 6;
      break;
    default:
      // The ready pose waits until the caster is home, since setting it earlier would replace the
      // run.
      if (!c->Idle) break;
      c->SetAction(ReadyAction);
      Finished = 1;
      break;
  }
}
