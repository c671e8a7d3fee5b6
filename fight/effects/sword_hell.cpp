/*
 * Drives a rush attack through seven steps, most of them opened by a light slot reaching a set
 * frame. The circle, the sword and the strike flashes play on the caster's slots 1 to 7, while the
 * sparks belong to the effect and are drawn in DrawOver. The caster's side chooses the sword's
 * place and the strike picture for the whole run.
 */
#include "fight/effects/sword_hell.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

TSwordHell::TSwordHell(int32_t caster, int32_t target) : TOneSkill(caster, target) {}

TSwordHell::~TSwordHell() = default;

// Each index is used once per run: 0 and 1 at the start, 2 to 5 in step 2, 6 and 7 with the
// strikes.
void TSwordHell::Spark(size_t k, int32_t x, int32_t y, uint16_t yOffset) {
  StartOwned(Sparks[k], 10250, LightRow({x, y}, 1, 3, 6, 80, 2, 0, 20, yOffset));
}

void TSwordHell::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // The sword is held, and thrown from, the caster's side of its figure.
  const bool upper = c->Side == 2;
  // Worked out from the caster's present place on every call. Step 3 reads it before RunTo, so the
  // thrown sword leaves from where the held one hung.
  const int32_t swordX = c->X + (upper ? 50 : -40);
  const uint16_t swordOffset = upper ? 25 : 80;
  const int32_t strikeLight = upper ? 10676 : 10677;
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, 1, 10103, LightRow(PointOf(*c), 1, 4, 10, 100, 2, 0, 255, 80));
      c->SetAction(RunAction);
      StartLayerRow(Caster, 2, 2, 10675,
                    LightRow({swordX, c->Y}, 1, 8, 8, 50, 1, 1, 255, swordOffset));
      ShowHitOn(Caster, Target, 2, 1);
      for (int32_t i = 0; i < 2; ++i)
        Spark(size_t(i), c->X - 40 + 80 * i, c->Y - 40 + Random(40), 30);
      Step = 2;
      break;
    case 2:
      if (!SlotReached(Caster, 1, 4)) break;
      for (int32_t i = 2; i < 4; ++i)
        Spark(size_t(i), c->X - 40 + 80 * (i - 2), c->Y - 40 + Random(40), 30);
      // Sparks 2 and 3 stand left and right of the caster; these two stand 40 px above and below,
      // with the random part moved to X.
      for (int32_t i = 4; i < 6; ++i)
        Spark(size_t(i), c->X - 40 + Random(40), c->Y - 40 + 80 * (i - 4), 30);
      StartLayerRow(Caster, 3, 1, 10103, LightRow(PointOf(*c), 4, 1, 10, 100, 2, 0, 255, 80));
      Step = 3;
      break;
    case 3: {
      if (!SlotReached(Caster, 3, 2)) break;
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      const TPoint from{swordX, c->Y};
      c->RunTo(p.X, p.Y, true);
      c->SetAction(RunAction);
      // The held sword goes in the same call that launches its flying copy on slot 4, so two are
      // not shown at once.
      StopSlots(Caster, 2, 2);
      StartLayerRow(Caster, 4, 2, 10675,
                    FlyingRow(from, p, upper ? 0.33 : 0.36, 1, 8, 8, 50, 4, 1, 255, swordOffset));
      ShowHitOn(Caster, Target, 2, 1);
      Step = 4;
      break;
    }
    case 4:
      // The strike waits for the caster to come to rest, not for the sword to arrive.
      if (!c->Idle) break;
      c->SetAction(ShortAttackAction);
      ShowHitOn(Caster, Target, 1, 1);
      StartLayerRow(Caster, 5, 3, strikeLight,
                    LightRow({t->X + 20, t->Y}, 1, 6, 8, 50, 1, 0, 255, 80));
      Spark(6, t->X, t->Y + 20, 0);
      Step = 5;
      break;
    case 5:
      if (!SlotReached(Caster, 5, 5)) break;
      // Slot 6 shows the same picture at the same point, so slot 5 must be cleared first or the
      // two would overlap.
      StopSlots(Caster, 5, 5);
      StartLayerRow(Caster, 6, 3, strikeLight,
                    LightRow({t->X + 20, t->Y}, 1, 1, 8, 100, 2, 0, 255, 80));
      Spark(7, t->X, t->Y + 20, 0);
      ShowHitOn(Caster, Target, 1, 1);
      Step = 6;
      break;
    case 6:
      if (!SlotReached(Caster, 6, 1)) break;
      StartLayerRow(Caster, 7, 3, strikeLight,
                    LightRow({t->X + 20, t->Y}, 6, 7, 8, 100, 2, 0, 255, 80));
      Step = 7;
      break;
    default:
      CloseWhen(*this, 7, SlotOut(Caster, 7));
      break;
  }
}

void TSwordHell::DrawOver() {
  DrawOwnedLights(Sparks);
}
