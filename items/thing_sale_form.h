#pragma once
// TThingSaleForm: the window in which the player sells to an NPC shop
// (global ThingSaleForm, made by the start-up loader). It shows the bag's
// stacks that the NPC buys, each with its price; the player picks one, sets
// a quantity and sells (27/2), or double-clicks a stack to sell one piece.
#include <array>
#include <cstdint>

#include "items/equip_image.h"
#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

// A cell of the sell window: a double click sells one piece of the selected stack.
class TYm_ItemImage : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  void DblClick() override;
};

class TThingSaleForm : public TPx_FixedForm {
 public:
  TThingSaleForm();

  std::array<TYm_ItemImage*, 26> Cells{};  // 1..25 show bag slots 1..25
  uint8_t SelectedSlot = 0;                // 0 none
  TPx_Editor* QuantityEditor = nullptr;
  TPx_FixedButton* SellButton = nullptr;
  TPx_FixedButton* UpButton = nullptr;
  TPx_FixedButton* DownButton = nullptr;
  uint8_t RequestSlot = 0;  // what the next 27/2 carries
  uint16_t RequestQuantity = 0;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;

  // The quantity typed when it is 1..the selected stack's count, else 0.
  int32_t ValidQuantity() const;
  void QuantityUp();
  void QuantityDown();
  void SellClick();
  // One piece of the selected stack (a double click on a cell).
  void SellOne();
  // Both close buttons: the window hides and the service ends; no request.
  void CloseClick();

  void Hide() override;
  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 private:
  void CellDown(int32_t slot);
  void Refresh();
};

extern TThingSaleForm* ThingSaleForm;
