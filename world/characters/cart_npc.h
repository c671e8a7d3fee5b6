#pragma once
// TCartNpc: a player's cart, kind 17.
#include <cstdint>

#include "world/characters/base_npc.h"

// Not built yet: the cart's trailing behind its owner and its own drawing; it is drawn as its
// figure where it stands.
class TCartNpc : public TBaseNpc {
 public:
  explicit TCartNpc(int32_t pickId = -1) : TBaseNpc(pickId) { Kind = 17; }
  void DrawCart() { DrawFigure(1, 1, 255); }
};
