#include "core/input_device.h"
#include "world/map/map.h"
#include "world/player/player.h"

void TPlayer::WalkTo() {
  if (!Px_HInputDevice) return;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  SetWalkTarget(Px_HInputDevice->MouseX + viewX, Px_HInputDevice->MouseY + viewY);
  StartWalk();
}
