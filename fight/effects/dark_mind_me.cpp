/*
 * Shows a lasting light on its owner through the strong holder, from one of two tables by the
 * fighter's side, and backs up the fighter's state after it. The destructor clears the marker and
 * stops the light.
 */
#include "fight/effects/dark_mind_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t DarkMindMarker = 114;
constexpr TStatusPicture DarkMindOverAll[] = {
    {6, 0, 10540, TStatusAt::Fighter, 5, 30, 1, 12, 12, 60, 1, 30, 0}};
constexpr TStatusPicture DarkMindWithFighter[] = {
    {2, 0, 10540, TStatusAt::Fighter, 10, 13, 1, 12, 12, 60, 1, 30, 0}};
}  // namespace

TDarkMindME::~TDarkMindME() {
  if (TFightHum* f = EffectFighter(Owner)) MarkerOf(*f, THolderKind::Strong) = 0;
  StandBack(Owner, 0);
  // The tables use slot 6 or slot 2; both are stopped, so the side need not be known here.
  StopHolderSlot(THolderKind::Strong, Owner, 6);
  StopHolderSlot(THolderKind::Strong, Owner, 2);
}

void TDarkMindME::Run() {
  if (Step != 1) return;
  const TFightHum* f = EffectFighter(Owner);
  // With no fighter this is false and the second table is taken.
  const bool upper = f && f->Side == 2;
  ShowStatus(Step, THolderKind::Strong, Owner, DarkMindMarker,
             upper ? std::span<const TStatusPicture>(DarkMindOverAll) : DarkMindWithFighter,
             TSeenBy::All);
  BackupFighterState(Owner);
}
