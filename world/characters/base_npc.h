#pragma once
// TBaseNpc: the base of the non-player characters.
#include <cstdint>

#include "world/characters/human.h"

class TBaseNpc : public THuman {
 public:
  explicit TBaseNpc(int32_t pickId = 0) : THuman(pickId) {}
  // On water and in the water war only event NPCs get their texts.
  void DrawOverlay() override;
  int32_t RiderId = -1;  // the player on a war chariot, -1 none
};
