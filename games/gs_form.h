#pragma once
// TUb_GSForm: the point shop window (global Ub_GSForm, made by the start-up
// loader), with its goods list TUb_GSList and its amount dialog TUb_GSAmount,
// and the goods index GoodsIndex that it builds once from Data\GS.Dat. The
// server owns prices, stock and the balance: it opens the shop with the
// balance, reports a page's stock and answers each purchase.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/select_text.h"

class THx_ItemImage;

// One goods entry; item id 0 is an empty entry.
struct TGoodsEntry {
  uint16_t ItemId = 0;
  uint16_t Price = 0;  // points
  uint8_t Amount = 0;  // pieces one purchase gives
  uint8_t Stock = 0;   // 255 unlimited, 0 sold out
  uint8_t Badge = 0;   // 0 none, else the number of an animated badge picture
};

// Categories 1..18, sub-categories 1..9, positions 1..100; index 0 of each level is not used.
struct TGoodsIndex {
  static constexpr int32_t Categories = 18, SubCategories = 9, Positions = 100;
  std::array<std::array<std::array<TGoodsEntry, Positions + 1>, SubCategories + 1>, Categories + 1>
      Entries{};
  // Goods records stored per (category, sub-category), a duplicate counted again.
  std::array<std::array<uint8_t, SubCategories + 1>, Categories + 1> Counts{};

  // The entry, or nothing outside the three ranges.
  TGoodsEntry* At(int32_t category, int32_t sub, int32_t position);
  const TGoodsEntry* At(int32_t category, int32_t sub, int32_t position) const;
  uint8_t Count(int32_t category, int32_t sub) const;
  // (count + 9) div 10.
  uint8_t PageCount(int32_t category, int32_t sub) const;
};

extern TGoodsIndex GoodsIndex;

// The goods rows of one page: each row is a line "1" of the base list (so its selection and
// double click serve the rows) with its name, price, stock and badge texts beside it and item
// icon n showing row n.
class TUb_GSList : public TPx_SelectText {
 public:
  explicit TUb_GSList(TPx_GrBasic* AParent = nullptr);

  static constexpr int32_t RowHeight = 32;
  static constexpr size_t MostRows = 10;
  std::vector<std::string> Names, Prices, Stocks, Badges;
  std::array<THx_ItemImage*, 11> Icons{};  // icon n for row n - 1; icon 0 unused
  int32_t ItemNamePicture = -1, SellPricePicture = -1, StockPicture = -1, MemoPicture = -1;
  int32_t ListBarPicture = -1;
  uint8_t BadgeFrame = 0;  // 0..3, one counter for all rows
  uint32_t BadgeStamp = 0;
  uint32_t BadgeStepMs = 100;
  uint32_t HighlightColour = 0;  // a canvas colour
  // A double click on a row or its icon, with the row (0-based).
  TPx_IndexEvent OnRowDblClick;

  // Appends a row with the carrier icon's picture, values, hint and item id; nothing when a
  // text is missing or the list already holds more than ten rows.
  void AddItem(const THx_ItemImage* icon, const std::string& name, const std::string& price,
               const std::string& stock, const std::string& badge);
  void Clear() override;
  void Draw() override;
};

// The amount and confirmation dialog of a purchase.
class TUb_GSAmount : public TPx_Form {
 public:
  TUb_GSAmount();

  std::string ItemName, AmountText, PriceText;
  int32_t AmountsPicture = -1, ItemNamePicture = -1, ItemNumberPicture = -1;
  int32_t NeedCreditPicture = -1;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;

  void Open(const std::string& name, const std::string& amount, const std::string& price);
  // 1 OK: the shop sends the purchase, then the dialog hides; 0 Cancel: it hides.
  void ButtonClick(int32_t value);
  void Draw() override;
};

class TUb_GSForm : public TPx_Form {
 public:
  TUb_GSForm();
  ~TUb_GSForm() override;

  uint8_t Category = 1, SubCategory = 1, Page = 1, PageCount = 1;
  uint8_t SelectedPosition = 0;  // 1..100 of the row last double-clicked
  std::string PendingMessage;    // shown once by the next frame
  // The body fields of the last 66/1 or 66/2; the message builder sends them behind the pair.
  std::string RequestText;
  // The page requests of the last 5 seconds and when each went out.
  std::vector<std::string> RecentRequests;
  std::vector<TDateTime> RecentTimes;

  std::array<TPx_Button, TGoodsIndex::Categories + 1> CategoryButtons;        // 1..18
  std::array<TPx_Button, TGoodsIndex::SubCategories + 1> SubCategoryButtons;  // 1..9
  TUb_GSList List;
  // Registered with the window registry when there is one, which then frees it.
  TUb_GSAmount* Amount = nullptr;
  THx_ItemImage* Carrier = nullptr;
  TPx_panel Background;
  TPx_FixedButton SmallCloseButton, CloseButton, PreviousButton, NextButton, RenewButton;
  int32_t ItemsOnSalePicture = -1, YourCreditPicture = -1;

  void LoadGoods();
  void Reset();
  // 66/1 page stock, 66/2 balance and opening, 66/3 purchase result, 66/4 refusal.
  void RevBuy(const std::string& data);
  // 66/24: items bought with points have arrived.
  void RevItemsReceived(const std::string& data);
  void SendRequest(uint8_t code, uint8_t subCode);
  // Refuses a page request already sent in the last 5 seconds.
  bool AllowPageRequest(const std::string& request);
  bool CanBuy(int32_t position);
  void CloseShop();
  void FillList();
  void BuildSubButtons();
  void CategoryClick(int32_t category);
  void SubCategoryClick(int32_t sub);
  void PageClick(int32_t direction);
  void RenewClick();
  void ItemDblClick(int32_t row);
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 private:
  std::unique_ptr<TUb_GSAmount> ownAmount_;  // only while no registry holds the dialog
};

extern TUb_GSForm* Ub_GSForm;
