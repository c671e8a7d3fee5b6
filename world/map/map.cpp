#include "world/map/map.h"

TMap* Map = nullptr;
std::array<uint8_t, 3> MapOnceFlags{};
