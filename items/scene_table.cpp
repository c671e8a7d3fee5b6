#include "items/scene_table.h"

TEp_Scene* Ep_Scene = nullptr;
