/*
 * Four switch buttons act on the flags kept in Tq_ApparatusMenu; this window holds no copy of
 * them, only icons and button pictures. A click passes the button's Tag to Flip, which turns the
 * flag over and then picks the picture.
 */
#include "games/return_condition_menu.h"

#include <string>

#include "games/apparatus_menu.h"
#include "media/picture_store.h"
#include "ui/window_parts.h"

TTq_ReturnConditionMenu* Tq_ReturnConditionMenu = nullptr;

TTq_ReturnConditionMenu::TTq_ReturnConditionMenu() {
  Name = "Tq_ReturnConditionMenu";
  Setup("form_module", 581, 204, 219, 191, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  // Slot 0 of both arrays stays unused, so that index, Tag and flag number agree. Row 3 has its
  // button at y 41 + 36 * 2 = 113.
  for (int32_t i = 1; i <= 4; ++i) {
    Icons[size_t(i)] = PictureNamed("icon_ReturnCodition" + std::to_string(i));
    auto* b = new TPx_Button(this);
    b->Setup("Btn_On_Red", 156, 41 + 36 * (i - 1), 44, 25);
    b->Tag = i;
    b->OnLeftUpTag = [this](int32_t tag) { Flip(tag); };
    Buttons[size_t(i)] = b;
  }
  CloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, [this] { Hide(); });
}

void TTq_ReturnConditionMenu::Draw() {
  TPx_Form::Draw();
  if (!Visible || !PicDB) return;
  for (int32_t i = 1; i <= 4; ++i)
    if (Icons[size_t(i)] != -1)
      PicDB->Draw(Icons[size_t(i)], Left + 12, Top + 35 + 36 * (i - 1), true);
}

void TTq_ReturnConditionMenu::Flip(int32_t i) {
  // Without the box, or with a number out of range, neither flag nor picture changes.
  if (i < 1 || i > 4 || !Tq_ApparatusMenu) return;
  // A reference, so that the change reaches the box's own flag.
  bool& flag = Tq_ApparatusMenu->ReturnFlags[size_t(i)];
  flag = !flag;
  Buttons[size_t(i)]->PictureIndex = PictureNamed(flag ? "Btn_On_Red" : "Btn_Off_Gray");
}

void TTq_ReturnConditionMenu::LockButtons() {
  for (int32_t i = 1; i <= 4; ++i) Buttons[size_t(i)]->Enabled = false;
}

void TTq_ReturnConditionMenu::UnlockButtons() {
  for (int32_t i = 1; i <= 4; ++i) Buttons[size_t(i)]->Enabled = true;
}

void TTq_ReturnConditionMenu::SetAllOn() {
  for (int32_t i = 1; i <= 4; ++i) Buttons[size_t(i)]->PictureIndex = PictureNamed("Btn_On_Red");
}
