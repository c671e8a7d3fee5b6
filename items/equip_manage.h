#pragma once
// Wearing and taking off equipment (TEquipManage, global EquipManage).
#include <string>

// Not built yet: wearing and taking off; the server messages change nothing.
class TEquipManage {
 public:
  // The general's follower slot and the equipment slot that requests 23/13 and 23/19 send.
  uint8_t GeneralSlot = 0;
  uint8_t EquipSlot = 0;
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWear(const std::string&) {}
  void RevTakeOff(const std::string&) {}
  void RevTakeOff2(const std::string&) {}
  void RevSlotCleared(const std::string&) {}
  void RevFollowerTakeOff(const std::string&) {}
  void RevFollowerTakeOff2(const std::string&) {}
  void RevExperience(const std::string&) {}
  void RevItemLevelUp(const std::string&) {}
};

extern TEquipManage* EquipManage;
