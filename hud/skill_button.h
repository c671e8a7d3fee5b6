#pragma once
// Tpx_SkillButton: the skill icon button of the shortcut bar, the skill window, the fight skill
// bars and the ship skill tree: an icon over a frame strip of four rows (normal, under the mouse,
// pressed, disabled). TPx_SkillButtonPlus adds the small upgrade button of the skill windows.
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/item_image.h"

class Tpx_SkillButton : public TPx_ItemImage {
 public:
  Tpx_SkillButton();

  // The frame row drawn: 0 normal, 1 under the mouse, 2 pressed, 3 disabled.
  uint8_t State = 0;
  // The mouse went down on the button and has not left it.
  bool Pressed = false;
  bool Disabled = false;
  // Drawn pressed whatever the mouse does.
  bool Held = false;

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;

 protected:
  // The icon from its source rectangle moved by (dx, dy), the frame row of State and the count.
  void DrawButton(int32_t dx, int32_t dy);
};

class TPx_SkillButtonPlus : public Tpx_SkillButton {
 public:
  TPx_SkillButtonPlus();

  TPx_FixedButton UpgradeButton;

  void Frame(TPx_HInputDevice* Device) override;
  // Shows or hides the upgrade button, which takes the button's user value.
  void ShowUpgrade(bool visible);
};

// The picture of a skill in the skill windows, "icon_sk" and the id; the bars add "s".
std::string SkillIconName(uint16_t id);
