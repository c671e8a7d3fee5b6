#include "world/player.h"

TPlayer* Player = nullptr;
TSlotTable<TPlayers, 801, THumManage> Players;
TSlotTable<TWorldPlayer, 2101, TWHumManage> WorldPlayers;
THuman* InfoHuman = nullptr;
