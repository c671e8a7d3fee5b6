/*
 * Offers two lines and opens the window that belongs to the chosen one, then closes itself. Each
 * Show rebuilds the lines and refreshes the cart picture that Draw paints beside them.
 */
#include "games/cart_select_form.h"

#include "games/cart_form.h"
#include "games/cart_rows.h"
#include "games/cart_to_inn_form.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/window_parts.h"

TLv_CartSelectForm* Lv_CartSelectForm = nullptr;

TLv_CartSelectForm::TLv_CartSelectForm() {
  Name = "Lv_CartSelectForm";
  Setup("panel18", 200, 250, 250, 160, true, 0, 0, 50, 50);
  SetMargins(15, 15, 15, 15);
  Visible = false;
  CloseButton = MakeCloseButton(this, "btn_close", 90, 120, 70, 25, [this] { Hide(); });
  Caption.SetBounds(16, 20, 100, 20);
  Caption.SetTextColor(2113);
  Caption.AddLine(cp874("โปรดเลือก Function"));
  AddChild(&Caption);
  ListPanel.Setup("panel8", 16, 46, 120, 56, true, 0, 0, 50, 50);
  ListPanel.SetMargins(8, 8, 8, 8);
  AddChild(&ListPanel);
  Choices.SetBounds(8, 9, 102, 40);
  Choices.TextColor = 0xFFFF;
  Choices.OnSelect = [this](int32_t line) { Choose(line); };
  ListPanel.AddChild(&Choices);
  CartIcon = PictureNamed(CartIconName);
}

void TLv_CartSelectForm::Show() {
  TPx_Form::Show();
  // The leading :: is needed because the member string of the same name hides the shared function
  // inside this class.
  const std::string name = ::CartIconName(CartIconName);
  if (name != CartIconName) {
    CartIconName = name;
    CartIcon = PictureNamed(name);
  }
  // Show can run many times, so the old lines go first or they would pile up. The order of the two
  // Add calls fixes the numbers 0 and 1 that Choose tests.
  Choices.Clear();
  Choices.Add(cp874("ส่งขุนพล"));
  Choices.Add(cp874("ขุนพลรถม้า"));
}

void TLv_CartSelectForm::Choose(int32_t line) {
  if (line == 0) {
    if (Lv_CartToInnForm) Lv_CartToInnForm->Show();
  } else if (line == 1) {
    if (Lv_CartForm) Lv_CartForm->Show();
  } else {
    // Any other line number leaves the window open.
    return;
  }
  Hide();
}

void TLv_CartSelectForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (CartIcon >= 0 && PicDB) PicDB->Draw(CartIcon, at.X + 150, at.Y + 35, true);
}
