#include "world/player.h"

TPlayer* Player = nullptr;
std::array<TPlayers*, 801> Players{};
std::array<TWorldPlayer*, 2101> WorldPlayers{};
THuman* InfoHuman = nullptr;
