#pragma once
// TPx_StatusInfoForm: the status window of the player or a general (global
// Px_StatusInfoForm, made by the start-up loader).
#include "ui/form.h"

class THuman;

// Not built yet: the window's own controls, drawing and requests; it keeps the character shown.
class TPx_StatusInfoForm : public TPx_Form {
 public:
  // The character the window shows; null when it shows none.
  THuman* ShownHuman = nullptr;
  // Points the window at another character and draws it for that one.
  void ShowHuman(THuman* human) { ShownHuman = human; }
  // Not built yet: the window's figure view; a worn item's new look is not copied into it.
  void CopyFigure(const THuman&) {}
};

extern TPx_StatusInfoForm* Px_StatusInfoForm;
