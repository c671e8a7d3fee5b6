#pragma once
// TPx_ArmyRecruit: army recruiting list window (global Px_ArmyRecruit, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyRecruit : public TPx_Form {};

extern TPx_ArmyRecruit* Px_ArmyRecruit;
