#pragma once
// TPx_NPCSkillTreeForm: the skill tree window of a general (global Px_NPCSkillTreeForm, made by
// the start-up loader): the three skills of the general's record and, for a reborn general, its
// rebirth skill, raised with the general's own skill points; every level costs the further-level
// cost, and OK sends the pending levels as one 28/2.
#include <array>
#include <cstdint>
#include <string>

#include "hud/tree_node_btn.h"
#include "ui/button.h"
#include "ui/form.h"

class TFollowNpc;

class TPx_NPCSkillTreeForm : public TPx_FixedForm {
 public:
  TPx_NPCSkillTreeForm();
  ~TPx_NPCSkillTreeForm() override;

  TPx_FixedButton CloseButton, OkButton, CancelButton, ReadmeButton;
  std::array<TPx_TreeNodeBtn, 5> Nodes;  // 1..3 the record's skills, 4 the rebirth skill
  std::array<int32_t, 5> NodeIcons{};    // 1..4, -1 none
  // The general shown; the player's follower table outlives the window.
  TFollowNpc* General = nullptr;
  int32_t Points = 0;
  std::string Description;
  uint8_t LevelUpFrame = 0;
  double LevelUpTime = 0;
  uint8_t TextStyle = 0;

  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void ResetNodes();
  void ShowGeneral(TFollowNpc* general);
  // The shown general again, after its equipment changed.
  void RefreshCurrent() { ShowGeneral(General); }
  void NodeClick(int32_t i);
  void OkClick();
  void CancelClick() { Hide(); }
  void ReadmeClick();

 private:
  int32_t levelUpPicture_ = -1, pointPicture_ = -1;
};

extern TPx_NPCSkillTreeForm* Px_NPCSkillTreeForm;

// The record skill as a general or the child shows it: a final tree skill as the placeholder
// unless the owner's generals may show it.
uint16_t ShownTreeSkill(uint16_t id, int32_t ownerId);
// Drawing shared by the trees of a general and of the child: each node's icon at its place, under
// its frame; the description box at (60, y) in a 265-pixel box.
void DrawTreeIcons(const TPx_GrBasic& window, const TPx_TreeNodeBtn* nodes, const int32_t* icons,
                   int32_t count, int32_t iconDy);
