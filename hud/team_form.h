#pragma once
// TPx_TeamForm: the window of the player's generals and party (global
// Px_TeamForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; a refresh rebuilds nothing.
class TPx_TeamForm : public TPx_Form {
 public:
  // Rebuilds the window from the party and the followers; nothing is drawn yet.
  void Refresh() {}
  // The member whose switch was turned on (13/5) and the member id field (13/6).
  int32_t SwitchedMemberId = 0;
  int32_t MemberId = 0;
};

extern TPx_TeamForm* Px_TeamForm;
