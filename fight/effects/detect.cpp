/*
 * Gives the support spell a mind cast of 800 ms and starts the scanning lights as its part at the
 * target.
 */
#include "fight/effects/detect.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast DetectCast{true, &MindCast, 1, 800, false};
}  // namespace

TDetect::TDetect(int32_t caster, int32_t target) : TSupportSpell(caster, target, DetectCast) {}

void TDetect::AtTarget(TFightHum&, TFightHum& t) {
  StartScanLights(Caster, t);
}
