/*
 * Shows the shield on its owner while Step is 1, and undoes it in the destructor: marker cleared,
 * fighter stood back, slot stopped.
 */
#include "fight/effects/anger_shield_me.h"

#include "fight/base_skill.h"
#include "fight/effects/anger_shield.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t AngerShieldMarker = 114;
}  // namespace

TAngerShieldMe::~TAngerShieldMe() {
  // Only the marker needs the fighter itself; the other two calls go by the owner's number.
  if (TFightHum* f = EffectFighter(Owner)) MarkerOf(*f, THolderKind::Strong) = 0;
  StandBack(Owner, 0);
  StopHolderSlot(THolderKind::Strong, Owner, 2);
}

void TAngerShieldMe::Run() {
  if (Step != 1) return;
  const TFightHum* f = EffectFighter(Owner);
  // Built on each call because the picture depends on the fighter's side.
  const TStatusPicture shield[] = {
      {2, 0, AngerShieldLight(f ? f->Side : 0), TStatusAt::Fighter, 0, 0, 1, 6, 6, 30, 1, 30, 30}};
  ShowStatus(Step, THolderKind::Strong, Owner, AngerShieldMarker, shield, TSeenBy::All);
  BackupFighterState(Owner);
}
