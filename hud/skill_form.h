#pragma once
// TPx_SkillForm: the skill list window of the player or of a general (global
// Px_SkillForm, made by the start-up loader).
#include "ui/form.h"

class THuman;

// Not built yet: the window's own controls, drawing and requests and its pages; it keeps the
// character shown.
class TPx_SkillForm : public TPx_Form {
 public:
  // The character whose skills the window shows; null when none.
  THuman* Human = nullptr;
  // The pages and buttons are not built yet: there is nothing to redraw.
  void RefreshPage() {}
  void RefreshButtons() {}
};

extern TPx_SkillForm* Px_SkillForm;
