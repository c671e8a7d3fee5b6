#include "core/cross_server.h"
#include "fight/fight_manage.h"
#include "social/city_manage.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t NoAutoFightMaps[] = {10991, 49909};
constexpr uint8_t SiegeCityMode = 3;
}  // namespace

bool TFightManage::AutoFightAllowedHere() const {
  if (IsCrossServerNumber(ServerNo)) return false;
  if (!Player) return true;
  for (uint16_t map : NoAutoFightMaps)
    if (Player->MapNo == map) return false;
  return !(CityManage && CityManage->FindCity(Player->MapNo, SiegeCityMode) != 0);
}
