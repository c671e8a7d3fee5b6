#pragma once
// TSpecialSkill: the special skill window (global SpecialSkill, made by the
// start-up loader). The server names up to four of the player's followers
// that may learn a special skill; the player looks through them (figure,
// values, element and the four skills) and chooses one, confirmed, for the
// server.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "hud/skill_button.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/select_text.h"

class THuman;

class TSpecialSkill : public TPx_FixedForm {
 public:
  TSpecialSkill();
  ~TSpecialSkill() override;

  uint8_t Count = 0;                    // candidates 1..Count, at most four
  std::array<uint8_t, 6> Candidates{};  // 1..4: follower slots, 0 empty
  uint8_t Current = 1;                  // the candidate the arrows stand on
  uint8_t ChosenSlot = 0;               // the follower slot sent
  // The follower shown, by its slot: a follower that leaves the party while the window is open
  // is then shown no more, rather than read after it is gone.
  uint8_t ShownSlot = 0;
  std::unique_ptr<THuman> Preview;  // standing in pose 17
  int32_t ElementPicture = -1;
  TPx_FixedButton PreviousButton;
  TPx_FixedButton NextButton;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_panel ListFrame;
  TPx_SelectText CandidateList;
  std::array<Tpx_SkillButton, 4> SkillSlots;

  // 36/12: the candidates; a count of 0 opens nothing.
  void RevOpen(const std::string& data);
  void Show() override;
  // The follower of ShownSlot, or none.
  THuman* Shown() const;
  void ShowFollower(uint8_t slot);
  void ShowSkills(int32_t npcId);
  // 1 the previous candidate, 2 the next, wrapping round.
  void ArrowClick(int32_t value);
  void ListSelect(int32_t row);
  void ListDblClick(int32_t row);
  void Confirm();
  void Draw() override;
};

extern TSpecialSkill* SpecialSkill;
