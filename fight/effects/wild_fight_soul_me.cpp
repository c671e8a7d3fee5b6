/*
 * Keeps one picture on the fighter through its strong holder: Run hands the table to ShowStatus,
 * and the destructor ends the status on the same holder.
 */
#include "fight/effects/wild_fight_soul_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t FightSoulMarker = 52;
constexpr TStatusPicture FightSoulPictures[] = {
    {1, 0, 10290, TStatusAt::Fighter, 0, 0, 1, 11, 11, 100, 1, 30, 60}};
}  // namespace

TWildFightSoulME::~TWildFightSoulME() {
  EndStatus(THolderKind::Strong, Owner, 1, 1);
}

void TWildFightSoulME::Run() {
  ShowStatus(Step, THolderKind::Strong, Owner, FightSoulMarker, FightSoulPictures, TSeenBy::All);
}
