// The army's donation bonus, taken from the development of the cities the army holds.
#include "social/city_manage.h"
#include "social/organ_manage.h"

double THx_OrganManage::DonationBonus(uint32_t armyId, int32_t kind) const {
  if (armyId == 0 || kind < 1 || kind > 5 || !CityManage) return 0.0;
  uint8_t highest = 0;
  int32_t atThree = 0;
  for (size_t c = 1; c <= 5; ++c) {
    const TCityState& city = CityManage->Cities[c];
    const uint8_t value = city.Development[size_t(kind)];
    if (city.OwnerArmyId != armyId || value == 0) continue;
    if (value > highest) highest = value;
    if (value == 3) ++atThree;
  }
  double rate = highest == 1 ? 0.2 : highest == 2 ? 0.5 : highest == 3 ? 1.0 : 0.0;
  if (atThree >= 2) rate += 0.5 * (atThree - 1);
  return rate;
}
