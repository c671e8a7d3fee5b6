#include "social/membership.h"

#include <algorithm>

#include "social/icq_list.h"
#include "social/organ_manage.h"

bool IsFriend(int32_t id) {
  if (!Vu_ICQList) return false;
  const auto& ids = Vu_ICQList->FriendIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsArmyMember(int32_t id) {
  if (!OrganManage) return false;
  return OrganManage->FindMember(uint32_t(id)) != nullptr;
}
