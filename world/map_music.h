#pragma once
// The choice of the current map's background music. Until the map music
// rules are built no music is chosen.
#include <cstdint>

// Chooses the map's track and plays it.
inline void ChooseMapMusic() {}
