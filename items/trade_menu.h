#pragma once
// THx_TradeMenu: the player trade window (global Hx_TradeMenu, made by the
// start-up loader). The partner's offer fills the left row, the player's
// bag shows in the right row; the player marks stacks, types money,
// confirms (25/2) and then trades or cancels (25/3). The server decides the
// outcome; the bag changes only through its item messages.
#include <array>
#include <cstdint>
#include <string>

#include "items/equip_image.h"
#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

// A cell of the trade window: kind 3 the partner's, kind 4 the player's own.
class THx_TradeImage : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t Marked = 0;

  // A partner cell takes an offered stack.
  void SetItem(uint16_t itemId, uint8_t count, uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4,
               uint8_t a5, uint32_t extra);
  void SetKindAndIndex(uint8_t kind, uint8_t index) {
    Kind = kind;
    Index = index;
  }
  void Empty();
  // The refusals of a restricted item, then the mark of an own cell.
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void Draw() override;
};

class THx_TradeMenu : public TPx_Form {
 public:
  explicit THx_TradeMenu(TPx_GrBasic* AParent = nullptr);

  std::array<THx_TradeImage*, 26> PartnerCells{};  // 1..25; 0 stays hidden
  std::array<THx_TradeImage*, 26> OwnCells{};      // 1..25 mirror bag slots 1..25
  TPx_Editor* PartnerName = nullptr;
  TPx_Editor* OwnName = nullptr;
  TPx_Editor* PartnerMoney = nullptr;
  TPx_Editor* OwnMoney = nullptr;
  TPx_FixedButton* BothOkButton = nullptr;
  TPx_FixedButton* TradeButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  int32_t PartnerSlot = 0;   // the partner's slot in the players on the map
  std::string OfferedSlots;  // the marked own slots, ascending, built on confirming
  uint8_t Decision = 0;      // 1 trade, 2 cancel
  uint8_t Confirmed = 0;
  int32_t OfferedMoney = 0;  // the money 25/2 carries

  // Reply 25/1: a trade with the player of the id, when that player is on the map.
  void Open(int32_t partnerId);
  // Reply 25/3: the partner's money and offered stacks.
  void RevOffer(const std::string& data);
  void ConfirmClick();
  void TradeClick();
  void CancelClick();
  // The partner's army and the player's are the same one.
  bool SameArmy() const;

  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;

 private:
  void RefreshOwnCells();
};

extern THx_TradeMenu* Hx_TradeMenu;
