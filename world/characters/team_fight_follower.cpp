// The party manager's word on the general that fights beside the local player.
#include "core/body_reader.h"
#include "world/characters/follow_npc.h"
#include "world/characters/team_manage.h"
#include "world/player/player.h"

void THx_TeamManage::SetFightFollower(const std::string& data) {
  if (!Player) return;
  const int32_t id = TBodyReader::Message(data, 1).I32();
  Player->FightFollowerId = id;
  for (uint8_t slot = 1; slot <= 4; ++slot) {
    const TFollowNpc& f = *Player->Followers[slot];
    if (f.Present && f.Id == id) {
      Player->FightFollowerSlot = slot;
      return;
    }
  }
}
