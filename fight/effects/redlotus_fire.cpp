/*
 * Plays a fire spell on one target as a chain of steps, where each call of Run either waits or
 * carries out the current step. The lights double as the clock: slot 2 of the caster holds the
 * gathering light, then the leading projectile, then a burst, and the steps watch that slot to
 * learn when to go on.
 */
#include "fight/effects/redlotus_fire.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
// The lotus's five trailing flames: first frame, level and speed.
struct TLotusFlame {
  uint8_t First = 1;
  uint8_t Level = 0;
  double Speed = 0;
};
constexpr TLotusFlame LotusFlames[] = {
    {1, 35, 0.45}, {5, 20, 0.4}, {10, 35, 0.35}, {15, 20, 0.3}, {5, 35, 0.25}};
}  // namespace

void TRedlotusFire::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1:
      CastThenWait(*this, c, FireCast, 1, 500);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 2, 3, 10367,
                    LightRow({at.X - 50, at.Y + 120}, 1, 9, 9, 90, 2, 1, 35, 0));
      Step = 3;
      break;
    case 3: {
      if (!SlotOut(Caster, 2)) break;
      const TPoint from{at.X - 30, at.Y + 50};
      const TPoint end{to.X, to.Y + 30};
      StartLayerRow(Caster, 2, 2, 10368, FlyingRow(from, end, 0.5, 1, 10, 10, 90, 3, 1, 35, 0));
      // The flames take slots 3 to 7 and share the leader's path. Their speeds fall from 0.45 to
      // 0.25, all below the leader's 0.5, so they string out behind it.
      for (size_t i = 0; i < 5; ++i)
        StartLayerRow(Caster, 3 + i, 2, 10133,
                      FlyingRow(from, end, LotusFlames[i].Speed, LotusFlames[i].First, 16, 16, 30,
                                3, 1, LotusFlames[i].Level, 0));
      Step = 4;
      break;
    }
    case 4:
      // Only the leader in slot 2 times the hit; the slower flames are not waited for.
      if (!SlotArrived(Caster, 2)) break;
      t->SetAction(TakeHitPose);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      StartLayerRow(Caster, 2, 3, 10104,
                    LightRow({to.X + Random(30), to.Y - Random(30)}, 1, 10, 10, 50, 2, 1, 30, 60));
      StartLayerRow(Caster, 3, 3, 10104,
                    LightRow({to.X - Random(30), to.Y + Random(30)}, 1, 10, 10, 50, 2, 1, 30, 60));
      StartLayerRow(Caster, 4, 3, 10104,
                    LightRow({to.X + Random(30), to.Y - Random(30)}, 1, 10, 10, 60, 2, 1, 30, 60));
      WaitThen(*this, 900, 5);
      break;
    default:
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}
