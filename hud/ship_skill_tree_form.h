#pragma once
// TShipSkillTreeForm: the ship skill tree window (global ShipSkillTreeForm,
// made by the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TShipSkillTreeForm : public TPx_Form {};

extern TShipSkillTreeForm* ShipSkillTreeForm;
