#pragma once
// THx_SaleMenu: the sale window (global Hx_SaleMenu, made by the start-up
// loader). A player of level 20 or more moves money and marked stacks
// between the bag and the sale store that the server keeps for the web sale
// (26/3, 26/4, 23/40, 23/41), sends the store to the web sale (23/44), asks
// for the list of web sales (23/42) and opens the web sale page. A request
// on its way blocks the others until the server's 23/65.
#include <array>
#include <cstdint>
#include <string>

#include "items/equip_image.h"
#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

// The cells of the sale window, marked in green.
class THx_SaleMarkedCell : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t Marked = 0;
  void Draw() override;
};

// A bag cell of the sale window: a stack that may be sold toggles its mark.
class THx_SaleBody : public THx_SaleMarkedCell {
 public:
  using THx_SaleMarkedCell::THx_SaleMarkedCell;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

// A sale store cell: a stack toggles its mark.
class THx_SaleItem : public THx_SaleMarkedCell {
 public:
  using THx_SaleMarkedCell::THx_SaleMarkedCell;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

class THx_SaleMenu : public TPx_Form {
 public:
  THx_SaleMenu();

  static constexpr uint8_t LevelNeeded = 20;

  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* MoneyToStore = nullptr;
  TPx_FixedButton* MoneyToBag = nullptr;
  TPx_FixedButton* ItemsToStore = nullptr;
  TPx_FixedButton* ItemsToBag = nullptr;
  TPx_FixedButton* StoreMoneyUp = nullptr;
  TPx_FixedButton* StoreMoneyDown = nullptr;
  TPx_FixedButton* BagMoneyUp = nullptr;
  TPx_FixedButton* BagMoneyDown = nullptr;
  TPx_FixedButton* WebSalePage = nullptr;
  TPx_FixedButton* WebSaleList = nullptr;
  TPx_FixedButton* SendToWebSale = nullptr;
  TPx_Editor* StoreMoneyEditor = nullptr;      // the amount 26/4 takes out of the store
  TPx_Editor* BagMoneyEditor = nullptr;        // the amount 26/3 puts into the store
  std::array<THx_SaleBody*, 26> BagCells{};    // 1..25; 0 stays hidden
  std::array<THx_SaleItem*, 11> StoreCells{};  // 1..10; 0 stays hidden
  std::string PendingSlots;                    // what the last 23/40 or 23/41 carried

  // The editor's amount; an empty editor shows 0 first.
  static uint32_t EditorAmount(TPx_Editor& editor);
  void MoneyToStoreClick();
  void MoneyToBagClick();
  void ItemsToStoreClick();
  void ItemsToBagClick();
  void WebSaleListClick();
  void SendToWebSaleClick();
  void WebSalePageClick();
  void CloseClick();
  // Reply 23/67: why the web sale failed.
  void RevWebSale(const std::string& data);

  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 private:
  // The level and the pending request: false refuses the button.
  bool MayTransfer() const;
  // The marked cells' slots, ascending, in one request when there are any.
  template <class TCell, size_t N>
  void SendMarked(const std::array<TCell*, N>& cells, uint8_t subCode);
};

extern THx_SaleMenu* Hx_SaleMenu;
