#pragma once
// TPx_CashGiftForm: the wedding cash gift window (global Px_CashGiftForm, made by the start-up
// loader): a guest gives money to the groom and to the bride of the couple chosen in the couple
// list, one request 45/2 per partner with an amount.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TPx_CashGiftForm : public TPx_Form {
 public:
  TPx_CashGiftForm();

  TPx_FixedButton CloseTopButton, OkButton, CancelButton;
  std::array<TPx_Editor, 2> AmountEditors;  // 0 the groom's, 1 the bride's
  uint32_t GroomId = 0, BrideId = 0;
  std::string GroomName, BrideName;
  int32_t InputPicture = -1, MalePicture = -1, FemalePicture = -1, MoneyPicture = -1;
  // The gift of request 45/2: the partner's id and the amount, u32 each.
  std::string RequestText;

  void Draw() override;

  // The couple chosen: nothing when an id is 0; a partner off the cache keeps the window as it
  // was; otherwise both amounts start at "0" and the window shows.
  void SetCouple(int32_t GroomIdValue, int32_t BrideIdValue);
  void SendGifts();
};

extern TPx_CashGiftForm* Px_CashGiftForm;
