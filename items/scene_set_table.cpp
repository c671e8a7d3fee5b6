#include "items/scene_set_table.h"

TFSceneSet* FSceneSet = nullptr;
