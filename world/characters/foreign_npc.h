#pragma once
// TForeignNpc: an object character of the map, kind 16, and the table
// ObjectHumans (1..10) that holds them; THumManage owns the entries.
#include <cstdint>

#include "world/characters/base_npc.h"
#include "world/slot_table.h"

class TForeignNpc : public TBaseNpc {
 public:
  // Stands idle, facing direction 4.
  explicit TForeignNpc(int32_t pickId = 0);
  // The waypoint walk without waits, then the movement update.
  void UpdateMove() override;
  // Walks to the point by the NPC walk planning.
  void WalkTo(int32_t x, int32_t y);
  // A new character on a blocked cell moves to the nearest cell that can
  // be reached on the line toward the camp-war city's rally point, at most
  // 300 pixels toward it.
  void PlaceOnFreeCell();
};

// The record of one object character in message 41/20.
struct TObjectRecord {
  uint8_t Index = 0;  // 1..10
  int32_t NpcNo = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
  uint8_t FightState = 0;
};

class THumManage;
extern TSlotTable<TForeignNpc, 11, THumManage> ObjectHumans;
