#pragma once
// THx_SkillListMenu: test list of skill effects (global Hx_SkillListMenu, made by the start-up
// loader): plays any of 94 skills from fighter place 0 at place 1 and switches two effect toggles.
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class THx_SkillListMenu : public TPx_Form {
 public:
  THx_SkillListMenu();

  uint32_t LastTag = 0;
  uint32_t LastSkillId = 0;
  TPx_FixedButton CloseButton;

  void SkillClick(int32_t tag);
  void ToggleVariantCycle();
  void ToggleShake();
};

// The game skill id a tag of the list plays; 0 for a tag without one.
uint16_t TestSkillOfTag(int32_t tag);

extern THx_SkillListMenu* Hx_SkillListMenu;
