/*
 * Throws a shield in three stages on slot 3 of the caster: up above the caster, across to the
 * target, then standing there while slots 1 and 2 play the landing. The second and third stages
 * wait for the flight before them, and 1000 ms after the landing the effect ends.
 */
#include "fight/effects/magical_shield.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
int32_t ShieldOf(uint8_t side) {
  return side == 2 ? 10537 : 10536;
}
}  // namespace

TMagicalShield::~TMagicalShield() {
  // Run never stops the landed shield, which is a staying row; it goes here together with the
  // landing lights.
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TMagicalShield::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // The throw goes by the caster's side, the landing by the target's.
  const bool upperCaster = c->Side == 2;
  // Read again on each call, so a flight starts from the positions the fighters have at that
  // moment.
  const int32_t cx = c->X, cy = c->Y, tx = t->X, ty = t->Y;
  const int32_t thrown = ShieldOf(c->Side);
  switch (Step) {
    case 1:
      if (upperCaster)
        StartLayerRow(
            Caster, 3, 3, thrown,
            FlyingRow({cx + 30, cy + 30}, {cx + 30, cy - 200}, 0.66, 1, 12, 20, 30, 3, 1, 255, 0));
      else
        StartLayerRow(
            Caster, 3, 3, thrown,
            FlyingRow({cx - 30, cy + 30}, {cx - 30, cy - 200}, 0.662, 1, 12, 20, 30, 3, 1, 255, 0));
      Step = 2;
      break;
    case 2:
      if (!SlotArrived(Caster, 3)) break;
      if (upperCaster)
        StartLayerRow(
            Caster, 3, 3, thrown,
            FlyingRow({cx + 35, cy - 200}, {tx + 35, ty + 100}, 0.66, 1, 12, 20, 30, 4, 1, 255, 0));
      else
        StartLayerRow(
            Caster, 3, 3, thrown,
            FlyingRow({cx - 30, cy - 200}, {tx - 35, ty + 80}, 0.66, 1, 12, 20, 30, 4, 1, 255, 0));
      Step = 3;
      break;
    case 3:
      if (!SlotArrived(Caster, 3)) break;
      if (t->Side == 2) {
        // A single still frame, 12 of 20, the last of the flight's frames. TMagicalShieldMe shows
        // the same picture, offsets and frame on either side, so a change here has to be made
        // there too.
        StartLayerRow(Caster, 3, 3, 10537,
                      LightRow({tx + 35, ty + 120}, 12, 12, 20, 30, 1, 0, 255, 0));
        StartLayerRow(Caster, 2, 1, 10327, LightRow({tx + 35, ty + 50}, 1, 7, 7, 30, 2, 0, 20, 0));
        StartLayerRow(Caster, 1, 1, 10016,
                      LightRow({tx + 35, ty + 100}, 1, 15, 15, 50, 2, 0, 25, 0));
      } else {
        StartLayerRow(Caster, 3, 1, 10536,
                      LightRow({tx - 35, ty + 100}, 12, 12, 20, 30, 1, 0, 255, 0));
        StartLayerRow(Caster, 2, 1, 10327, LightRow({tx - 30, ty + 30}, 1, 7, 7, 30, 2, 0, 20, 0));
        StartLayerRow(Caster, 1, 1, 10016,
                      LightRow({tx - 35, ty + 50}, 1, 15, 15, 50, 2, 0, 25, 0));
      }
      WaitThen(*this, 1000, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      Shake(false);
      Finished = 1;
      break;
    default:
      break;
  }
}
