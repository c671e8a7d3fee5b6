#pragma once
// THx_BuyVenderMenu: buying from another player's stall (global
// Hx_BuyVenderMenu, made by the start-up loader). The stall's goods reply
// (23/33) fills the list and opens the window; the player selects a line
// and buys a typed number of pieces, the whole stack, or one piece by a
// double click after a question. The server decides the purchase.
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;
class TPx_ScrollButton;
class THx_SelectText;

class THx_BuyVenderMenu : public TPx_Form {
 public:
  THx_BuyVenderMenu();

  // One goods record of the stall.
  struct TGoods {
    uint8_t Slot = 0;  // the seller's bag slot
    uint16_t ItemId = 0;
    uint8_t Count = 0;
    int32_t Price = 0;  // per piece
    uint8_t A1 = 0, A2 = 0, A3 = 0, A4 = 0;
    uint8_t A5 = 0;  // the item's level from its points
    uint32_t Points = 0;
  };
  static constexpr size_t GoodsRecords = 10;

  uint32_t SellerId = 0;
  uint8_t BuyCount = 0;
  THx_SelectText* GoodsList = nullptr;
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_FixedButton* BuyButton = nullptr;
  TPx_FixedButton* BuyAllButton = nullptr;
  TPx_Editor* QuantityEditor = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* UpArrow = nullptr;
  TPx_FixedButton* DownArrow = nullptr;
  uint8_t Selected = 0;  // the goods record the last click chose
  std::array<TGoods, GoodsRecords> Records{};
  int32_t PricePicture = -1;

  // The record of a goods line; none past the records the reply filled.
  const TGoods* Goods(int32_t line) const;
  // Reply 23/33: the stall's goods.
  void RevStallGoods(const std::string& data);
  // The purchase rules, then 23/33 with the count.
  void SendBuy(int32_t count);
  // The one-piece purchase of a double-clicked line.
  void BuyOneOf(int32_t line);

  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

 private:
  size_t filled_ = 0;
};

extern THx_BuyVenderMenu* Hx_BuyVenderMenu;
