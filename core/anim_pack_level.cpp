#include "core/anim_pack_level.h"

uint8_t AnimPackLevel = 0;
std::array<bool, 10> AnimPackParts{};
