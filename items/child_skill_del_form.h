#pragma once
// TTq_ChildSkillDelForm: deleting a skill of the second-generation warrior
// (global Tq_ChildSkillDelForm, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TTq_ChildSkillDelForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevResult(const std::string&) {}
  // The bag slot of the item the window holds; 0 while it holds none.
  uint8_t ItemSlot = 0;
};

extern TTq_ChildSkillDelForm* Tq_ChildSkillDelForm;
