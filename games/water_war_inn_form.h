#pragma once
// TWaterWarInnForm: the warship dock window (global WaterWarInnForm, made by the start-up
// loader). The server opens it at the harbour (36/18): the player picks one of the five owned
// ships, makes it the fighting ship (31/6, after a question) or asks leave for it (31/5), and
// fits the fighting ship from the water-war bank (23/58) or takes a fitting off (23/59).
// TBoatImage is its boat cell: clicked, never dragged.
#include <array>
#include <cstdint>
#include <memory>

#include "items/equip_image.h"
#include "ui/button.h"
#include "ui/form.h"

class THuman;

class TBoatImage : public THx_EquipImage {
 public:
  using THx_EquipImage::THx_EquipImage;
  void LeftDown(TShiftState, int32_t, int32_t) override {}
};

class TWaterWarInnForm : public TPx_FixedForm {
 public:
  TWaterWarInnForm();
  ~TWaterWarInnForm() override;

  // Entries 1..4, 1..25 and 1..5; entry 0 is unused.
  std::array<THx_EquipImage, 5> FittingCells;
  std::array<THx_EquipImage, 26> BankCells;
  std::array<TBoatImage, 6> BoatCells;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton AssignFightButton;
  TPx_FixedButton AssignLeaveButton;
  std::unique_ptr<THuman> Figure;
  int32_t YesPicture = -1;
  int32_t NoPicture = -1;
  uint8_t SelectedShip = 0;  // 0 none, else 1..5
  uint8_t FittingSlot = 0;   // the fitting or bank slot the last 23/59 or 23/58 names
  uint8_t AssignedShip = 0;

  // Every cell from the player's ships and water-war bank.
  void RefreshCells();
  void BoatClick(int32_t s);
  void AssignFight();
  void AssignLeave();
  void FittingDoubleClick(int32_t j);
  void BankDoubleClick(int32_t b);

  void Show() override;
  void Hide() override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void SetTextColor(uint16_t Colour) override;

 private:
  void LoadFigure();
};

extern TWaterWarInnForm* WaterWarInnForm;
