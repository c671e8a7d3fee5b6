/*
 * Defines the shared pointer to the mini-map frame, initially null.
 */
#include "world/map_frame.h"

Tpx_MapFrame* px_MapFrame = nullptr;
