#pragma once
// TLv_CartForm: horse-cart window, the party's followers on the right and the generals in the
// cart on the left (two or four places by the cart's kind); a general goes into the cart (15/10),
// out of it (15/11) or is exchanged (15/12) (global Lv_CartForm, made by the start-up loader).
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/item_image.h"

class TLv_CartForm : public TPx_FixedForm {
 public:
  TLv_CartForm();

  std::array<TPx_ItemImage, 4> FollowerRows;  // places 1..4
  uint8_t FollowerSel = 0;                    // 0 none
  std::array<TPx_ItemImage, 4> CartRows;
  uint8_t CartSel = 0;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton DepositButton;
  TPx_FixedButton TakeButton;
  // The place 15/10 and 15/11 carry.
  uint8_t RequestSlot = 0;
  int32_t ExtraPicture = -1;
  uint8_t CartPlaces = 2;

  void Show() override;
  void Hide() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  void DepositClick();
  void TakeClick();
};

extern TLv_CartForm* Lv_CartForm;
