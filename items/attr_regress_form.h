#pragma once
// TQe_AttrRegressForm: the window that gives attribute points back (global
// Qe_AttrRegressForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TQe_AttrRegressForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevRegress(const std::string&) {}
  uint8_t ItemSlot = 0;  // the bag slot of the item that opened it
};

extern TQe_AttrRegressForm* Qe_AttrRegressForm;
