#pragma once
// TQe_ChartOrderForm: the rankings window (global Qe_ChartOrderForm, made by
// the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TQe_ChartOrderForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevAllChartOrder(const std::string&) {}
};

extern TQe_ChartOrderForm* Qe_ChartOrderForm;
