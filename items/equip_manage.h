#pragma once
// Wearing and taking off equipment (TEquipManage, global EquipManage).
#include <cstdint>
#include <string>

class TEquipManage {
 public:
  // The request fields: the general's follower slot, the bag slot of a wear or take-off, and
  // the equipment slot of a take-off or throw.
  uint8_t GeneralSlot = 0;
  uint8_t BagSlot = 0;
  uint8_t EquipSlot = 0;
  // The shown wearer of the items window wears the piece of a bag slot (23/11 for the player,
  // 23/17 for a general), takes off into a bag slot (23/12, 23/18), or throws a worn piece
  // away. Not built yet: the wear rules (level, rebirth, sex, bow and element pieces) and the
  // fight's commanded-fighter step; in a fight nothing is sent.
  void WearFromBag(uint8_t bagSlot);
  void TakeOff(uint8_t equipSlot, uint8_t bagSlot);
  void ThrowEquipped(uint8_t equipSlot);
  // Not built yet: the equipment replies; the server messages change nothing.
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
