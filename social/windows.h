#pragma once
// The windows of the organisations and the friend list that keep emblem
// surfaces of their own (made by the start-up loader): the army window,
// the friend list and the allies list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "social/managers.h"
#include "ui/form.h"

class TPx_ArmyForm : public TPx_Form {
 public:
  // Makes the emblem surfaces again after the display lost its surfaces.
  void RestoreSurfaces() {}
  // What the window shows of the army, as the army manager had it at the last refresh.
  size_t MemberCount = 0;
  double DissolveDate = 0.0;
  void Refresh() {
    if (!OrganManage) return;
    MemberCount = OrganManage->Members.size();
    DissolveDate = OrganManage->DissolveDate;
  }
};

class TVu_ICQList : public TPx_Form {
 public:
  void RestoreSurfaces() {}
  std::vector<int32_t> FriendIds;  // the friends' ids
  // The player who answered the last friend invitation.
  int32_t LastAnswerId = 0;
  void AddFriend(int32_t id) {
    if (std::find(FriendIds.begin(), FriendIds.end(), id) == FriendIds.end())
      FriendIds.push_back(id);
  }
  void FriendRemoved(int32_t id) { std::erase(FriendIds, id); }
  uint8_t Page = 0;        // 0: friends, 1: army members
  uint8_t MailLayout = 0;  // 1 while the mail layout is shown
  // The ids the shown page lists, rebuilt by RefreshPage.
  std::vector<int32_t> Rows;
  void ShowMailPage(uint8_t flag) { MailLayout = flag; }
  void RefreshPage() {
    Rows.clear();
    if (Page == 1 && OrganManage)
      for (const THx_OrganManage::TArmyMember& m : OrganManage->Members) Rows.push_back(m.Id);
  }
  // Server messages, each handed the whole body; none changes anything yet.
  void RevFriendList(const std::string&) {}
};

class TPx_AllyListForm : public TPx_Form {
 public:
  void RestoreSurfaces() {}
  // Rebuilds the allies list; only counted until its rows are drawn.
  int32_t Rebuilds = 0;
  void Refresh() { ++Rebuilds; }
};

extern TPx_ArmyForm* Px_ArmyForm;
extern TVu_ICQList* Vu_ICQList;
extern TPx_AllyListForm* Px_AllyListForm;
