#pragma once
// TPx_ChildForm: the child window: its abilities and the equipment given to
// it (global Px_ChildForm, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; its child figure does not
// show the reaction.
class TPx_ChildForm : public TPx_Form {
 public:
  // The reaction the window's child figure shows after a gain (0 none), its phase and the
  // tick it began at.
  int32_t ReactionKind = 0;
  int32_t ReactionPhase = 0;
  double ReactionStamp = 0;
};

extern TPx_ChildForm* Px_ChildForm;
