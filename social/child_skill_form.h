#pragma once
// TPx_ChildSkillForm: the child's fight skill bar (global Px_ChildSkillForm, made by the start-up
// loader): up to nine of the child's own skills in columns of three that end at the screen's
// right edge; a click makes one the child's fight command and always closes the bar.
#include <array>
#include <cstdint>

#include "hud/skill_button.h"
#include "ui/form.h"

class TFollowNpc;

class TPx_ChildSkillForm : public TPx_FixedForm {
 public:
  TPx_ChildSkillForm();
  ~TPx_ChildSkillForm() override;

  std::array<Tpx_SkillButton, 9> SkillButtons;
  // The follower shown; the player's follower table outlives the bar.
  TFollowNpc* Follower = nullptr;
  int32_t SkillCount = 0;
  int32_t PiecePicture = -1;

  void Fill(TFollowNpc* follower);
  void AddSkill(uint16_t id);
  void Clear();
  void ChooseSkill(int32_t button);

  void Draw() override;
  void Show() override;
};

extern TPx_ChildSkillForm* Px_ChildSkillForm;
