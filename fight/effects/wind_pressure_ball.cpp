/*
 * Flies three balls at one target, strikes it when the ball on slot 2 arrives, then scatters the
 * balls from there. Step leads through cast, launch, strike, the wait for the target to be idle,
 * and the close. The lights sit on the caster's slots, which the destructor stops.
 */
#include "fight/effects/wind_pressure_ball.h"

#include <array>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr int32_t WindBallLight = 10270;
constexpr double WindBallSpeed = 0.66;
}  // namespace

TWindPressureBall::TWindPressureBall(int32_t caster, int32_t target)
    : TPlainEffect(caster, target) {}

TWindPressureBall::~TWindPressureBall() {
  StopSlots(Caster, 1, 5);
}

void TWindPressureBall::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  TPoint at, to;
  if (!FightersPresent(*this, c, t, at, to, TCasterCounts::Present)) return;
  // The balls come from the caster's side of the field.
  const int32_t s = t && t->Side == 2 ? -1 : 1;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, WindCast, 1, 500);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      // s mirrors the offsets: with a target of side 2 the first ball starts 60 px left of the
      // point and 10 above it, otherwise 60 right and 10 below.
      const std::array<TOrbitingBall, 3> balls{{
          {{at.X + s * 60, at.Y + s * 10}, {to.X, to.Y + 60}, WindBallSpeed, 30},
          {{at.X + s * 40, at.Y + s * 30}, {to.X, to.Y + 20}, WindBallSpeed, 90},
          {{at.X + s * 30, at.Y + s * 10}, {to.X, to.Y + 10}, WindBallSpeed, 90},
      }};
      StartOrbitingBalls(Caster, 3, WindBallLight, balls);
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    }
    case 3:
      if (!SlotArrived(Caster, 2)) break;
      StartLayerRow(Caster, 5, 2, 10000, LightRow({to.X + 5, to.Y}, 1, 4, 4, 50, 2, 1, 20, 30));
      ShowHitOn(Caster, Target, 2, 2);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      // A target that is not free to move is struck all the same but stays where it is.
      if (FreeToMove(*t)) {
        const TPoint back = t->GetOffsetPoint(2, 30 + Random(60));
        t->RunTo(back.X, back.Y, true);
      }
      // The balls scatter back over the target's side.
      for (size_t slot = 2; slot <= 4; ++slot) {
        const int32_t x = to.X - s * Random(500);
        // The ball on slot 3 goes down while the other two go up, so the three part.
        const int32_t y = slot == 3 ? to.Y + Random(300) : to.Y - Random(300);
        StartLayerRow(
            Caster, slot, 3, WindBallLight,
            FlyingRow(to, {x, y}, WindBallSpeed, 1, 10, 10, slot == 2 ? 30 : 90, 3, 1, 35, 0));
      }
      Step = 4;
      break;
    case 4:
      // The pose waits until the target is idle, and a target without Hp does not get it.
      if (!t->Idle) break;
      if (t->Hp > 0) t->SetAction(DownedAction);
      WaitThen(*this, 800, 5);
      break;
    default:
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}
