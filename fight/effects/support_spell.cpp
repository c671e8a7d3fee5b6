/*
 * Runs the course shared by single-target spells: pose and glow, a wait, the spell's own lights
 * through AtTarget, then the end once Played agrees.
 */
#include "fight/effects/support_spell.h"

#include "core/time_helpers.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

// Cast is kept as a reference, so the caller's TSpellCast must outlive the effect.
TSupportSpell::TSupportSpell(int32_t caster, int32_t target, const TSpellCast& cast)
    : TOneSkill(caster, target), Cast(cast) {}

bool TSupportSpell::Played(TFightHum&, TFightHum&) {
  // With WaitsAgain set, AtTarget has to restart Wait; the cast wait has already passed and would
  // end the spell on the next call.
  return Cast.WaitsAgain ? Wait.Passed() : SlotOut(Caster, 2);
}

void TSupportSpell::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      if (Cast.CastPoint)
        StepToCast(*c, true);
      else
        c->SetAction(CastAction);
      if (Cast.Glow) StartCastLight(Caster, *Cast.Glow, Cast.GlowLayer);
      WaitThen(*this, Cast.Wait, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      AtTarget(*c, *t);
      Step = 3;
      break;
    case 3:
      if (Played(*c, *t)) Step = 4;
      break;
    default:
      Finished = 1;
      break;
  }
}

void StartScanLights(int32_t caster, const TFightHum& t) {
  StartLayerRow(caster, 2, 3, 10001, LightRow(PointOf(t), 1, 15, 15, 80, 2, 1, 30, 40));
  StartLayerRow(caster, 3, 3, 10001, LightRow({t.X - 10, t.Y}, 1, 15, 15, 60, 2, 1, 30, 40));
}

// Takes slot 3 only, leaving slot 2, which the default Played watches, to the spell.
void StartRemovalBurst(int32_t caster, const TFightHum& t) {
  StartLayerRow(caster, 3, 3, 10045, LightRow(PointOf(t), 14, 26, 26, 80, 2, 1, 30, 35));
}
