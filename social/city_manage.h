#pragma once
// The siege cities (TCityManage, global CityManage).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TCityManage {
 public:
  // Not built yet: the siege city 1..5 whose map field of that kind holds the value, 0 when
  // none; no city is read, so none is found.
  uint8_t FindCity(uint16_t, uint8_t) const { return 0; }
  // Not built yet: a siege city's level; no city is read, so every level is 0.
  uint8_t GetCityLevel(uint8_t) const { return 0; }
  // A siege city's owner and ally organisations by name and emblem index (-1 none), and
  // whether its siege runs (1) or is yet to come (0).
  struct TCityOwners {
    std::string OwnerName;
    std::string AllyName;
    int32_t OwnerEmblem = -1;
    int32_t AllyEmblem = -1;
    uint8_t SiegeRunning = 0;
  };
  std::array<TCityOwners, 6> Owners{};  // 1..5
  // The rank a player holds in a siege city's army: 1 for the first city, in city order, where
  // the id is one of the two commanders, 2 where it is a deputy (a city's commanders are tested
  // before its deputies); 0 when none or for an id of 0 or below.
  uint8_t FindArmyCity(int32_t playerId) const;
  // The player ids of each city's two sides, 1..5: entry 0 the commander, 1..3 the deputies.
  std::array<std::array<uint32_t, 4>, 6> SideA{};
  std::array<std::array<uint32_t, 4>, 6> SideB{};
  // The 64-byte records of the siege cities 1..5; the first byte is the city's state.
  std::array<std::array<uint8_t, 64>, 6> Cities{};
  // Not built yet: each siege city's two defending armies and its two heads (player ids), which
  // the city table gives; none is read, so all stay 0.
  std::array<std::array<int32_t, 2>, 6> DefendingArmies{};
  std::array<std::array<int32_t, 2>, 6> Heads{};
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevSiegeSides(const std::string&) {}
  void RevCityOwners(const std::string&) {}
  void CanEnterCity(const std::string&) {}
  void ShowSiegeAnnouncement(const std::string&) {}
  void CityInfoText(const std::string&) {}
  void RevSiegeCart(const std::string&) {}
  void RevCityLevels(const std::string&) {}
  // Not built yet: counting the chariots standing on the army's side; none is counted, so the
  // limit is never reached.
  bool ChariotLimitAllows(int32_t) const { return true; }
  // Not built yet: the sides of the siege war come with message 41/4, which is not read; the
  // organisations listed in Defenders are on the defending side (1), every other on neither (0).
  std::vector<int32_t> Defenders;
  uint8_t SideOf(int32_t organ) const {
    return std::find(Defenders.begin(), Defenders.end(), organ) != Defenders.end() ? 1 : 0;
  }
  // The rally point of a siege city 1..5, which object characters on a
  // blocked cell head for; false for any other number. The table gives
  // every city the same point.
  static bool RallyPoint(uint8_t city, int32_t& x, int32_t& y) {
    if (city < 1 || city > 5) return false;
    x = 182;
    y = 2355;
    return true;
  }
  // Not built yet: one line per siege city in the message panel; no cities are kept.
  void OwnerText() {}
};

extern TCityManage* CityManage;
