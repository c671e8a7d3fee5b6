#pragma once
// TPetNpc: a player's mechanism companion, kind 19.
#include <cstdint>

#include "world/characters/base_npc.h"

// Not built yet: copying the owner's actions and the companion's own drawing; it is drawn as its
// figure where it stands.
class TPetNpc : public TBaseNpc {
 public:
  explicit TPetNpc(int32_t pickId = -1) : TBaseNpc(pickId) { Kind = 19; }
  void DrawCompanion() { DrawFigure(1, 1, 255); }
};
