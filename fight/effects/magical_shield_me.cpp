/*
 * Keeps a still shield on its owner for as long as the object lives: Run shows the picture that
 * fits the owner's side, and the destructor clears the marker and stops the picture.
 */
#include "fight/effects/magical_shield_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t MagicalShieldMarker = 114;
// One still frame of twenty, opaque.
constexpr TStatusPicture MagicalShieldOverAll[] = {
    {6, 0, 10537, TStatusAt::Fighter, 35, 120, 12, 12, 20, 30, 0, 255, 0}};
constexpr TStatusPicture MagicalShieldUnder[] = {
    {1, 0, 10536, TStatusAt::Fighter, -35, 100, 12, 12, 20, 30, 0, 255, 0}};
}  // namespace

TMagicalShieldMe::~TMagicalShieldMe() {
  if (TFightHum* f = EffectFighter(Owner)) MarkerOf(*f, THolderKind::Strong) = 0;
  StandBack(Owner, 0);
  // Slot 6 is used for side 2 and slot 1 otherwise; stopping both saves looking up the side, which
  // fails when the fighter is gone.
  StopHolderSlot(THolderKind::Strong, Owner, 6);
  StopHolderSlot(THolderKind::Strong, Owner, 1);
}

void TMagicalShieldMe::Run() {
  if (Step != 1) return;
  const TFightHum* f = EffectFighter(Owner);
  const bool upper = f && f->Side == 2;
  ShowStatus(Step, THolderKind::Strong, Owner, MagicalShieldMarker,
             upper ? std::span<const TStatusPicture>(MagicalShieldOverAll) : MagicalShieldUnder,
             TSeenBy::All);
  BackupFighterState(Owner);
}
