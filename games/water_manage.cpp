#include "games/water_manage.h"

#include "world/player/player.h"

TWaterManage* WaterManage = nullptr;

bool TWaterManage::HullCovers(int32_t x, int32_t y) const {
  if (!Player || x < 0 || y < 0) return false;
  return x / 20 == Player->X / 20 && y / 20 == Player->Y / 20;
}

void TWaterManage::Draw() {
  if (Player && Player->MapMode == 2) Player->ChaseShip();
}
