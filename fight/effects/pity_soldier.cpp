/*
 * Plays a group blessing in two stages: PlayBlessingOpening drives the steps below 7, then this
 * class lights the glows and closes. Step 7 waits for the light in slot 2, starts the glows
 * together and holds them for a second.
 */
#include "fight/effects/pity_soldier.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// The banner is drawn mirrored for a caster of the upper side.
constexpr uint8_t PityBannerMirroredSide = 2;
}  // namespace

TPitySoldier::TPitySoldier(int32_t caster, int32_t target, uint8_t kind)
    : TGroupSkill(caster, target, kind) {}

TPitySoldier::~TPitySoldier() = default;

void TPitySoldier::Run() {
  if (Step < 7) {
    PlayBlessingOpening(*this, PityBannerMirroredSide);
    return;
  }
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  if (Step == 7) {
    if (!SlotReached(Caster, 2, 5)) return;
    c->SetAction(8);
    for (size_t i = 0; i < TargetCount; ++i) {
      const TFightHum* t = EffectFighter(Targets[i]);
      // Glows shares its index with Targets, so an absent fighter leaves its entry empty instead
      // of shifting the later ones.
      if (!t) continue;
      StartOwned(Glows[i], 10773, LightRow(PointOf(*t), 1, 10, 10, 100, 2, 1, 30, 13));
      // Each glow faces its own fighter's side.
      Glows[i]->Mirror = t->Side == 2;
    }
    WaitThen(*this, 1000, 8);
    return;
  }
  CloseWhen(*this, 8, Wait.Passed());
}

void TPitySoldier::DrawOver() {
  DrawOwnedLights(Glows);
}
