/*
 * Sends a coin from the caster to the target and strikes once it lands. The lasting status is
 * started by the destructor, after the spell itself.
 */
#include "fight/effects/poor.h"

#include "fight/effects/effect_steps.h"
#include "fight/faint.h"
#include "fight/status_table.h"
#include "media/light.h"

namespace {
constexpr TSpellCast PoorCast{false, &BrightCast, 1, 800, false};
constexpr uint16_t PovertyStatus = 12;
}  // namespace

TPoor::TPoor(int32_t caster, int32_t target) : TSupportSpell(caster, target, PoorCast) {}

// Nothing is started without a faint holder or a target, or when FieldFreesRunner holds for the
// caster.
TPoor::~TPoor() {
  // The poverty holds from the end of the spell on, however early it ends.
  if (TSkill* faint = StatusHolderOf(THolderKind::Faint, Target);
      faint && EffectFighter(Target) && !FieldFreesRunner(Caster))
    static_cast<TFaint*>(faint)->Start(PovertyStatus);
}

void TPoor::AtTarget(TFightHum& c, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10151,
                FlyingRow(PointOf(c), PointOf(t), 0.22, 1, 4, 4, 100, 3, 1, 255, 0));
}

bool TPoor::Played(TFightHum&, TFightHum&) {
  const TLight* coin = SlotLight(Caster, 2);
  // A missing or inactive coin counts as landed, so the spell cannot wait for it forever.
  if (coin && coin->Active != 0 && !coin->Arrived) return false;
  StrikeTarget(Caster, Target, 1);
  return true;
}
