#pragma once
// TKo_DebugMenu (global Ko_DebugMenu, made hidden by the start-up loader): the developer's panel
// of buttons that reach most player functions from one place (party, fight and friend modes,
// the bank, money and item windows, the fight's test lists, the music player, a story scene)
// and a few staff requests (refill HP and SP, gain levels). Most buttons act only when the
// local player's rights allow their function.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;
class TPx_FixedButton;

class TKo_DebugMenu : public TPx_Form {
 public:
  TKo_DebugMenu();

  TPx_FixedButton* CloseButton = nullptr;
  // The buttons in the panel's order; ButtonOf finds one by its caption (Big5).
  std::vector<TPx_Button*> Buttons;
  TPx_Button* ButtonOf(const std::string& caption) const;
  // The target (0 the local player, 1..4 a general) and the levels to add.
  TPx_Editor* TargetEditor = nullptr;
  TPx_Editor* LevelEditor = nullptr;
  TPx_FixedButton* SkinButton = nullptr;

  // Refills the local player's HP and SP: two attribute requests, HP first.
  void RefillClick();
  // Asks for the experience that raises the target by the level editor's levels, at most to
  // level 200.
  void ExperienceClick();
};

extern TKo_DebugMenu* Ko_DebugMenu;
