#pragma once
// TForeignNpc: an object character of the map, kind 16, and the table
// ObjectHumans (1..10) that holds them; THumManage owns the entries.
#include <cstdint>

#include "world/characters/base_npc.h"
#include "world/slot_table.h"

// Not built yet: the object characters' own walk and click actions; they stand and walk straight.
class TForeignNpc : public TBaseNpc {
 public:
  explicit TForeignNpc(int32_t pickId = 0) : TBaseNpc(pickId) { Kind = 16; }
};

class THumManage;
extern TSlotTable<TForeignNpc, 11, THumManage> ObjectHumans;
