#pragma once
// The choice of the current map's background music. Until the map music
// rules are built no music is chosen.
#include <cstdint>

// Not built yet: choosing the map's track and playing it; no music is chosen.
inline void ChooseMapMusic() {}
