#pragma once
// The life skills and the arena (TLifeManage, global LifeManage).
#include <cstdint>
#include <string>

class TLifeManage {
 public:
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevArena(const std::string&) {}
  void ShowArenaTop3(const std::string&) {}
  // Message 62/2 (the body from its sub-code on): the fighters still standing on the arena map.
  void ReadNumber(const std::string& data);
  uint16_t SurvivorCount = 0;
  // The arena kind of a map: 2 on the arena maps 54541..54549, 1 on 54551..54554 and
  // 54556..54559, else 0.
  static uint8_t ArenaKind(uint16_t mapNo) {
    if (mapNo >= 54541 && mapNo <= 54549) return 2;
    if ((mapNo >= 54551 && mapNo <= 54554) || (mapNo >= 54556 && mapNo <= 54559)) return 1;
    return 0;
  }
};

extern TLifeManage* LifeManage;
