#pragma once
// TLv_TurnTwoHeroSkillForm: the hero skill chooser of the second rebirth (global
// Lv_TurnTwoHeroSkillForm, made by the start-up loader): four columns of element skills, one per
// element, four at a time of the eight each holds; the skill picked goes into the outer hero node
// the tree window opened the chooser for, its first level pending until the tree window's OK.
#include <array>
#include <cstdint>
#include <string>

#include "hud/tree_node_btn1.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/scroll_button.h"

class TLv_TurnTwoHeroSkillForm : public TPx_FixedForm {
 public:
  TLv_TurnTwoHeroSkillForm();
  ~TLv_TurnTwoHeroSkillForm() override;

  std::array<TEp_TreeNodeBtn1, 17> Candidates;  // 1..16
  std::array<int32_t, 17> CandidateIcons{};     // 1..16
  TPx_ScrollButton ScrollBar;
  TPx_FixedButton CloseButton, OkButton, CancelButton;
  uint8_t HeroSlot = 0;  // the outer hero node 6..13 being filled
  std::string Description;

  void Show() override;
  void Hide() override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void SetCandidate(int32_t i, bool create, int32_t top, int32_t left, uint16_t skill);
  void RefreshList();
  void ResetCandidates();
  void ApplyLearnedSkill(uint16_t id, uint8_t level);
  void PrepareCandidate(int32_t i);
  void CandidateClick(int32_t i);
  void OkClick();
  void CancelClick();
  static bool IsHeroCandidate(uint16_t id);
  // The skill of candidate i (1..16) at a scroll position (0..4).
  static uint16_t CandidateSkill(int32_t i, int32_t position);
};

extern TLv_TurnTwoHeroSkillForm* Lv_TurnTwoHeroSkillForm;
