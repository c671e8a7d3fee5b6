/*
 * Holds the shared weather flags, which start with no weather.
 */
#include "world/sky/scene_weather_flags.h"

uint8_t SceneWeatherFlags = 0;
