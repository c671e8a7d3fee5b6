#pragma once
// TThingAccountForm: the item bank window (global ThingAccountForm, made by
// the start-up loader). The current bank page shows on the left, the bag on
// the upper right and, below it, a view of the city warehouse or of the
// first pack. The player marks stacks and moves all marked stacks of one
// side with its arrow: 30/2 or 30/4 deposit into the first or second page,
// 30/1 or 30/5 take from it. The second page opens ten slots per bank level.
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class THx_ItemImage;
class TPx_FixedButton;

class TThingAccountForm : public TPx_FixedForm {
 public:
  TThingAccountForm();

  static constexpr int32_t TopLevel = 5;

  std::array<THx_ItemImage*, 26> BagCells{};   // 1..25
  std::array<uint8_t, 26> BagMarks{};          // 1..25
  std::array<THx_ItemImage*, 51> BankCells{};  // 1..50, the current page
  std::array<uint8_t, 51> Page1Marks{};        // 1..50
  TPx_FixedButton* Page1Button = nullptr;
  TPx_FixedButton* Page2Button = nullptr;
  std::array<uint8_t, 51> Page2Marks{};        // 1..50
  TPx_FixedButton* BoxToggle = nullptr;        // the view shows the city warehouse
  TPx_FixedButton* BagToggle = nullptr;        // the view shows the first pack
  std::array<THx_ItemImage*, 26> ViewCells{};  // 1..25
  TPx_FixedButton* WithdrawButton = nullptr;
  TPx_FixedButton* DepositButton = nullptr;
  TPx_FixedButton* UpgradeButton = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  int32_t GridPicture = -1;  // over the empty warehouse view; -1 none
  int32_t LockPicture = -1;
  std::string PendingSlots;  // what the next 30/1, 30/2, 30/4 or 30/5 carries
  uint8_t Page = 1;
  int32_t Level = 0;  // the bank's upgrade level, 0..5

  // Page 1 or 2 (anything else counts as 1); the page buttons show from level 1 on.
  void SelectPage(int32_t page);
  void DepositClick();
  void WithdrawClick();
  void UpgradeClick();
  void CloseClick();
  // View toggle 1 the warehouse, 2 the first pack.
  void ViewToggle(int32_t tag);
  // Reply 23/117: the question whether the money or the item bank is meant.
  void AskBankChoice(const std::string& data);
  // The marks of the page shown: the first's or the second's.
  std::array<uint8_t, 51>& PageMarks() { return Page == 2 ? Page2Marks : Page1Marks; }

  void Show() override;
  void Hide() override;
  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 private:
  void BagCellDown(int32_t slot);
  void BankCellDown(int32_t slot);
  void SetGridByWarehouse();
};

extern TThingAccountForm* ThingAccountForm;
