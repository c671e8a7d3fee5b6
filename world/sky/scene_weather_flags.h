#pragma once
// The weather of the current scene, bit by bit: 1 leaves, 2 snow, 4 rain with
// darkening, 8 a scene whose characters cast no shadow (with 4), 16 stars,
// 32 rain without darkening; 0 no weather at all.
#include <cstdint>

extern uint8_t SceneWeatherFlags;
