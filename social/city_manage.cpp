/*
 * Holds the fixed table of the five siege cities and answers questions about them from that table
 * and from the state kept in Cities. The table and Cities share one index, the city number 1 to 5,
 * with entry 0 left empty. The per-city queries go through City, whose null result for a bad
 * number becomes a neutral answer. Which side an army is on comes from DefenderArmyId and
 * AllyArmyId, so those answers change whenever the two ids do.
 */
#include "social/city_manage.h"

#include "platform/codepage.h"
#include "world/characters/gar_npc.h"

TCityManage* CityManage = nullptr;

namespace {
TCityRecord CityRow(const char* name, uint16_t region, uint16_t city, uint16_t siege,
                    std::array<uint16_t, 4> maps5to8, uint16_t npc, std::array<uint16_t, 3> maps4,
                    std::array<uint16_t, 2> maps10) {
  TCityRecord r;
  r.Name = cp874(name);
  r.RegionMap = region;
  r.CityMap = city;
  r.SiegeMap = siege;
  r.RallyX = 182;
  r.RallyY = 2355;
  r.Maps5 = maps5to8[0];
  r.Maps6 = maps5to8[1];
  r.Maps7 = maps5to8[2];
  r.Maps8 = maps5to8[3];
  r.CityNpcId = npc;
  r.Maps4 = maps4;
  r.Maps10 = maps10;
  return r;
}

// The value stays a 32-bit number in the comparisons, so a negative one or one above 65535 matches
// no field instead of being cut down to a false hit. RegionMap has no kind and cannot be searched
// for.
bool CityKindHolds(const TCityRecord& r, int32_t value, uint8_t kind) {
  switch (kind) {
    case 2:
      return r.CityMap == value;
    case 3:
      return r.SiegeMap == value;
    case 4:
      return r.Maps4[0] == value || r.Maps4[1] == value || r.Maps4[2] == value;
    case 5:
      return r.Maps5 == value;
    case 6:
      return r.Maps6 == value;
    case 7:
      return r.Maps7 == value;
    case 8:
      return r.Maps8 == value;
    case 9:
      return r.CityNpcId == value;
    case 10:
      return r.Maps10[0] == value || r.Maps10[1] == value;
    default:
      return false;
  }
}

// The order does not affect which city FindCity returns, since a hit in whichever field gives the
// same city number.
constexpr uint8_t CityFieldOrder[] = {3, 2, 4, 5, 6, 7, 8, 10, 9};

bool ValidCity(int32_t city) {
  return city >= 1 && city <= 5;
}
}  // namespace

// A row's position is its city number, so rows must not be reordered: the server's entries land in
// Cities under the same numbers.
const std::array<TCityRecord, 6> CityTable = {
    TCityRecord{},
    CityRow("เมืองไต้เซี่ยน", 12000, 12071, 12075, {12264, 12245, 12224, 12205}, 39001,
            {12072, 12073, 12074}, {12307, 12306}),
    CityRow("เมืองเจินติ้ง", 12001, 12081, 12085, {12265, 12246, 12225, 12206}, 39003,
            {12082, 12083, 12084}, {12309, 12308}),
    CityRow("เมืองหลินจือ", 11000, 11031, 11035, {11262, 11243, 11222, 11202}, 39002,
            {11032, 11033, 11034}, {11304, 11303}),
    CityRow("เมืองหลางหยา", 11000, 11041, 11045, {11263, 11244, 11223, 11203}, 39004,
            {11032, 11033, 11034}, {11305, 11306}),
    CityRow("เมืองต้าม่อ", 19000, 19031, 19035, {19262, 19242, 19221, 19201}, 39005,
            {19032, 19033, 19034}, {19303, 19302}),
};

uint8_t TCityManage::FindCity(int32_t value, uint8_t kind) const {
  for (uint8_t c = 1; c <= 5; ++c) {
    const TCityRecord& r = CityTable[c];
    if (kind == 250) {
      for (uint8_t k : CityFieldOrder)
        if (CityKindHolds(r, value, k)) return c;
    } else if (CityKindHolds(r, value, kind)) {
      return c;
    }
  }
  return 0;
}

uint8_t TCityManage::SideOf(int32_t armyId) const {
  const auto id = uint32_t(armyId);
  // The test for 0 keeps an army id of 0 from matching an ally that does not exist.
  if (AllyArmyId != 0 && id == AllyArmyId) return 1;
  return id == DefenderArmyId ? 1 : 2;
}

uint8_t TCityManage::OwnerSide(int32_t armyId, int32_t city) const {
  const TCityState* s = City(city);
  return s && uint32_t(armyId) == s->OwnerArmyId ? 1 : 2;
}

uint8_t TCityManage::IsCityArmy(int32_t playerId, int32_t city) const {
  const TCityState* s = City(city);
  // Empty seats hold 0, so a player id of 0 would otherwise pass for a commander.
  if (!s || playerId <= 0) return 0;
  const auto id = uint32_t(playerId);
  if (s->SideA[1] == id || s->SideB[1] == id) return 1;
  for (size_t k = 2; k <= 4; ++k)
    if (s->SideA[k] == id || s->SideB[k] == id) return 2;
  return 0;
}

uint8_t TCityManage::FindArmyCity(int32_t playerId) const {
  // The result is a rank and not a city number: a deputy in city 1 who commands in city 3 gets 2.
  for (int32_t c = 1; c <= 5; ++c)
    if (const uint8_t rank = IsCityArmy(playerId, c)) return rank;
  return 0;
}

bool TCityManage::IsWarOn(int32_t city) const {
  const TCityState* s = City(city);
  return s && s->WarOn == 1;
}

uint8_t TCityManage::GetCityValue(int32_t city, int32_t kind) const {
  const TCityState* s = City(city);
  // Development[0] is unused, which is why kind 0 is refused along with those above 6.
  return s && kind >= 1 && kind <= 6 ? s->Development[size_t(kind)] : 0;
}

uint8_t TCityManage::GetCityLevel(int32_t city) const {
  const TCityState* s = City(city);
  return s ? s->Level : 0;
}

uint8_t TCityManage::CountDeveloped(int32_t city) const {
  const TCityState* s = City(city);
  if (!s) return 0;
  uint8_t n = 0;
  for (size_t k = 1; k <= 6; ++k)
    if (s->Development[k] > 0) ++n;
  return n;
}

bool TCityManage::CanAddSiegeUnit(int32_t armyId) const {
  const uint8_t side = SideOf(armyId);
  int32_t standing = 0;
  for (size_t slot = 21; slot < NpcHumans.size(); ++slot) {
    const TGarNpc* unit = NpcHumans[slot];
    // Empty slots, units without an id and wrecks take no room, so a destroyed unit frees its
    // place for a new one.
    if (!unit || unit->Id == 0 || unit->ChariotState == ChariotWreck) continue;
    // The side is worked out afresh from the owner and not read from the unit's Side field.
    if (SideOf(int32_t(unit->OwnerOrgan)) == side) ++standing;
  }
  // With 79 defending units standing one more may be placed, with 80 none.
  return side == 1 ? standing < 80 : standing < 100;
}

const TCityState* TCityManage::City(int32_t city) const {
  // The pointer leads into Cities itself, so a holder sees later server updates and must not
  // outlive the manager.
  return ValidCity(city) ? &Cities[size_t(city)] : nullptr;
}

bool TCityManage::RallyPoint(uint8_t city, int32_t& x, int32_t& y) {
  // On failure x and y keep what the caller had in them.
  if (!ValidCity(city)) return false;
  x = CityTable[city].RallyX;
  y = CityTable[city].RallyY;
  return true;
}
