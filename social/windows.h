#pragma once
// The windows of the organisations and the friend list that keep emblem
// surfaces of their own (made by the start-up loader): the army window,
// the friend list and the allies list.
#include <string>

#include "ui/form.h"

class TPx_ArmyForm : public TPx_Form {
 public:
  // Makes the emblem surfaces again after the display lost its surfaces.
  void RestoreSurfaces() {}
};

class TVu_ICQList : public TPx_Form {
 public:
  void RestoreSurfaces() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevFriendList(const std::string&) {}
};

class TPx_AllyListForm : public TPx_Form {
 public:
  void RestoreSurfaces() {}
};

extern TPx_ArmyForm* Px_ArmyForm;
extern TVu_ICQList* Vu_ICQList;
extern TPx_AllyListForm* Px_AllyListForm;
