#pragma once
// TNz_Battleform: the window that exchanges battle points for gifts (global Nz_Battleform, made
// by the start-up loader, opened by the server with 36/13). Every item of the item table with a
// battle price is a gift, the dearest first, four to a page; choosing one asks the server for it
// (63/1) once the points and the bag allow.
#include <array>
#include <cstdint>
#include <string>

#include "items/bi_img_list.h"
#include "ui/button.h"
#include "ui/form.h"

struct TBattleGift {
  uint16_t ItemId = 0;
  std::string Name;  // at most 20 characters
  uint16_t PictureNo = 0;
  uint16_t Price = 0;       // battle points
  std::string Description;  // at most 254 characters
};

class TNz_Battleform : public TPx_FixedForm {
 public:
  static constexpr uint16_t MostGifts = 200;
  static constexpr int32_t GiftsPerPage = 4;
  // The item category that never becomes a gift.
  static constexpr uint8_t NoGiftCategory = 66;

  TNz_Battleform();

  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* SmallCloseButton = nullptr;
  TPx_FixedButton PreviousButton;
  TPx_FixedButton NextButton;
  TQe_BiImgList GiftList;
  uint8_t PageCount = 1;
  // Kept between showings: a page past a smaller new list shows no rows until an arrow is used.
  uint8_t Page = 1;
  std::array<TBattleGift, MostGifts + 1> Gifts{};  // 1..GiftCount
  uint16_t GiftCount = 0;
  // The gift asked for, which request 63/1 carries.
  uint16_t SelectedItemId = 0;
  std::array<int32_t, 2> DotPictures{-1, -1};  // "BattleDot1", "BattleDot2"

  void Show() override;
  // The gifts of the item table, sorted, and the current page.
  void LoadGifts();
  void SortGifts();
  void FillPage(uint8_t page);
  // The list's row 0..3 was chosen.
  void SelectRow(int32_t row);
  void NextPage();
  void PrevPage();
  void SetTextColor(uint16_t colour) override;
  void Draw() override;
};

extern TNz_Battleform* Nz_Battleform;
