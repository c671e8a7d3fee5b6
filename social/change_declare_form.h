#pragma once
// TPx_ChangeDeclareForm: the editor of the army's declaration (global
// Px_ChangeDeclareForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

class TPx_ChangeDeclareForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void DeclarationChanged(const std::string&) {}
};

extern TPx_ChangeDeclareForm* Px_ChangeDeclareForm;
