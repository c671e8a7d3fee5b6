#include "fight/effects/health_drawer_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t HealthDrawerLook = 180;
constexpr TStatusPicture HealthDrawerLower[] = {
    {1, 0, 10279, TStatusAt::Cell, -15, 0, 10, 38, 38, 60, 1, 255, 5}};
constexpr TStatusPicture HealthDrawerOther[] = {
    {2, 0, 10280, TStatusAt::Cell, 30, 0, 10, 38, 38, 60, 1, 255, 15}};
}  // namespace

THealthDrawerMe::~THealthDrawerMe() {
  if (TFightHum* f = EffectFighter(Owner)) MarkerOf(*f, THolderKind::Faint) = 0;
  StandBack(Owner, 0);
  StopHolderSlots(THolderKind::Faint, Owner, 1, 2);
}

void THealthDrawerMe::Run() {
  if (Step != 1) return;
  const TFightHum* f = EffectFighter(Owner);
  const bool lower = f && f->Side == 1;
  ShowStatus(Step, THolderKind::Faint, Owner, HealthDrawerLook,
             lower ? std::span<const TStatusPicture>(HealthDrawerLower) : HealthDrawerOther,
             TSeenBy::All);
  BackupFighterState(Owner);
}
