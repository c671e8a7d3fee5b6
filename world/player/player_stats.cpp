// The statistics the server changes one by one on the local player and its
// followers.
#include <string>

#include "core/debug_memo.h"
#include "hud/input_bar.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

void TPlayer::ChangeOwnStat(uint8_t code, int32_t value, int32_t extra) {
  SetStat(code, value, extra);
  if (Stat62 >= ExtendedBarStat62 && Px_InputBar) Px_InputBar->SetExtended(true);
}

void TPlayer::ChangeFollowerStat(uint16_t slot, uint8_t code, int32_t value, int32_t extra) {
  if (slot < 1 || slot >= Followers.size()) {
    AddMemoLine("Message 8/2: no follower slot " + std::to_string(slot));
    return;
  }
  if (TFollowNpc* follower = Followers[slot].get()) follower->SetStat(code, value, extra);
}
