#pragma once
// TQe_SkillRegressForm: the window that gives skill points back (global
// Qe_SkillRegressForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TQe_SkillRegressForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevRegress(const std::string&) {}
  // The bag slot of the item that opened it, and its mode (0 the player's skills, 1 a general's).
  uint8_t ItemSlot = 0;
  uint8_t Mode = 0;
};

extern TQe_SkillRegressForm* Qe_SkillRegressForm;
