#include "world/characters/world_player.h"

TSlotTable<TWorldPlayer, 2101, TWHumManage> WorldPlayers;
