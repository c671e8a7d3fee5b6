#include "social/organ_manage.h"

#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

THx_OrganManage* OrganManage = nullptr;

void THx_OrganManage::ReceivePlayerArmies(const std::vector<TPlayerArmy>& entries) {
  for (const TPlayerArmy& e : entries) {
    THuman* who = nullptr;
    if (IsLocalPlayerId(e.PlayerId)) {
      who = Player;
      ArmyName = e.Name;
    } else if (HumManage) {
      who = HumManage->OnMap(e.PlayerId);
    }
    if (!who) continue;
    who->OrganName = e.Name;
    who->OrganId = uint32_t(e.ArmyId);
  }
  RenewEmblemIndexes();
}
