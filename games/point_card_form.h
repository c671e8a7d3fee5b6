#pragma once
// TPointCardForm: the items-for-points window (global PointCardForm, made by
// the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TPointCardForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevPoints(const std::string&) {}
};

extern TPointCardForm* PointCardForm;
