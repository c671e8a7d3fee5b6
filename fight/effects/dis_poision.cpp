/*
 * Throws eight bubbles out from the target, one in each of the caster's slots 2 to 9, then holds
 * the effect for 800 ms.
 */
#include "fight/effects/dis_poision.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr TSpellCast DisPoisionCast{false, &MindCast, 1, 800, true};
}  // namespace

TDisPoision::TDisPoision(int32_t caster, int32_t target)
    : TSupportSpell(caster, target, DisPoisionCast) {}

void TDisPoision::AtTarget(TFightHum&, TFightHum& t) {
  for (size_t k = 2; k <= 9; ++k) {
    // Shifted by 80 below, so a draw of 0 flies 80 to the left and a draw of 80 stays on the
    // target's X.
    const int32_t dx = Random(160);
    const auto f = uint32_t(50 + Random(100));
    StartLayerRow(Caster, k, 3, 10049,
                  FlyingRow(PointOf(t), {t.X - 80 + dx, t.Y}, 0.16, 1, 3, 3, f, 4, 1, 15, 50));
  }
  Wait.Start(800);
}
