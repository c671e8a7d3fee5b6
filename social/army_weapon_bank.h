#pragma once
// TPx_ArmyWeaponBank: the army's siege-cart bank window (global Px_ArmyWeaponBank, made by the
// start-up loader): the member puts selected siege carts of the bag into the army's store
// (39/53) and takes typed amounts out of it (39/52), seven cart kinds a page on two pages.
#include <array>
#include <cstdint>
#include <string>

#include "social/donate_form.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TPx_ArmyWeaponBank : public TPx_FixedForm {
 public:
  TPx_ArmyWeaponBank();

  TDonateCells Slots;
  std::array<THx_ItemImage, 15> CartIcons;  // 1..14
  std::array<TPx_Editor, 7> AmountEditors;
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;
  TPx_FixedButton TakeOutButton;
  TPx_FixedButton PutInButton;
  TPx_FixedButton PrevPageButton;
  TPx_FixedButton NextPageButton;
  uint8_t Page = 1;
  std::string BankString;
  uint8_t TextMode = 0;
  int32_t TitleIcon = -1;
  int32_t GridIcon = -1;
  int32_t WithdrawIcon = -1;
  int32_t RowPanel = -1;

  // The store key of row 0..6 of the shown page.
  uint8_t RowKey(int32_t row) const { return uint8_t(row + (Page == 2 ? 8 : 1)); }
  void RefreshSlots();
  void SlotClick(int32_t n);
  void NextPage();
  void PrevPage();
  void TakeOut();
  void PutIn();

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;

 private:
  void ShowPageIcons();
};

extern TPx_ArmyWeaponBank* Px_ArmyWeaponBank;
