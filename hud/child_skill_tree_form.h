#pragma once
// TPx_ChildSkillTreeForm: the skill tree window of the player's child (global
// Px_ChildSkillTreeForm, made by the start-up loader): the child's nine skills in a 3 x 3 grid,
// each row packed to its left, with the child's kind, growth stage and career. It only shows:
// while visible it rebuilds itself from the child on every frame, and it sends nothing.
#include <array>
#include <cstdint>
#include <string>

#include "hud/tree_node_btn.h"
#include "ui/button.h"
#include "ui/form.h"

class TPx_ChildSkillTreeForm : public TPx_FixedForm {
 public:
  TPx_ChildSkillTreeForm();
  ~TPx_ChildSkillTreeForm() override;

  TPx_FixedButton CloseButton, OkButton, ReadmeButton;
  std::array<TPx_TreeNodeBtn, 10> Nodes;  // 1..9
  std::array<int32_t, 10> NodeIcons{};    // 1..9, -1 none
  std::array<int32_t, 5> KindPictures{};  // 1..4
  std::array<int32_t, 5> CareerPictures{};
  int32_t GrownPicture = -1, YoungPicture = -1, TitlePicture = -1;
  std::string Description;
  uint8_t TextStyle = 0;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void ShowChild();
  void ReadmeClick();
};

extern TPx_ChildSkillTreeForm* Px_ChildSkillTreeForm;
