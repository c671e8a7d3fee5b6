#pragma once
// TBaseNpc: the base of the non-player characters.
#include <cstdint>

#include "world/characters/human.h"

class TBaseNpc : public THuman {
 public:
  explicit TBaseNpc(int32_t pickId = 0) : THuman(pickId) {}
  // Not built yet: an NPC's name and marks over its head; nothing is drawn but the waypoints.
  void DrawOverlay() override { THuman::DrawOverlay(); }
  int32_t RiderId = -1;  // the player on a war chariot, -1 none
};
