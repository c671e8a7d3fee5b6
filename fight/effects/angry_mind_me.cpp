/*
 * Keeps a flare on its owner: Run shows it while Step is 1, and the destructor clears the marker,
 * stands the fighter back and stops the slot.
 */
#include "fight/effects/angry_mind_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t AngryMindMarker = 54;
// Fixed for every fighter; its leading 2 is the slot the destructor stops.
constexpr TStatusPicture AngryMindPictures[] = {
    {2, 0, 10436, TStatusAt::Fighter, 5, 0, 4, 8, 10, 150, 1, 30, 60}};
}  // namespace

TAngryMindMe::~TAngryMindMe() {
  if (TFightHum* f = EffectFighter(Owner)) MarkerOf(*f, THolderKind::Strong) = 0;
  StandBack(Owner, 0);
  StopHolderSlot(THolderKind::Strong, Owner, 2);
}

void TAngryMindMe::Run() {
  if (Step != 1) return;
  ShowStatus(Step, THolderKind::Strong, Owner, AngryMindMarker, AngryMindPictures, TSeenBy::All);
  BackupFighterState(Owner);
}
