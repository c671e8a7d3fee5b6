#include "games/water_battle_manage.h"

#include <cstddef>

#include "platform/codepage.h"

TNz_WaterBattleManage* Nz_WaterBattleManage = nullptr;

namespace {
constexpr uint16_t WaterBattleCapacity = 40;
constexpr uint16_t WaterBattlePlace = 500;
constexpr size_t WaterBattleSeaMaps = 4;

// Group g (1..5) has the head map 494g9 and the sea maps 494g1..494g4; the fifth member entry
// and the extra map stay empty.
std::array<TWaterBattlefield, 2> MakeBattlefields() {
  std::array<TWaterBattlefield, 2> table{};
  TWaterBattlefield& field = table[1];
  field.Name = cp874("การศึกทะเลสาปผอหยาง");
  field.Capacity = WaterBattleCapacity;
  for (size_t g = 0; g < field.Groups.size(); ++g) {
    const uint16_t base = uint16_t(49400 + 10 * g);
    TWaterBattleGroup& group = field.Groups[g];
    group.Head = {uint16_t(base + 9), WaterBattlePlace, WaterBattlePlace};
    for (size_t m = 0; m < WaterBattleSeaMaps; ++m)
      group.Members[m] = {uint16_t(base + 1 + m), WaterBattlePlace, WaterBattlePlace};
  }
  return table;
}
}  // namespace

const std::array<TWaterBattlefield, 2>& TNz_WaterBattleManage::Battlefields() {
  static const std::array<TWaterBattlefield, 2> table = MakeBattlefields();
  return table;
}

uint8_t TNz_WaterBattleManage::RoleOf(uint16_t mapNo) const {
  // Empty entries hold map id 0, which is no map: it never takes their role.
  if (mapNo == 0) return 0;
  for (const TWaterBattleGroup& group : Battlefields()[1].Groups) {
    if (group.Head.MapNo == mapNo) return 1;
    for (const TWaterBattleMap& member : group.Members)
      if (member.MapNo == mapNo) return 2;
    if (group.Extra.MapNo == mapNo) return 3;
  }
  return 0;
}
