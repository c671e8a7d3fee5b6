/*
 * Keeps the wind picture on the fighter through its strong holder: Run hands the table to
 * ShowStatus, and the destructor ends the status on the same holder.
 */
#include "fight/effects/wind_faster_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t WindFasterMarker = 51;
constexpr TStatusPicture WindFasterPictures[] = {
    {2, 3, 10282, TStatusAt::Fighter, 0, 0, 1, 10, 10, 100, 1, 30, 80}};
}  // namespace

TWindFasterMe::~TWindFasterMe() {
  EndStatus(THolderKind::Strong, Owner, 2, 2);
}

void TWindFasterMe::Run() {
  ShowStatus(Step, THolderKind::Strong, Owner, WindFasterMarker, WindFasterPictures, TSeenBy::All);
}
