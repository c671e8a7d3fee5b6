#include "fight/pose_list_menu.h"

THx_PoseListMenu* Hx_PoseListMenu = nullptr;
