#pragma once
// TQe_GamePopupMenu (global Qe_GamePopupMenu, made by the start-up loader): the menu bar's six
// entries as a small grid in the middle of the screen; the fight, party, friend and system
// entries open their pop-ups.
#include <array>

#include "hud/game_form_root.h"

class TPx_Button;

class TQe_GamePopupMenu : public TQe_GameFormRoot {
 public:
  TQe_GamePopupMenu();
  std::array<TPx_Button*, 6> Buttons{};
};

// Opens or closes the system or friend pop-up from the pop-up menu: a closing one switches the
// registry's automatic focus off; an opening one comes centred under the mouse while automatic
// focus is off; both are kept on the screen.
void ToggleAtMouse(TPx_Form& popup);

extern TQe_GamePopupMenu* Qe_GamePopupMenu;
