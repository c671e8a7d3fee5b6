#include "world/map/map_frame.h"

Tpx_MapFrame* px_MapFrame = nullptr;
