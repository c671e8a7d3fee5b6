#pragma once
// TWaterWarMixForm: the water-war item fusion window (global WaterWarMixForm, made by the
// start-up loader). The server opens it (36/16); bag stacks clicked go into the three
// ingredient cells (clicked again they come out), and OK asks the server to fuse (23/57).
#include <array>
#include <cstdint>

#include "items/equip_image.h"
#include "ui/button.h"
#include "ui/form.h"

class TWaterWarMixForm : public TPx_FixedForm {
 public:
  TWaterWarMixForm();

  std::array<THx_EquipImage, 26> BagCells;  // 1..25; entry 0 is unused
  // Cell 0 the result, 1..3 the ingredients; CompoundSource is the bag slot taken from.
  std::array<TComImage, 4> FusionCells;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  int32_t EmptyPicture = -1;

  void RefreshBag();
  void BagClick(int32_t i);
  void EmptyCell(uint8_t cell);
  void EmptyCells();
  void OkClick();

  void Hide() override;
  void Frame(TPx_HInputDevice* Device) override;
  void SetTextColor(uint16_t Colour) override;
};

extern TWaterWarMixForm* WaterWarMixForm;
