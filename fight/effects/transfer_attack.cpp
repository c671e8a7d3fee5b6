#include "fight/effects/transfer_attack.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// The glow on the target plays in a layer the field draws in none of its passes: what the player
// sees of the turned attack is the status picture that follows it.
constexpr uint8_t UndrawnLayer = 6;
}  // namespace

TTransferAttack::TTransferAttack(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}

TTransferAttack::~TTransferAttack() {
  StopSlots(Caster, 1, 2);
}

void TTransferAttack::Run() {
  RunAura(
      *this, WindCast, LayerUnder, 800,
      [this](const TFightHum& t) {
        StartLayerRow(Caster, 2, UndrawnLayer, 10266,
                      LightRow({t.X + 5, t.Y}, 1, 11, 11, 100, 2, 1, 20, 30));
        Wait.Start(800);
      },
      [this] { return Wait.Passed(); });
}
