#pragma once
// TShipSkillTreeForm: the ship skill tree window (global ShipSkillTreeForm, made by the start-up
// loader): the four ship skills of the player's ship with their levels, raised one request 28/6
// at a time with the player's property points, and a box describing the ship skill pointed at.
#include <array>
#include <cstdint>
#include <string>

#include "hud/skill_button.h"
#include "ui/button.h"
#include "ui/form.h"

class TShipSkillTreeForm : public TPx_FixedForm {
 public:
  TShipSkillTreeForm();

  // The body of request 28/6 while it is pending: the ship-skill id, low byte first.
  std::string RequestText;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton ReadmeButton;
  std::array<TPx_SkillButtonPlus, 5> Buttons;  // 1..4
  int32_t JewelPicture = -1;
  uint8_t TextStyle = 0;
  std::string Description;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
  void Hide() override;
  // The buttons from the player's ship skill slots; nothing changes without a ship.
  void FillSlots();
  void UpgradeClick(int32_t slot);
  void DescribeSkill(uint16_t id);
  static std::string UpgradeQuestion(uint16_t id, uint16_t next);

 private:
  void ShowFirstSkill();
  void SendUpgrade();
  void CancelRequest();
};

extern TShipSkillTreeForm* ShipSkillTreeForm;
