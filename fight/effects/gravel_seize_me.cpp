/*
 * Keeps a fighter under the gravel seal from the first Run until destruction, which clears the
 * seal marker, stands the fighter back and stops both light slots.
 */
#include "fight/effects/gravel_seize_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t GravelSeal = 3;
// The last frame of each strip only, opaque, standing still.
constexpr TStatusPicture GravelPictures[] = {
    {1, 0, 10547, TStatusAt::Cell, 0, 0, 12, 12, 12, 50, 0, 255, 80},
    {2, 0, 10546, TStatusAt::Cell, 0, 0, 12, 12, 12, 50, 0, 255, 50}};
}  // namespace

TGravelSeizeMe::~TGravelSeizeMe() {
  if (TFightHum* f = EffectFighter(Owner)) MarkerOf(*f, THolderKind::Seal) = 0;
  StandBack(Owner, 0);
  StopHolderSlots(THolderKind::Seal, Owner, 1, 2);
}

void TGravelSeizeMe::Run() {
  if (Step != 1) return;
  ShowStatus(Step, THolderKind::Seal, Owner, GravelSeal, GravelPictures, TSeenBy::All);
  if (TFightHum* f = EffectFighter(Owner)) f->SetAction(TakeHitPose);
  // The backup follows the pose change, so it is made with the fighter already in the hurt pose.
  BackupFighterState(Owner);
}
