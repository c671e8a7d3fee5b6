#pragma once
// TQe_GameFormRoot: the base of the menu bar's pop-up menu and of its system, fight and friend
// pop-ups; its one operation is the close entry that hides the pop-up.
#include <cstdint>

#include "ui/form.h"

class TQe_GameFormRoot : public TPx_Form {
 public:
  void CloseClick() { Hide(); }
};

// Names a pop-up of the menu bar and sets it in the middle of the surface on the module skin,
// hidden.
void SetupMenuPopup(TPx_Form& form, const char* name, int32_t width, int32_t height);
