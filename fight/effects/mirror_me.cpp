/*
 * Gives the owner its mirror look and, for viewers on its side, a standing mirror light; the
 * destructor undoes both.
 */
#include "fight/effects/mirror_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/skill.h"
#include "fight/status_table.h"
#include "world/player/player.h"

namespace {
constexpr uint8_t MirrorLook = 103;
}  // namespace

TMirrorMe::~TMirrorMe() {
  // Both slots are stopped because side 1 uses slot 1 and the other side slot 2.
  StopHolderSlots(THolderKind::Vary, Owner, 1, 2);
  if (TFightHum* f = EffectFighter(Owner)) f->StateLook = 0;
}

void TMirrorMe::Run() {
  if (Step != 1) return;
  Step = 2;
  TFightHum* f = EffectFighter(Owner);
  if (!f) return;
  // Set before the checks below, so the look doesn't depend on who is watching.
  f->StateLook = MirrorLook;
  const TFightHum* own = Player ? EffectFighter(PlaceOfId(Player->Id)) : nullptr;
  TSkill* vary = StatusHolderOf(THolderKind::Vary, Owner);
  if (!own || own->Side != f->Side || !vary) return;
  const TPoint p = f->GetCellPoint();
  if (f->Side == 1)
    vary->StartLayerLight(1, 1, 10142, LightRow({p.X - 20, p.Y + 35}, 5, 5, 5, 100, 1, 1, 255, 0));
  else
    vary->StartLayerLight(2, 3, 10142, LightRow({p.X + 15, p.Y + 55}, 5, 5, 5, 100, 1, 1, 255, 0));
}
