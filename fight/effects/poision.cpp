/*
 * Hooks into the support spell with eight lights scattered around the target, in slots 2 to 9, and
 * an 800 ms wait.
 */
#include "fight/effects/poision.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr TSpellCast PoisionCast{true, &MindCast, 1, 800, true};
}  // namespace

TPoision::TPoision(int32_t caster, int32_t target) : TSupportSpell(caster, target, PoisionCast) {}

void TPoision::AtTarget(TFightHum&, TFightHum& t) {
  for (size_t k = 2; k <= 9; ++k) {
    // For a target at X 300 the lights start between 275 and 324.
    const int32_t x = t.X - 25 + Random(50);
    const int32_t y = t.Y - Random(100);
    const auto f = uint8_t(50 + Random(100));
    StartLayerRow(Caster, k, 3, 10049, LightRow({x, y}, 1, 3, 3, f, 1, 1, 15, 50));
  }
  Wait.Start(800);
}
