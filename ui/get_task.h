#pragma once
// Tgw_GetTask: the small test window of the game masters (global
// gw_GetTaskForm, made by the start-up loader) that adds or removes a task
// item and a task mark of the local player; nothing goes to the server.
#include <array>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;
class TPx_Memo;

class Tgw_GetTask : public TPx_Form {
 public:
  Tgw_GetTask();

  std::array<TPx_Memo*, 3> Labels{};
  // The task item's id, its count and the mark number.
  std::array<TPx_Editor*, 3> Editors{};
  TPx_Button* AddButton = nullptr;
  TPx_Button* RemoveButton = nullptr;
  TPx_Button* CloseButton = nullptr;

  // A field that is not a number ends the action there; what was done stays done.
  void AddClick();
  void RemoveClick();

 private:
  void Apply(bool add);
};

extern Tgw_GetTask* gw_GetTaskForm;
