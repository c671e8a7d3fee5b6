#pragma once
// TPx_NPCUpgradeForm: the rebirth window of generals (global Px_NPCUpgradeForm, made by the
// start-up loader). The server opens it for the first rebirth (mode 1) or the second (mode 2);
// it lists every general that qualifies together with the rebirth item made for it, pages
// through them, shows the general on the left and a preview of its reborn form on the right,
// and OK asks the server for the rebirth (44/1 or 44/3).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/form.h"

class THuman;
class TFollowNpc;

class TPx_NPCUpgradeForm : public TPx_FixedForm {
 public:
  TPx_NPCUpgradeForm();
  ~TPx_NPCUpgradeForm() override;

  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  TPx_FixedButton PreviousButton;
  TPx_FixedButton NextButton;
  // The current general (left) and its reborn form (right).
  std::array<std::unique_ptr<THuman>, 2> Figures;
  int8_t Index = 0;
  // The qualifying generals and the bag slots of their rebirth items, in the same order.
  std::vector<TFollowNpc*> Candidates;
  std::vector<uint8_t> CandidateSlots;
  // Per side, the three skills' pictures (-1 none) and names.
  std::array<std::array<int32_t, 3>, 2> SkillPictures{};
  std::array<std::array<std::string, 3>, 2> SkillNames;
  std::array<int32_t, 6> ElementPictures{};
  // Per side: the loyalty shown.
  std::array<uint8_t, 2> Loyalties{};
  uint8_t TextStyle = 0;
  uint8_t Mode = 0;
  // The follower slot 1..4 that 44/1 and 44/3 carry.
  uint8_t RequestPlace = 0;

  void ShowWithMode(uint8_t mode);
  void Show() override;
  void Hide() override;
  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  void Page(int32_t step);
  void OkClick();
  // 44/1: the server's result, told in the message panel.
  void RevResult(const std::string& data);
  // The item of the bag slot is a rebirth item of the mode.
  bool IsRebirthItem(uint8_t bagSlot) const;
  // The general meets the level and loyalty the mode asks for.
  bool Qualifies(const TFollowNpc& general) const;

 private:
  void BuildCandidates();
  void FillSides();
  void LoadSkills();
};

extern TPx_NPCUpgradeForm* Px_NPCUpgradeForm;
