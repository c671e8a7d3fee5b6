#pragma once
// THx_WareMenu: the city warehouse window (global Hx_WareMenu, made by the
// start-up loader). The player's warehouse shows on the left, the bag on the
// right; the player marks stacks and moves all marked stacks of one side
// with its arrow (23/34 store, 23/35 take). The window only mirrors the two
// arrays: the server's item messages change them.
#include <array>
#include <cstdint>
#include <string>

#include "items/equip_image.h"
#include "ui/form.h"

class TPx_FixedButton;

// A cell of the warehouse window: kind 8 the warehouse's, kind 9 the bag's.
class THx_WareImage : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t Marked = 0;

  // The mark flips; a bag item that may not be stored is refused instead.
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void Draw() override;
};

class THx_WareMenu : public TPx_Form {
 public:
  THx_WareMenu();

  std::array<THx_WareImage*, 26> WareCells{};  // 1..25; 0 stays hidden
  std::array<THx_WareImage*, 26> BagCells{};   // 1..25; 0 stays hidden
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* TakeButton = nullptr;
  TPx_FixedButton* StoreButton = nullptr;
  std::string PendingSlots;  // what the next 23/34 or 23/35 carries

  void StoreClick();
  void TakeClick();
  void CloseClick();
  void ClearMarks();

  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;

 private:
  // The marked cells of the row whose slots hold an item go in one request.
  void MoveMarked(const std::array<THx_WareImage*, 26>& row, uint8_t subCode);
};

extern THx_WareMenu* Hx_WareMenu;
