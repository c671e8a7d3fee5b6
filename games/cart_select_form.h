#pragma once
// TLv_CartSelectForm: cart choice window, opened by a click on the own cart: its two lines lead
// to the cart-to-inn window and the cart window (global Lv_CartSelectForm, made by the start-up
// loader).
#include <string>

#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/select_text.h"

class TPx_FixedButton;

class TLv_CartSelectForm : public TPx_Form {
 public:
  TLv_CartSelectForm();

  std::string CartIconName = "Icon_Cart";
  int32_t CartIcon = -1;
  TPx_FixedButton* CloseButton = nullptr;  // child
  TPx_Memo Caption;
  TPx_panel ListPanel;
  TPx_SelectText Choices;  // inside ListPanel

  void Show() override;
  void Choose(int32_t line);
  void Draw() override;
};

extern TLv_CartSelectForm* Lv_CartSelectForm;
