#pragma once
// Whether a character id is one of the local player's friends (the friend
// list window's friends) or a member of the player's army (the army
// manager's members). No list, no member.
#include <cstdint>

bool IsFriend(int32_t id);
bool IsArmyMember(int32_t id);
