#pragma once
// The siege cities: the built-in city table (CityTable) and the city manager
// (TCityManage, global CityManage) with what the server reports of each city.
#include <array>
#include <cstdint>
#include <string>

// One siege city of the built-in table: its name and the numbers the lookups compare.
struct TCityRecord {
  std::string Name;
  uint16_t RegionMap = 0;
  uint16_t CityMap = 0;   // kind 2
  uint16_t SiegeMap = 0;  // kind 3
  uint16_t RallyX = 0;
  uint16_t RallyY = 0;
  uint16_t Maps5 = 0;                // kind 5
  uint16_t Maps6 = 0;                // kind 6
  uint16_t Maps7 = 0;                // kind 7
  uint16_t Maps8 = 0;                // kind 8
  uint16_t CityNpcId = 0;            // kind 9
  std::array<uint16_t, 3> Maps4{};   // kind 4
  std::array<uint16_t, 2> Maps10{};  // kind 10
};

// Index 0 is empty, 1..5 are the cities.
extern const std::array<TCityRecord, 6> CityTable;

// Development maxima of kinds 1..5 by city size (small, medium); a large city has none.
constexpr std::array<std::array<int32_t, 5>, 2> CityDevelopmentMax{{
    {7000, 4000, 10000, 13000, 170000},
    {14000, 8000, 20000, 26000, 340000},
}};

// What the server reports of one city.
struct TCityState {
  uint8_t Level = 0;
  uint8_t WarOn = 0;  // 1 while the city's siege war runs
  std::string OwnerName;
  uint32_t OwnerArmyId = 0;  // 0: nobody holds the city
  int32_t OwnerEmblem = -1;
  std::string RivalName;
  uint32_t RivalArmyId = 0;
  int32_t RivalEmblem = -1;
  std::array<uint32_t, 5> SideA{};  // 1 the commander, 2..4 the deputies
  std::array<uint32_t, 5> SideB{};
  std::array<uint8_t, 7> Development{};  // 1..6
};

class TCityManage {
 public:
  virtual ~TCityManage() = default;

  // The city 1..5 whose field of that kind holds the value, the first in city order; 0 when
  // none. Kind 250 tests every field, within a city in the order 3, 2, 4, 5, 6, 7, 8, 10, 9.
  uint8_t FindCity(int32_t value, uint8_t kind) const;
  // 1 for the defending army and its ally, 2 for every other.
  uint8_t SideOf(int32_t armyId) const;
  // 1 for the army that holds the city, else 2.
  uint8_t OwnerSide(int32_t armyId, int32_t city) const;
  // 1 when the player commands one of the city's sides, 2 when a deputy, else 0.
  uint8_t IsCityArmy(int32_t playerId, int32_t city) const;
  // The same over the five cities in order: the rank in the first city where the player
  // holds one (a city's commanders tested before its deputies); 0 when none.
  uint8_t FindArmyCity(int32_t playerId) const;
  bool IsWarOn(int32_t city) const;
  // Development value of kind 1..6; 0 outside the cities or kinds.
  uint8_t GetCityValue(int32_t city, int32_t kind) const;
  uint8_t GetCityLevel(int32_t city) const;
  // How many of the six development values are above 0.
  uint8_t CountDeveloped(int32_t city) const;
  // Whether the army's side may place another siege unit: the units standing on the map for
  // that side stay below 80 for the defenders and 100 for the attackers.
  bool CanAddSiegeUnit(int32_t armyId) const;
  // The city of a number 1..5, or none.
  const TCityState* City(int32_t city) const;

  // The rally point of a siege city 1..5, which object characters on a blocked cell head
  // for; false for any other number.
  static bool RallyPoint(uint8_t city, int32_t& x, int32_t& y);

  // The city replies (bodies without their code byte, the sub-code first).
  // 41/4: the defender and its first ally; the map's siege units take their sides, and the
  // attackers' carts and towers the attacker's colours.
  void RevSiegeSides(const std::string& data);
  // 41/5: city entries to the end of the body.
  void RevCityOwners(const std::string& data);
  // 41/6: a refusal in the message panel or a call to arms in the chat.
  void CanEnterCity(const std::string& data);
  // 41/9: one siege announcement in the chat.
  void ShowSiegeAnnouncement(const std::string& data);
  // 41/11: the information of the city the local player stands in.
  void CityInfoText(const std::string& data);
  // 41/51: the players who take part in the siege.
  void RevSiegeCart(const std::string& data);
  // 41/52: the six development values of one city.
  void RevCityLevels(const std::string& data);
  // 41/15: one line per siege city with the army that holds it.
  void OwnerText();
  // The emblems of the cities' two armies, after an entry or a change of the emblem list.
  void RenewCityEmblems();

  uint32_t DefenderArmyId = 0;
  uint32_t AllyArmyId = 0;             // 0: the defender has no ally
  std::array<TCityState, 6> Cities{};  // 1..5
};

extern TCityManage* CityManage;
