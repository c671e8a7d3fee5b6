#pragma once
// TPlayers: another player on the current map, and the player table Players
// (0..800) that holds them. THumManage owns the entries; everyone else reads
// them by slot.
#include "world/characters/base_player.h"
#include "world/slot_table.h"

class TPlayers : public TBasePlayer {
 public:
  explicit TPlayers(int32_t pickId = 0) : TBasePlayer(pickId) { Kind = 2; }
  // The resting pose after a walk, and the jump to a target far off the screen.
  void UpdateMove() override;
  // The player becomes the chat bar's whisper partner, except in the arenas
  // of kind 2.
  void DoubleClick() override;
  // The search for the walk that message 6/1 reports.
  void PlanPath();
};

class THumManage;
extern TSlotTable<TPlayers, 801, THumManage> Players;
