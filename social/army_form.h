#pragma once
// The army window (TPx_ArmyForm, global Px_ArmyForm), made by the start-up loader: the local
// player's army on four pages chosen by tabs — the information page (name, counts, founding
// date, declaration, held cities and six action buttons), the resources page, the siege-weapons
// page on two sub-pages and the emblem page.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "social/organ_manage.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"

// The framed memo of an army declaration at (16, top) of its window, 243 x 208, with its scroll
// bar at the frame's right edge.
void SetupDeclarationPanel(TPx_GrBasic& form, TPx_panel& panel, TPx_Memo& memo,
                           TPx_ScrollButton& bar, int32_t top);
// The memo's text replaced (carriage returns split lines), shown from its first line.
void SetMemoText(TPx_Memo& memo, const std::string& text);

class TPx_ArmyForm : public TPx_Form {
 public:
  TPx_ArmyForm();

  // Makes the emblem preview again after the display lost its surfaces and redraws it.
  void RestoreSurfaces();
  // Not built yet: the emblem editor; clearing it changes nothing.
  void ClearEmblemEditor() {}
  // Not built yet: the emblem being edited, which request 39/18 uploads.
  std::array<uint8_t, 288> EditedEmblem{};

  // What the window showed of the army at the last refresh.
  size_t MemberCount = 0;
  double DissolveDate = 0.0;

  uint8_t Page = 0;        // 0 information, 1 resources, 2 siege weapons, 3 emblem
  uint8_t WeaponPage = 1;  // 1 or 2
  uint8_t TextStyle = 0;
  std::string CityText;
  std::array<int32_t, 7> ResourceIcons{};
  std::array<int32_t, 7> ResourceIconOffsets{};
  int32_t ValueBox = -1;
  int32_t PreviewFrame = -1;
  std::array<TPx_FixedButton, 4> TabButtons;
  std::array<TPx_FixedButton, 6> MainButtons;
  std::array<TPx_FixedButton, 22> WeaponButtons;
  TPx_FixedButton DonateButton;
  TPx_FixedButton WeaponBankButton;
  TPx_FixedButton PrevWeaponPageButton;
  TPx_FixedButton NextWeaponPageButton;
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;
  TPx_panel DeclarationPanel;
  TPx_Memo DeclarationMemo;
  TPx_ScrollButton DeclarationScroll;
  // The army's emblem, 24 x 24, drawn in the preview frame on the information and resources
  // pages.
  std::unique_ptr<TDirectDrawSurface> PreviewSurface;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Show() override;

  // The six action buttons by the local player's post, on the information page only.
  void Refresh();
  // The declaration as the memo's content (carriage returns split lines), from its first line.
  void SetDeclaration(const std::string& text);
  void SelectPage(uint8_t page);
  void MainButtonClick(int32_t index);
  void DonateClick();
  void WeaponButtonClick(int32_t value);
  void WeaponBankClick();
  void PrevWeaponPage();
  void NextWeaponPage();
  void LeaveConfirmed();
  void DissolveConfirmed();

 private:
  void ShowWeaponButtons();
  // The local player's army emblem into the preview surface.
  void DrawPreview();
  // The value of row k of the current weapon sub-page.
  int32_t WeaponValue(int32_t row) const;
};

extern TPx_ArmyForm* Px_ArmyForm;
