/*
 * Follows the shared blessing opening with two blasts, a shake and glows over the targets. While
 * Step is below 7, PlayBlessingOpening has control; from 7 on, Run waits for lights in the
 * caster's slots to reach given frames and then for a one-second clock. DrawOver draws the glows,
 * which this object owns.
 */
#include "fight/effects/bene_achillean.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// Unlike the plain blessing, the banner is mirrored for a caster of the lower side.
constexpr uint8_t BeneBannerMirroredSide = 1;
}  // namespace

TBeneAchillean::TBeneAchillean(int32_t caster, int32_t target, uint8_t kind)
    : TGroupSkill(caster, target, kind) {}

TBeneAchillean::~TBeneAchillean() = default;

void TBeneAchillean::Run() {
  if (Step < 7) {
    PlayBlessingOpening(*this, BeneBannerMirroredSide);
    return;
  }
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  const int32_t first = FirstListed(*this);
  switch (Step) {
    case 7: {
      // Slot 2 is not started in the steps here, so its light comes from the opening.
      if (!SlotReached(Caster, 2, 4)) break;
      if (const TFightHum* f = EffectFighter(first)) {
        StartLayerRow(Caster, 8, 1, 10103,
                      LightRow(f->GetFreeOffsetPoint(4, 30), 1, 10, 10, 80, 1, 0, 255, 80));
        StartLayerRow(Caster, 9, 1, 10103,
                      LightRow(f->GetFreeOffsetPoint(3, 30), 1, 10, 10, 80, 1, 0, 255, 80));
      }
      Shake(true);
      for (size_t i = 0; i < TargetCount; ++i)
        if (TFightHum* t = EffectFighter(Targets[i])) t->SetAction(TakeHitPose);
      Step = 8;
      break;
    }
    case 8:
      if (!SlotReached(Caster, 8, 6)) break;
      Shake(false);
      c->SetAction(8);
      ShowHitOn(Caster, first, 1, 2);
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        // A listed fighter that is gone leaves its Glows entry empty, and the other entries keep
        // their indexes.
        if (!t) continue;
        const TPoint head = HeadPoint(*t);
        StartOwned(Glows[i], 10249, LightRow(head, 1, 6, 6, 150, 1, 1, 30, 0));
        // Mirror is set after StartOwned, because the light does not exist before it.
        Glows[i]->Mirror = t->Side == 2;
      }
      WaitThen(*this, 1000, 9);
      break;
    default:
      CloseWhen(*this, 9, Wait.Passed());
      break;
  }
}

void TBeneAchillean::DrawOver() {
  DrawOwnedLights(Glows);
}
