#pragma once
// TPointCardForm: the items-for-points window (global PointCardForm, made by
// the start-up loader).
#include <string>

#include "ui/form.h"

class TPointCardForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevPoints(const std::string&) {}
};

extern TPointCardForm* PointCardForm;
