/*
 * Defines the global Players slot table, one instance for the program.
 */
#include "world/players.h"

TSlotTable<TPlayers, 801, THumManage> Players;
