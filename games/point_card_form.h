#pragma once
// TPointCardForm: the items-for-points window (global PointCardForm, made by
// the start-up loader). The server opens it with the player's shop point
// balance; up to ten goods (PointGoods) are offered four to a page, and a
// double click on a row checks the bag and the points, asks, and buys one.
#include <array>
#include <cstdint>
#include <string>

#include "items/bi_img_list.h"
#include "ui/button.h"
#include "ui/form.h"

// One goods entry: the item and its price are the entry's own; name, picture and description
// come from the item table whenever the window is shown.
struct TPointGoods {
  uint16_t ItemId = 0;
  uint16_t Price = 0;
  std::string Name;  // at most 20 characters
  uint16_t PictureNo = 0;
  std::string Description;  // at most 254 characters
};

// Entries 1..10; entry 0 is not used. Nothing in the game fills them yet: no data file or
// message names the goods, so the list stays empty until one does.
extern std::array<TPointGoods, 11> PointGoods;

class TPointCardForm : public TPx_FixedForm {
 public:
  TPointCardForm();

  uint16_t GoodsCount = 0;
  uint8_t PageCount = 1;
  uint8_t Page = 1;
  uint8_t ChosenEntry = 0;
  uint16_t ChosenItemId = 0;
  std::array<uint8_t, 11> Marks{};  // recorded from 23/75; nothing shows them
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* SmallCloseButton = nullptr;
  TPx_FixedButton PreviousButton;
  TPx_FixedButton NextButton;
  TQe_BiImgList GoodsList;

  // 23/75: the balance and the entries marked, then the window.
  void RevOpen(const std::string& data);
  void Show() override;
  void Prepare();
  // The current page's entries into the list's rows.
  void ShowPage();
  void NextPage();
  void PreviousPage();
  // A double click on row 0..3.
  void BuyClick(int32_t row);
  void Confirm();
  // The chosen entry's price as the request sends it.
  uint32_t ChosenPrice() const;
  void Draw() override;
};

extern TPointCardForm* PointCardForm;
