#pragma once
// TPx_SystemForm: the system menu (global Px_SystemForm, made by the start-up loader): a button
// for each system function (task list, official page, passwords, help, deleting the character,
// skins, log out, officer posts, quit, battle rules), the express switch that refuses items
// other players send (request 15/18), a line describing the button last under the mouse, and
// the skin choice kept in the per-character settings file.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"

// The descriptions of the menu buttons by index; the help button (13) and the unused indexes
// have none.
extern const std::array<const char*, 14> SystemButtonTexts;

class TPx_SystemForm : public TPx_Form {
 public:
  TPx_SystemForm();

  static constexpr uint8_t NoDescription = 255;
  static constexpr int32_t HelpButton = 13;

  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  int32_t TitlePictureIndex = -1;
  // The buttons of the indexes 0..3, 6, 8..11 and 13; the others are never shown.
  std::array<TPx_FixedButton, 14> MenuButtons;
  TPx_FixedButton ExpressButton;
  // 1 while the player refuses items sent by other players; request 15/18 sends it.
  uint8_t ExpressSwitch = 0;
  TPx_panel DescriptionPanel;
  uint8_t DescriptionIndex = 0;

  static bool HasButton(int32_t index);
  void Show() override;
  void Hide() override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void DoAction(int32_t index);
  void ToggleExpress();
  // Reply 15/19, the data from the sub-code on.
  void ShowRefusingItems(const std::string& data);
  void LoadSkin();
  void SaveSkin();

 private:
  void SetExpress(uint8_t on);
  void AskToLeave(const char* question, void (TPx_SystemForm::*confirm)());
  void ConfirmLogout();
  void ConfirmQuit();
  void NoAnswer();
  void ShowBattleRules();
  bool InFight() const;
};

extern TPx_SystemForm* Px_SystemForm;
