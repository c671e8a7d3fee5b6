#include "hud/act_pose.h"

THx_ActPose* Hx_ActPose = nullptr;
