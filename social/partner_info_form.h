#pragma once
// TNz_partnerInfoForm: the marriage partner's information window, online
// state and anniversaries (global Nz_partnerInfoForm, made by the start-up
// loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TNz_partnerInfoForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void ReceiveInfo(const std::string&) {}
};

extern TNz_partnerInfoForm* Nz_partnerInfoForm;
