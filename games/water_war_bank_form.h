#pragma once
// TWaterWarBankForm: the water-war bank window (global WaterWarBankForm, made by the start-up
// loader). The server opens it (36/17); the player selects water-war items of the bag (right)
// to deposit (30/6) or slots of the 25-slot water-war bank (left) to take back (30/7).
#include <array>
#include <cstdint>
#include <string>

#include "items/equip_image.h"
#include "ui/button.h"
#include "ui/form.h"

class TWaterWarBankForm : public TPx_FixedForm {
 public:
  TWaterWarBankForm();

  // Entries 1..25; entry 0 is unused.
  std::array<THx_ItemImage, 26> BagCells;
  std::array<THx_ItemImage, 26> BankCells;
  std::array<uint8_t, 26> BagSelected{};
  std::array<uint8_t, 26> BankSelected{};
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton DepositButton;
  TPx_FixedButton WithdrawButton;
  std::string RequestText;  // the body of the last 30/6 or 30/7

  void RefreshCells();
  void BagDown(int32_t i);
  void BankDown(int32_t i);
  void Deposit();
  void Withdraw();

  void Hide() override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void SetTextColor(uint16_t Colour) override;
};

extern TWaterWarBankForm* WaterWarBankForm;
