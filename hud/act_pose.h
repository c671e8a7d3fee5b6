#pragma once
// THx_ActPose: poses pop-up menu (lie, get hit, ready) (global Hx_ActPose, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_ActPose : public TPx_Form {};

extern THx_ActPose* Hx_ActPose;
