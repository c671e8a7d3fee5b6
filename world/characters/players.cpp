#include "world/characters/players.h"

TSlotTable<TPlayers, 801, THumManage> Players;
