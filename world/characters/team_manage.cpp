#include "world/characters/team_manage.h"

#include <algorithm>

#include "world/player/player.h"

THx_TeamManage* TeamManage = nullptr;

void THx_TeamManage::RemoveMember(int32_t id) {
  if (!Player) return;
  TPlayer& p = *Player;
  if (id == p.Id) {
    p.TeamState = 0;
    p.LeaderId = 0;
    p.MemberCount = 0;
    p.Members = {};
    return;
  }
  const uint8_t count = std::min<uint8_t>(p.MemberCount, uint8_t(p.Members.size() - 1));
  for (uint8_t m = 1; m <= count; ++m) {
    if (p.Members[m].Id != id) continue;
    for (uint8_t k = m; k < count; ++k) p.Members[k] = p.Members[k + 1];
    p.Members[count] = {};
    p.MemberCount = count - 1;
    return;
  }
}
