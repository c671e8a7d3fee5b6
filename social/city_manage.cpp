#include "social/city_manage.h"

TCityManage* CityManage = nullptr;

uint8_t TCityManage::FindArmyCity(int32_t playerId) const {
  if (playerId <= 0) return 0;
  const auto id = uint32_t(playerId);
  for (size_t city = 1; city <= 5; ++city) {
    if (SideA[city][0] == id || SideB[city][0] == id) return 1;
    for (size_t k = 1; k < 4; ++k)
      if (SideA[city][k] == id || SideB[city][k] == id) return 2;
  }
  return 0;
}
