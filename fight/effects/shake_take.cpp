/*
 * Sets a shaking light and two arrows on the owner and seals it in the hurt pose. Run does this
 * once; the destructor stops the same holder slots, 6 and 2 to 3, and unseals the owner, so the
 * slots in both must agree.
 */
#include "fight/effects/shake_take.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/status_looks.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"
#include "platform/random.h"

namespace {
constexpr uint8_t ShakeTakeMarker = 7;
constexpr size_t ShakeSlot = 6;
}  // namespace

TShakeTake::~TShakeTake() {
  StopHolderSlot(THolderKind::Seal, Owner, ShakeSlot);
  StopHolderSlots(THolderKind::Seal, Owner, 2, 3);
  UnsealOwner(Owner);
}

void TShakeTake::Run() {
  if (Step != 1) return;
  // Step moves on before the fighter is looked up, so a missing owner is not tried again.
  Step = 2;
  const TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  const TPoint g = f->GetCellPoint();
  constexpr THolderKind Seal = THolderKind::Seal;
  StartHolderRow(Seal, Owner, ShakeSlot, 10309, LightRow(g, 1, 5, 5, 150, 1, 1, 30, 210));
  // Two arrows stuck in the fighter, pointing away from the side that shot them.
  if (f->Side != 2) {
    // The two arrows spread to either side of one point: with g.X at 100 and draws of 5, they
    // stand at 95 and 85.
    const int32_t x2 = g.X - 10 + Random(15);
    const uint16_t y2 = uint16_t(Random(40));
    StartHolderRow(Seal, Owner, 2, 10336, LightRow({x2, g.Y - 20}, 5, 5, 6, 200, 1, 0, 255, y2));
    const int32_t x3 = g.X - 10 - Random(15);
    const uint16_t y3 = uint16_t(Random(40));
    StartHolderRow(Seal, Owner, 3, 10336, LightRow({x3, g.Y - 20}, 6, 6, 6, 200, 1, 0, 255, y3));
  } else {
    // On side 2 the spread is centred 20 px right of the cell point instead of 10 px left.
    const int32_t x2 = g.X + 20 + Random(15);
    const uint16_t y2 = uint16_t(Random(50));
    StartHolderRow(Seal, Owner, 2, 10335, LightRow({x2, g.Y - 30}, 5, 5, 6, 200, 1, 0, 255, y2));
    const int32_t x3 = g.X + 20 - Random(15);
    const uint16_t y3 = uint16_t(Random(50));
    StartHolderRow(Seal, Owner, 3, 10335, LightRow({x3, g.Y - 30}, 6, 6, 6, 200, 1, 0, 255, y3));
  }
  SealOwner(Owner, ShakeTakeMarker, TakeHitPose);
}
