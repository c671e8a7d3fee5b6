// The local player's part in the mechanism companions: message 65/3 and the mechanism box's
// wander step.
#include "games/apparatus_menu.h"
#include "world/characters/hum_manage.h"
#include "world/characters/pet_npc.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"

// Switches a mechanism companion for the player whose id is given, falling back to this player at
// slot 0, and walks the local player around WanderAnchor, one leg per call, whenever he stands
// idle.
void TPlayer::ReceiveCompanion(int32_t id, bool on) {
  const int32_t slot = HumManage ? HumManage->IndexOfId(id) : 0;
  TBasePlayer* owner = slot != 0 ? static_cast<TBasePlayer*>(Players[size_t(slot)]) : this;
  if (owner) SwitchCompanion(*owner, slot, on);
}

void TPlayer::CompanionWander() {
  if (TeamState == 2 || !Tq_ApparatusMenu || !Tq_ApparatusMenu->WalkActive) return;
  if (AutoWalking) StopAutoWalk();
  if (!Tq_ApparatusMenu->WalkOn || !Idle) return;
  // Runs through 1 to 8 and round again: 0 gives 1, 7 gives 8, 8 gives 1.
  WanderIndex = uint8_t(WanderIndex % 8 + 1);
  const TPoint offset = WalkLeg(WanderIndex);
  // Taking off the view and offset turns the map point into the screen point that
  // WalkToScreenPoint takes.
  const int32_t x = WanderAnchor.X + offset.X - (Map ? Map->ViewX + Map->OffsetX : 0);
  const int32_t y = WanderAnchor.Y + offset.Y - (Map ? Map->ViewY + Map->OffsetY : 0);
  WalkToScreenPoint(x, y);
}

bool TPlayer::CompanionFights() const {
  return Tq_ApparatusMenu && Tq_ApparatusMenu->Running;
}
