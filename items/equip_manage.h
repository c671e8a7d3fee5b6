#pragma once
// Wearing and taking off equipment (TEquipManage, global EquipManage): the wear, take-off and
// throw rules of the player and its generals, and the equipment replies.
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
  // away (23/13, 23/19). What the rules refuse is told in the message panel and not sent; in a
  // fight the commanded fighter's command is spent on it.
  void WearFromBag(uint8_t bagSlot);
  void TakeOff(uint8_t equipSlot, uint8_t bagSlot);
  void ThrowEquipped(uint8_t equipSlot);
  // Server messages, each handed the whole body: the player's worn list (23/11), a piece gone
  // (23/12), taken off into the bag (23/16), a slot emptied (23/19), the same for a general
  // (23/21, 23/22), a worn piece's growth points (23/73) and its growth level reached (23/74).
  void RevWornList(const std::string& data);
  void RevWornRemoved(const std::string& data);
  void RevTakenOff(const std::string& data);
  void RevSlotCleared(const std::string& data);
  void RevGeneralWornRemoved(const std::string& data);
  void RevGeneralTakenOff(const std::string& data);
  void RevGrowthPoints(const std::string& data);
  void RevGrowthLevelUp(const std::string& data);
};

extern TEquipManage* EquipManage;
