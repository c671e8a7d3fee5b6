#include "world/events/map_npc.h"

std::array<TMapNpc*, MapNpcCount> MapNpcs{};

TMapNpc* MapNpcAt(int64_t number) {
  if (number < 0 || number >= int64_t(MapNpcs.size())) return nullptr;
  return MapNpcs[size_t(number)];
}
