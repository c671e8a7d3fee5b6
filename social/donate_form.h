#pragma once
// TPx_DonateForm: the army donation window (global Px_DonateForm, made by the start-up loader):
// the member picks bag stacks and types an amount of money, sees what the army's five
// resources and the member's merit gain with the city bonus, and sends the donation (39/15).
// TPx_DonateItem is its bag cell, tinted green while selected; the siege-cart bank uses it too.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "items/equip_image.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TThing;

class TPx_DonateItem : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t Selected = 0;

  // A click: a cell holding an item is chosen or let go.
  void ToggleSelected() {
    if (ItemId != 0) Selected = Selected != 0 ? 0 : 1;
  }
  void Draw() override;
};

// The 25 bag cells of the donation window and the bank, cells 1..25; entry 0 is unused.
using TDonateCells = std::array<TPx_DonateItem, 26>;
// The cells five to a row from (left, top) in the form, 36 pixels apart; a click on cell i
// runs click(i).
void SetupDonateCells(TPx_GrBasic& form, TDonateCells& cells, int32_t left, int32_t top,
                      const std::function<void(int32_t)>& click);
// One byte per chosen cell holding an item, its slot number, ascending.
std::string ChosenSlotBytes(const TDonateCells& cells);
// An amount editor of the two windows on the editor skin: white digits, right-aligned, at most
// ten, showing "0".
void SetupDonateAmountEditor(TPx_GrBasic& form, TPx_Editor& editor, int32_t left, int32_t top,
                             int32_t width, int32_t height);

// The item id of siege-weapon kind 1..22.
constexpr uint16_t ArmyWeaponItemId(int32_t kind) {
  return uint16_t(53000 + kind);
}
// An item whose record's type byte is 53: a siege-weapon item, whatever its id.
bool IsArmyWeaponItem(uint16_t id);

class TPx_DonateForm : public TPx_FixedForm {
 public:
  TPx_DonateForm();

  TDonateCells Slots;
  TPx_Editor MoneyEditor;
  TPx_FixedButton CloseButton;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  // 0 from money, 1..4 for resources 2..5, 5 from siege-weapon items for resource 1.
  std::array<int32_t, 6> Gains{};
  int32_t CurrentMerit = 0;
  int32_t ItemValue = 0;
  int32_t MoneyMerit = 0;
  std::string DonationString;
  // The money text the check last ran on: the editor reports stored bytes, not deletions.
  std::string CheckedMoneyText = "0";
  uint8_t TextMode = 0;
  int32_t TitleIcon = -1;
  int32_t GridIcon = -1;
  int32_t MoneyIcon = -1;
  int32_t WarehouseIcon = -1;
  int32_t RowPanel = -1;
  int32_t RowPanelOffset = 0;
  std::array<int32_t, 5> RowIcons{};
  std::array<int32_t, 5> RowIconOffsets{};

  // The refusals while the player is busy, in their order; each shows its text.
  bool CanDonate();
  // A bag stack the window offers for donation.
  static bool Offered(const TThing& stack);
  // Offers the bag's stacks anew.
  void RefreshSlots();
  void SlotClick(int32_t n);
  // The item gains and the item value from the selected cells, with the city bonus.
  void ComputeItemGains();
  void MoneyChanged();
  void OkClick();

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
  void Hide() override;

 private:
  double Bonus(int32_t kind) const;
};

extern TPx_DonateForm* Px_DonateForm;
