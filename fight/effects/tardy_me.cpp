/*
 * Keeps one light over a fighter's head for as long as the object lives. The first successful Run
 * starts it, later ones move it, and the destructor clears the light and the look.
 */
#include "fight/effects/tardy_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"
#include "media/light.h"

namespace {
constexpr uint8_t TardyLook = 175;
constexpr size_t TardySlot = 3;
}  // namespace

TTardyMe::~TTardyMe() {
  // Counts from 1, so the holder's slot 0 is left alone.
  if (TStatusHolder* h = StatusHolderOf(THolderKind::Faint, Owner))
    for (size_t s = 1; s < LightSlots; ++s) h->ResetLight(s);
  if (TFightHum* f = EffectFighter(Owner)) f->FaintLook = 0;
}

void TTardyMe::Run() {
  TFightHum* f = EffectFighter(Owner);
  TStatusHolder* h = StatusHolderOf(THolderKind::Faint, Owner);
  // Step stays unchanged here, so a start that failed is tried again on the next Run.
  if (!f || !h) return;
  const TPoint head = HeadPoint(*f);
  if (Step == 1) {
    Step = 2;
    f->FaintLook = TardyLook;
    h->StartLayerLight(TardySlot, 1, 10249, LightRow(head, 1, 6, 6, 150, 1, 1, 30, 25));
    return;
  }
  TLight& l = *h->Lights[TardySlot];
  l.X = head.X;
  l.Y = head.Y;
}
