#pragma once
// TPetNpc: a player's mechanism companion, kind 19, that keeps near its owner and copies the
// owner's actions.
#include <cstdint>

#include "world/characters/base_npc.h"

class TBasePlayer;

// The companion follows once its owner's goal is this far from its own, and stops within reach.
constexpr int32_t CompanionFollowDistance = 150;
constexpr int32_t CompanionStopDistance = 65;

class TPetNpc : public TBaseNpc {
 public:
  // Never picked by the mouse; invisible and not following until it is shown.
  explicit TPetNpc(int32_t pickId = -1, uint32_t ownerSlot = 0);
  // Catches up along its owner's trail while the owner's goal is far, at the owner's speed.
  void UpdateMove() override;
  // Stands on its owner at the owner's speed, with no walk.
  void PlaceAtOwner();
  // Takes the owner's action: its stand for the owner's rides, its kneel for action 59.
  void MirrorAction();
  // Drawn while shown, off the water, and while its owner is neither fighting nor hidden.
  void DrawCompanion();
  // The local player for slot 0, else the other player of the slot.
  TBasePlayer* Owner() const;

  uint32_t OwnerSlot = 0;  // 0 the local player, 1..800 the other player of that slot
  uint32_t StartDirection = 0;
  uint8_t Following = 0;
};

// The rounded distance between two points, pixels.
int32_t Distance(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// Switches the owner's companion on (made when absent, shown with the figure of the owner's
// companion kind, or only put on its owner when already shown) or off (freed). The slot is the
// owner's: 0 for the local player.
void SwitchCompanion(TBasePlayer& owner, int32_t slot, bool on);
