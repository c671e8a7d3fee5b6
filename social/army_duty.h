#pragma once
// TPx_ArmyDuty: army task and livelihood window (global Px_ArmyDuty, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyDuty : public TPx_Form {};

extern TPx_ArmyDuty* Px_ArmyDuty;
