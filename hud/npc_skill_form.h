#pragma once
// TPx_NPCSkillForm: a general's fight skill bar (global Px_NPCSkillForm, made by the start-up
// loader): the three skills of the general's record and its special skill; a click makes one the
// fight command of the general and always closes the bar.
#include <array>
#include <cstdint>
#include <functional>

#include "hud/skill_button.h"
#include "ui/form.h"

class TFollowNpc;

class TPx_NPCSkillForm : public TPx_FixedForm {
 public:
  TPx_NPCSkillForm();
  ~TPx_NPCSkillForm() override;

  std::array<Tpx_SkillButton, 3> Buttons;
  Tpx_SkillButton SpecialButton;
  // The general shown; the player's follower table outlives the bar.
  TFollowNpc* General = nullptr;

  void Show() override;
  void Fill(TFollowNpc* general);
  void Clear();
  void AddSkill(uint16_t id);
  void SkillClick(int32_t button);
};

extern TPx_NPCSkillForm* Px_NPCSkillForm;

// What the generals' and the child's bars share: a skill button of the bar at (left, top) over
// the blank frame, its click running click(tag); a skill put on it (its small icon, name and SP
// cost, disabled while the follower's SP are short of it; the placeholder has no hint); and the
// button emptied.
void SetupBarButton(TPx_GrBasic& bar, Tpx_SkillButton& b, int32_t left, int32_t top, int32_t tag,
                    const std::function<void(int32_t)>& click);
void PutBarSkill(Tpx_SkillButton& b, uint16_t id, const TFollowNpc& follower);
void ClearBarSkill(Tpx_SkillButton& b);
