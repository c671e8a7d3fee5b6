#pragma once
// TKo_DebugMenu: GM/debug command panel (global Ko_DebugMenu, made by the start-up loader).
#include "ui/button.h"
#include "ui/form.h"

// Not built yet: the panel's other buttons, its editors and its skin button; it has its form,
// its close button and the four buttons that open the fight's test lists.
class TKo_DebugMenu : public TPx_Form {
 public:
  TKo_DebugMenu();

  TPx_FixedButton CloseButton;

  void PoseClick();
  void ActionClick();
  void SkillClick();
  void SoundClick();
};

extern TKo_DebugMenu* Ko_DebugMenu;
