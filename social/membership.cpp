/*
 * Tells whether an id belongs to a friend, by a scan of the friend table, or to an army member,
 * through OrganManage.
 */
#include "social/membership.h"

#include <algorithm>

#include "social/icq_list.h"
#include "social/organ_manage.h"

bool IsFriend(int32_t id) {
  // Record 0, the GM mailbox, is no friend.
  for (int32_t i = 1; i <= std::clamp(FriendCount, 0, MostFriends); ++i)
    if (FriendList[size_t(i)].Id == uint32_t(id)) return true;
  return false;
}

bool IsArmyMember(int32_t id) {
  if (!OrganManage) return false;
  return OrganManage->FindMember(uint32_t(id)) != nullptr;
}
