#pragma once
// TQe_AttrRegressForm: the window that gives attribute points back (global
// Qe_AttrRegressForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

class TQe_AttrRegressForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevRegress(const std::string&) {}
};

extern TQe_AttrRegressForm* Qe_AttrRegressForm;
