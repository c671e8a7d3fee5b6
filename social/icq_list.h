#pragma once
// The friend list (TVu_ICQList, global Vu_ICQList), made by the start-up loader;
// it keeps emblem surfaces of its own.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "social/organ_manage.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, its emblem surfaces, and what the
// friend list message changes; it keeps the friends, the page and its rows.
class TVu_ICQList : public TPx_Form {
 public:
  // The presence chosen: 0 online, 1 away, 2 busy (request 5/7).
  uint8_t Presence = 0;
  void RestoreSurfaces() {}
  std::vector<int32_t> FriendIds;  // the friends' ids
  // Not built yet: the friend records' other fields; beside each id its name, at most 14
  // characters, which a rename sets.
  std::vector<std::string> FriendNames;
  // The player who answered the last friend invitation.
  int32_t LastAnswerId = 0;
  // Not built yet: the checks and the close-friend request; the player asked is only kept.
  int32_t AskedFriendId = 0;
  void AskCloseFriend(int32_t id) { AskedFriendId = id; }
  // Not built yet: the kind byte of the friend asked (14/3) and the friend selected in the
  // list (14/4); nothing sets them.
  uint8_t AskedFriendKind = 0;
  int32_t SelectedFriendId = 0;
  void AddFriend(int32_t id) {
    if (std::find(FriendIds.begin(), FriendIds.end(), id) == FriendIds.end()) {
      FriendIds.push_back(id);
      FriendNames.resize(FriendIds.size());
    }
  }
  void FriendRemoved(int32_t id) {
    FriendNames.resize(FriendIds.size());
    for (size_t i = FriendIds.size(); i-- > 0;)
      if (FriendIds[i] == id) {
        FriendIds.erase(FriendIds.begin() + std::ptrdiff_t(i));
        FriendNames.erase(FriendNames.begin() + std::ptrdiff_t(i));
      }
  }
  // A rename: every friend record of the id takes the name, cut to its 14 characters.
  void RenameFriend(int32_t id, const std::string& name) {
    FriendNames.resize(FriendIds.size());
    for (size_t i = 0; i < FriendIds.size(); ++i)
      if (FriendIds[i] == id) FriendNames[i] = name.substr(0, 14);
  }
  uint8_t Page = 0;        // 0: friends, 1: army members
  uint8_t MailLayout = 0;  // 1 while the mail layout is shown
  // The ids the shown page lists, rebuilt by RefreshPage.
  std::vector<int32_t> Rows;
  void ShowMailPage(uint8_t flag) { MailLayout = flag; }
  void RefreshPage() {
    Rows.clear();
    if (Page == 1 && OrganManage) Rows = OrganManage->MemberIds();
  }
  // The member of the id takes a new first look number; nothing when the id is no member.
  void SetMemberValue(int32_t id, int32_t value) {
    if (OrganManage)
      if (TArmyMember* m = OrganManage->FindMember(uint32_t(id))) m->Look1 = uint32_t(value);
  }
  // Server messages, each handed the whole body; none changes anything yet.
  void RevFriendList(const std::string&) {}
};

extern TVu_ICQList* Vu_ICQList;
