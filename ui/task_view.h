#pragma once
// Tgw_TaskView: the task list window (global gw_TaskViewForm, made by the
// start-up loader).
#include "ui/form.h"

class Tgw_TaskView : public TPx_Form {
 public:
  // Rebuilds the list from the player's task flags.
  void RefreshTasks() {}
};

extern Tgw_TaskView* gw_TaskViewForm;
