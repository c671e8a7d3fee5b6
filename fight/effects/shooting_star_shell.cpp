/*
 * Fires shells from beside the caster at the target and the points either side of it, then
 * flattens the struck fighters. Step 2 fixes the launch point, aims and speeds, and step 3
 * launches from these stored values. Shells use slots from 3 up and the dust 6 to 8. Sink lowers
 * EffectB from step 5 on, and the destructor gives the height back.
 */
#include "fight/effects/shooting_star_shell.h"

#include <cmath>

#include "core/time_helpers.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr double CentreSpeed = 0.46;
// The side shells land 75 px along the row's slope from the target: 67 across, 33 down.
constexpr TPoint SideAim{67, 33};
constexpr uint32_t SinkMs = 60;
}  // namespace

TShootingStarShell::TShootingStarShell(int32_t caster, int32_t target)
    : TPlainEffect(caster, target) {
  SelectCastTargets(TargetRowAround, target, Targets, TargetCount, Saved);
}

TShootingStarShell::~TShootingStarShell() {
  StopSlots(Caster, 1, 9);
  // Sink has lowered EffectB, and nothing else here raises it again, so the fighters would stay
  // flat without this.
  for (size_t i = 0; i < TargetCount; ++i)
    if (TFightHum* f = EffectFighter(Targets[i])) f->EffectB = FullHeight;
}

bool TShootingStarShell::IsFinished() const {
  // Slot 8 holds the last of the three dust lights.
  return Finished != 0 || (Step == 6 && SlotOut(Caster, 8));
}

// The struck fighters sink a tenth of their height every 60 ms, down to none.
void TShootingStarShell::Sink() {
  if (!TimePassed(SinkMs, SinkStamp)) return;
  for (size_t i = 0; i < TargetCount; ++i)
    if (TFightHum* f = EffectFighter(Targets[i]); f && f->EffectB > 0) --f->EffectB;
  SinkStamp = Now();
}

void TShootingStarShell::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = t->Side == 2;
  switch (Step) {
    case 1:
      CastWithGlow(*c, EarthCast, 1);
      if (upper)
        StartLayerRow(Caster, 2, 1, 10451, LightRow({c->X + 70, c->Y}, 1, 6, 6, 80, 1, 0, 255, 50));
      else
        StartLayerRow(Caster, 2, 1, 10452, LightRow({c->X - 35, c->Y}, 1, 6, 6, 80, 1, 0, 255, 15));
      ShowHitOn(Caster, Target, 2, 1);
      Step = 2;
      break;
    case 2: {
      // The launch waits for the light on slot 2 to reach frame 5 of its 6.
      if (!SlotReached(Caster, 2, 5)) break;
      StopSlots(Caster, 6, 8);
      Launch = upper ? TPoint{c->X + 40, c->Y - 50} : TPoint{c->X, c->Y - 30};
      Aims = {TPoint{t->X, t->Y}, TPoint{t->X + SideAim.X, t->Y - SideAim.Y},
              TPoint{t->X - SideAim.X, t->Y + SideAim.Y}};
      // The side shells fly as much faster as they fly farther, so that the three land together.
      const int32_t centre = RoundedDistance(Aims[0], Launch);
      // If the centre shell flies 200 px and a side shell 220, the side speed is 0.46 * 220 / 200
      // = 0.506, which takes the same time. A zero centre distance would divide by zero, so the
      // plain speed is used then.
      for (size_t k = 0; k < 3; ++k)
        Speeds[k] = centre == 0 ? CentreSpeed
                                : CentreSpeed * RoundedDistance(Aims[k], Launch) / double(centre);
      Step = 3;
      break;
    }
    case 3:
      for (size_t k = 0; k < TargetCount; ++k)
        StartLayerRow(
            Caster, k + 3, 3, 10449,
            FlyingRow({Launch.X, Launch.Y - 70}, Aims[k], Speeds[k], 1, 6, 6, 50, 4, 1, 255, 0));
      Step = 4;
      break;
    case 4:
      // The speeds are matched, so the first shell's arrival stands for all of them.
      if (!SlotArrived(Caster, 3)) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        ShowHitOn(Caster, Targets[i], 1, 1);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        if (TFightHum* f = EffectFighter(Targets[i])) {
          // The impact takes over the slot of the shell that has landed.
          StartLayerRow(Caster, i + 3, 3, 10449,
                        LightRow({f->X + 6, f->Y + 7}, 1, 6, 6, 50, 1, 0, 255, 0));
          f->SetAction(TakeHitPose);
        }
      }
      SinkStamp = Now();
      Step = 5;
      break;
    case 5:
      // Dust rises at all three aim points, even when fewer fighters were selected.
      for (size_t k = 0; k < 3; ++k)
        StartLayerRow(Caster, k + 6, 2, 10016,
                      LightRow({Aims[k].X - 10, Aims[k].Y + 40}, 1, 15, 15, 60, 2, 0, 30, 25));
      Step = 6;
      break;
    default:
      break;
  }
  // Sinking goes on in step 6 too, while the dust is still playing.
  if (Step >= 5) Sink();
}
