#pragma once
// Tgw_TaskView: the task list window (global gw_TaskViewForm, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; a refresh builds no list.
class Tgw_TaskView : public TPx_Form {
 public:
  // Rebuilds the list from the player's task flags.
  void RefreshTasks() {}
};

extern Tgw_TaskView* gw_TaskViewForm;
