#pragma once
// TPx_ChangeDeclareForm: the editor of the army's declaration (global
// Px_ChangeDeclareForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TPx_ChangeDeclareForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void DeclarationChanged(const std::string&) {}
  // Not built yet: the declaration editor's memo, which request 39/9 carries; nothing types
  // into it.
  std::string DeclarationText;
};

extern TPx_ChangeDeclareForm* Px_ChangeDeclareForm;
