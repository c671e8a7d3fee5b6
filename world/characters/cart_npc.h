#pragma once
// TCartNpc: a player's horse cart, kind 17, that trails its owner along the owner's last steps.
#include <cstdint>

#include "world/characters/base_npc.h"

// Worn in the seventh equipment slot, this item shows every cart as its own figure.
constexpr uint16_t CartLookItem = 23203;
constexpr uint16_t CartLookFigure = 30017;

class TCartNpc : public TBaseNpc {
 public:
  // Stands on its owner with the figure of the owner's cart kind and variant.
  TCartNpc(THuman* owner, int32_t pickId);
  // Walks the waypoints its owner's steps give it, at the owner's speed with its mount's bonus.
  void UpdateMove() override;
  // The figure the owner's cart shows now: the look item's, else the cart's own.
  uint16_t WantedFigure() const;
  // Loads the wanted figure when it is not the one shown.
  void SyncFigure();
  // Drawn while its owner rides with the cart, outside parties and fights.
  void DrawCart();
  // The NPC record of a cart's figure by kind and variant, 0 for none.
  static uint16_t FigureOf(uint8_t kind, uint8_t variant);

  THuman* Owner = nullptr;  // not owned
  uint16_t CartFigure = 0;

 private:
  uint16_t ShownFigure = 0;
};

// The walk of a character that trails another along the waypoints the other's steps give it:
// the next waypoint once the last is reached, walking and facing the target.
void StepAlongTrail(THuman& h);
