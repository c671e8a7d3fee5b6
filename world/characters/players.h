#pragma once
// TPlayers: another player on the current map, and the player table Players
// (0..800) that holds them. THumManage owns the entries; everyone else reads
// them by slot.
#include "world/characters/human.h"
#include "world/slot_table.h"

class TPlayers : public THuman {};

class THumManage;
extern TSlotTable<TPlayers, 801, THumManage> Players;
