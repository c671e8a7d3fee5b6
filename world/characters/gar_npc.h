#pragma once
// TGarNpc: a war chariot, kind 6, and the table NpcHumans (1..200) that
// holds them; THumManage owns the entries.
#include <cstdint>

#include "world/characters/base_npc.h"
#include "world/slot_table.h"

// Not built yet: the chariot's fading, riders and fight cloud; it is drawn as its figure.
class TGarNpc : public TBaseNpc {
 public:
  explicit TGarNpc(int32_t pickId = 0) : TBaseNpc(pickId) { Kind = 6; }
  uint8_t Occupied = 0;  // a ridden chariot is drawn with its rider
  void Draw() { DrawFigure(1, 1, 255); }
};

class THumManage;
extern TSlotTable<TGarNpc, 201, THumManage> NpcHumans;
