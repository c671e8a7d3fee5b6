#pragma once
// TPx_MiniSkillForm: the player's fight skill bar (global Px_MiniSkillForm, made by the start-up
// loader): the learned skills of one page of the player's skill book in columns of five, the bar
// as wide as its columns and standing against the right edge of the screen; a click on a skill
// makes it the fight command of the player's fighter and closes the bar. TPx_NPCSkillForm, in
// npc_skill_form.h, is a general's.
#include <array>
#include <cstdint>
#include <string>

#include "hud/skill_button.h"
#include "ui/button.h"
#include "ui/form.h"

class TPx_MiniSkillForm : public TPx_FixedForm {
 public:
  TPx_MiniSkillForm();
  ~TPx_MiniSkillForm() override;

  static constexpr int32_t SkillButtons = 50, PictureColumns = 5;
  std::array<TPx_FixedButton, 6> PageButtons;  // 1..5
  std::array<Tpx_SkillButton, SkillButtons> Buttons;
  uint8_t CurrentPage = 1;
  int32_t FormPicture = -1;  // "form_skill_s", whose cell tile the extra columns take

  void Show() override;
  void Draw() override;
  void SelectPage(int32_t page);
  void Fill();
  void UpdateWidth();
  void SkillClick(int32_t button);

 private:
  int32_t learned_ = 0;
};

extern TPx_MiniSkillForm* Px_MiniSkillForm;

// The skill's name from the skill table, empty for id 0 or a skill the table lacks.
std::string GetSkillName(uint16_t id);
