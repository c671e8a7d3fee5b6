/*
 * Marks the owner once with a look byte and a tint, which stay until the destructor clears them.
 */
#include "fight/effects/stool1_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t StoolLook = 176;
// Alpha 140, red 200, green 200, blue 0.
constexpr int32_t StoolTint = int32_t(0x8CC8C800u);
}  // namespace

TStool1Me::~TStool1Me() {
  // The holder's lights are reset from index 1 on; light 0 is left as it is.
  if (TStatusHolder* h = StatusHolderOf(THolderKind::Faint, Owner))
    for (size_t s = 1; s < LightSlots; ++s) h->ResetLight(s);
  if (TFightHum* f = EffectFighter(Owner)) {
    f->FaintLook = 0;
    f->DrawTint = 0;
  }
}

void TStool1Me::Run() {
  if (Step != 1) return;
  Step = 2;
  if (TFightHum* f = EffectFighter(Owner)) {
    f->FaintLook = StoolLook;
    f->DrawTint = StoolTint;
  }
}
