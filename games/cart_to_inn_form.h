#pragma once
// TLv_CartToInnForm: cart-to-inn window, the party's followers on the right and the generals in
// the inn on the left; the cart takes a general to the inn (15/13), fetches one (15/14) or
// exchanges two (15/15), a sending under way is cancelled with 15/16, and a bar shows the cart's
// journey (global Lv_CartToInnForm, made by the start-up loader).
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/item_image.h"

class TLv_CartToInnForm : public TPx_FixedForm {
 public:
  TLv_CartToInnForm();

  std::array<TPx_ItemImage, 4> FollowerRows;  // places 1..4
  uint8_t FollowerSel = 0;
  std::array<TPx_ItemImage, 6> InnRows;  // places 1..6
  uint8_t InnSel = 0;
  std::array<int32_t, 2> TransitionPictures{-1, -1};
  std::string CartIconName = "Icon_Cart";
  int32_t CartIcon = -1;
  TRect CartIconRect{};
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CancelButton;
  TPx_FixedButton DepositButton;
  TPx_FixedButton TakeButton;
  // The place 15/13 and 15/14 carry.
  uint8_t RequestSlot = 0;
  uint32_t ProgressStamp = 0;
  uint8_t Progress = 0;  // 0..22 steps of 3 pixels

  // The world's cart logic: a sending starts, or it has ended.
  void StartProgress();
  void ClearProgress() { Progress = 0; }
  void Show() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  void DepositClick();
  void TakeClick();
};

extern TLv_CartToInnForm* Lv_CartToInnForm;
