#pragma once
// TPx_ArmyCommand: the army command buttons window (global Px_ArmyCommand,
// made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_ArmyCommand : public TPx_Form {};

extern TPx_ArmyCommand* Px_ArmyCommand;
