#pragma once
// TPx_ArmyCreateForm: found-an-army dialog (global Px_ArmyCreateForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests and its name editor; clearing the
// name changes nothing.
class TPx_ArmyCreateForm : public TPx_Form {
 public:
  void ClearName() {}
  // The army name typed in the name editor, which request 39/1 carries.
  std::string NameText;
};

extern TPx_ArmyCreateForm* Px_ArmyCreateForm;
