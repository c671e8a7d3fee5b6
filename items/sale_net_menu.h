#pragma once
// THx_SaleNetMenu: the web sale list (global Hx_SaleNetMenu, made by the
// start-up loader). The server fills and shows it (23/63) with up to ten
// items placed in the web sale and the money held there; the player ticks
// items, types an amount and takes them back into the game (23/43). An item
// on offer or under bidding shows its mark instead of the check box.
#include <array>
#include <cstdint>
#include <string>

#include "items/equip_image.h"
#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

class THx_WebImage : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
};

// The check box under an item: 0 not ticked, 1 ticked, 2 on offer, 3 under bidding.
class THx_CheckImage : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t State = 0;
  void SetState(uint8_t state);
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

class THx_SaleNetMenu : public TPx_Form {
 public:
  THx_SaleNetMenu();

  static constexpr size_t RecordSize = 13;

  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* AmountUp = nullptr;
  TPx_FixedButton* AmountDown = nullptr;
  TPx_Editor* AmountEditor = nullptr;
  TPx_FixedButton* GetButton = nullptr;
  std::array<THx_WebImage*, 11> ItemCells{};     // 1..10; 0 stays hidden
  std::array<THx_CheckImage*, 11> CheckCells{};  // 1..10; 0 stays hidden
  uint32_t WebAmount = 0;
  std::string GetBody;  // what the last 23/43 carried after its sub-code
  int32_t ForSalePicture = -1;
  int32_t CompetePicture = -1;

  // Reply 23/63: the web sale's money and items; the window shows.
  void RevList(const std::string& data);
  void GetClick();
  void StepAmount(int32_t step);

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void SetTextColor(uint16_t Colour) override;
};

extern THx_SaleNetMenu* Hx_SaleNetMenu;
