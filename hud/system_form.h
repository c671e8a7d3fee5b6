#pragma once
// TPx_SystemForm: the system menu with the official page, character
// deletion, log out, quit, the refuse-items switch and the skins (global
// Px_SystemForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TPx_SystemForm : public TPx_Form {
 public:
  // The refuse-items switch, sent by request 15/18 each time it flips.
  bool RefuseItems = false;
  // Server messages, each handed the whole body; none changes anything yet.
  void ShowRefusingItems(const std::string&) {}
  // Loads the skin the character chose; the default skin stays.
  void LoadSkin() {}
};

extern TPx_SystemForm* Px_SystemForm;
