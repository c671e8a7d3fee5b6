/*
 * Swings a mallet at the target three times, each blow giving out one of MalletHits shares. After
 * the cast, Step alternates between even steps, which start the downswing, and odd ones, which
 * strike when it has ended and raise the mallet again.
 */
#include "fight/effects/shake_mallet.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t MalletHits = 3;
constexpr uint8_t LastBlow = 7;
}  // namespace

void TShakeMallet::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint to = PointOf(*t);
  // The mallet stands by the target's side: right of an upper-side target, left of another.
  const bool upper = t->Side == 2;
  const int32_t solid = upper ? 10378 : 10379;
  const int32_t glow = upper ? 10382 : 10383;
  const TPoint mallet{to.X + (upper ? 45 : -45), to.Y - 30};
  // The solid picture and its glow get the same frames and timing, so they move as one mallet.
  const auto swing = [&](uint8_t first, uint8_t last) {
    StartLayerRow(Caster, 2, 3, solid, LightRow(mallet, first, last, 11, 20, 2, 0, 255, 0));
    StartLayerRow(Caster, 3, 3, glow, LightRow(mallet, first, last, 11, 20, 2, 0, 30, 0));
  };
  switch (Step) {
    case 1:
      CastThenWait(*this, c, EarthCast, 1, 800);
      break;
    case 2:
    case 4:
    case 6:
      if (!Wait.Passed()) break;
      swing(6, 11);
      ++Step;
      break;
    case 3:
    case 5:
    case LastBlow:
      // Slot 2 holds the downswing, so the blow falls when its frames 6 to 11 have run out.
      if (!SlotOut(Caster, 2)) break;
      t->SetAction(TakeHitPose);
      ApplyHitOn(Caster, Target, TakeHitPose, MalletHits);
      StartLayerRow(Caster, 4, 3, 10000,
                    LightRow({to.X + Random(20), to.Y - Random(30)}, 1, 4, 4, 40, 2, 0, 255, 0));
      StartLayerRow(Caster, 5, 1, 10010,
                    LightRow({to.X - Random(20), to.Y}, 1, 4, 4, 40, 2, 0, 255, 45));
      // Swapped first and last frames play the swing backwards, lifting the mallet for the next
      // blow.
      swing(11, 1);
      if (Step == LastBlow)
        StartLayerRow(Caster, 8, 3, 10249,
                      LightRow({to.X + 5, to.Y - t->FigureHeight}, 1, 6, 6, 150, 2, 1, 30, 0));
      // From step 3 this leads to 4 and the next swing; from step 7 it leads to 8, where the
      // effect closes after the wait.
      WaitThen(*this, 400, uint8_t(Step + 1));
      break;
    default:
      CloseWhen(*this, 8, Wait.Passed());
      break;
  }
}
