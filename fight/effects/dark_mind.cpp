/*
 * Lays one light on the target, over or under the fighters by its side, and shows a hit at each
 * third of a 1200 ms wait. Two timers start together in step 1: Beat for the hits, Wait for the
 * end.
 */
#include "fight/effects/dark_mind.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint32_t DarkMindMs = 1200;
constexpr uint32_t DarkMindBeats = 3;
}  // namespace

TDarkMind::~TDarkMind() {
  StopSlots(Caster, 1, 9);
}

void TDarkMind::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      TakeCastPose(c);
      if (t->Side == 2)
        StartLayerRow(Caster, 3, 3, 10540,
                      LightRow({t->X + 5, t->Y + 30}, 1, 12, 12, 60, 1, 1, 30, 0));
      else
        StartLayerRow(Caster, 3, 2, 10540,
                      LightRow({t->X + 10, t->Y + 13}, 1, 12, 12, 60, 1, 1, 30, 0));
      Beat.Start(DarkMindMs / DarkMindBeats);
      WaitThen(*this, DarkMindMs, 2);
      break;
    case 2:
      // The aura beats at each third of its wait, the last beat as it ends.
      if (Beat.Ms <= DarkMindMs && Beat.Passed()) {
        ShowHitOn(Caster, Target, 2, 1);
        // Raising Ms without a restart keeps all beats counted from one start: 400, 800, 1200.
        // Then 1600 is over the limit and the beats stop.
        Beat.Ms += DarkMindMs / DarkMindBeats;
      }
      if (Wait.Passed()) Step = 3;
      break;
    default:
      Finished = 1;
      break;
  }
}
