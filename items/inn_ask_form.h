#pragma once
// TINNAskForm: the inn's question window, which offers a rest for its price with Yes and No, and
// also asks which skill or purse an item bank service uses (global INNAskForm, made by the
// start-up loader).
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"

class TINNAskForm : public TPx_Form {
 public:
  TINNAskForm();

  TPx_panel TextPanel;
  TPx_Memo Memo;
  TPx_FixedButton YesButton;
  TPx_FixedButton NoButton;
  TPx_FixedButton SmallCloseButton;
  int32_t IconPicture = -1;
  // The price of the rest the question offers.
  int32_t Price = 0;

  // The question names the price.
  void Show() override;
  void Draw() override;
  // Yes asks the server for the rest (31/1).
  void YesClick();
  // No and the small close button: the keeper bids farewell, unseen, and the service ends.
  void NoClick();
};

extern TINNAskForm* INNAskForm;
