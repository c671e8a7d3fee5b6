#pragma once
// The survival arena (TLifeManage, global LifeManage): the arena kind of a
// map, the survivors the server counts, and the event's notices and ranking
// as chat lines and short messages.
#include <cstdint>
#include <string>

class TLifeManage {
 public:
  // Message 62/1: the event started, ended or refused something.
  void RevArena(const std::string& data);
  // Message 53/11: the event's ranking; ranks 1 to 3 become chat lines.
  void RevRanking(const std::string& data);
  // Message 62/2 (the body from its sub-code on): the fighters still standing on the arena map.
  void ReadNumber(const std::string& data);
  uint16_t AliveCount = 0;
  static constexpr size_t MaxRankingEntries = 21;
  // The arena kind of a map: 2 on the arena maps 54541..54549, 1 on 54551..54554 and
  // 54556..54559, else 0.
  static uint8_t ArenaKind(uint16_t mapNo) {
    if (mapNo >= 54541 && mapNo <= 54549) return 2;
    if ((mapNo >= 54551 && mapNo <= 54554) || (mapNo >= 54556 && mapNo <= 54559)) return 1;
    return 0;
  }
};

extern TLifeManage* LifeManage;
