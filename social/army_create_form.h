#pragma once
// TPx_ArmyCreateForm: found-an-army dialog (global Px_ArmyCreateForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests and its name editor; clearing the
// name changes nothing.
class TPx_ArmyCreateForm : public TPx_Form {
 public:
  void ClearName() {}
};

extern TPx_ArmyCreateForm* Px_ArmyCreateForm;
