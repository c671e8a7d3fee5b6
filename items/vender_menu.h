#pragma once
// THx_VenderMenu: the player's own stall window (global Hx_VenderMenu, made
// by the start-up loader). The player marks bag stacks, puts them on the
// stall list (up to 3 + the trading technique's level), prices each piece,
// names the shop, picks one of six stall pictures and asks the server to
// open the stall (23/30). The stall opens only with the server's reply;
// while it is open the window shows what is on sale and the income from the
// sale notices (23/34), and the rest button closes the stall (23/31).
#include <array>
#include <cstdint>
#include <string>

#include "items/equip_image.h"
#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

// A bag cell of the stall window (kind 6): bag slot 1..25, marked to be put.
class THx_VenderBody : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t Marked = 0;
  // The refusals of an item that may not be sold, then the mark; nothing is dragged.
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void Draw() override;
};

// A stall cell (kind 7): the bag slot it offers, 0 empty.
class THx_VenderImage : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t Marked = 0;
  int32_t BagSlot = 0;
  // Takes the item of the bag slot.
  void Put(int32_t bagSlot);
  void Clear();
  // The mark, while no stall is open; nothing is dragged.
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void Draw() override;
};

class THx_VenderMenu : public TPx_Form {
 public:
  explicit THx_VenderMenu(TPx_GrBasic* AParent = nullptr);

  std::array<THx_VenderBody*, 26> BagCells{};  // 1..25; 0 is never placed
  TPx_FixedButton* PutButton = nullptr;
  TPx_FixedButton* TakeButton = nullptr;
  TPx_FixedButton* PreviousPicture = nullptr;
  TPx_FixedButton* NextPicture = nullptr;
  TPx_Editor* ShopNameEditor = nullptr;
  std::array<THx_VenderImage*, 9> StallCells{};  // 1..8
  std::array<TPx_Editor*, 9> PriceFields{};      // field j prices stall cell j
  TPx_FixedButton* StallButton = nullptr;
  TPx_FixedButton* RestButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  uint8_t Style = 1;  // the stall picture "Stall1".."Stall6"
  int32_t StallPicture = -1;
  // Built by the stall button: per entry the bag slot byte and the price per piece.
  std::string Entries;
  int32_t Income = 0;
  int32_t PricePicture = -1;
  double PermitEnd = 0;

  const std::string& ShopName() const;
  // The stall button of the money window: hides a shown window, else opens it unless the
  // player's state or the place refuses.
  void Toggle() override;
  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  // Clears the marks of the bag cells (on entering a map).
  void ClearMarks();
  // Reply 11/12: the stall permit's end.
  void RevStallPermit(const std::string& data);
  // Reply 23/34: a sale of the own stall.
  void RevSaleNotice(const std::string& data);
  // The first stall cell 1..8 holding the bag slot, else the first empty one, else 0.
  int32_t FindStallCell(int32_t bagSlot) const;
  void PutClick();
  void TakeClick();
  // Steps the style by +1 or -1, round from 6 to 1 and from 1 to 6.
  void StepStyle(int32_t step);
  void StallClick();
  void RestClick();

 private:
  void ResetStallList();
  void RefreshBagCells();
  void RefreshStallCells();
  void LookUpStallPicture();
};

extern THx_VenderMenu* Hx_VenderMenu;
