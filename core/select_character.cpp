/*
 * Builds the frame with three kind buttons side by side and a cancel button below them; each kind
 * button hands its tag, 0 to 2, to KindClick. Cancelling closes the connection and clears the
 * player's id and the login flag, and ChooseServer accepts a new choice only while that flag is 0.
 */
#include "core/select_character.h"

#include <string>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "world/player/player.h"

TPx_SelectCharacter* Px_SelectCharacter = nullptr;

TPx_SelectCharacter::TPx_SelectCharacter() {
  Name = "SelectCharacter";
  Setup("form_module", 300, 80, 230, 175, true, 0, 0, 200, 180);
  SetMargins(64, 38, 64, 38);
  for (int32_t i = 0; i < 3; ++i) {
    auto* kind = new TPx_Button(this);
    kind->Setup("btn_module", 10 + 70 * i, 35, 60, 80, true, 0, 0, 60, 30);
    kind->SetMargins(10, 10, 10, 10);
    kind->SetIcon("hum" + std::to_string(i + 1) + "btn", 0, 0, 0, 0, false);
    // An index of -1 means the picture was not found; the icon then keeps the zero size passed to
    // SetIcon.
    if (kind->IconIndex != -1 && PicDB) {
      kind->IconWidth = PicDB->GetWidth(kind->IconIndex);
      kind->IconHeight = PicDB->GetHeight(kind->IconIndex);
    }
    kind->Tag = i;
    kind->OnLeftUpTag = [this](int32_t tag) { KindClick(tag); };
    KindButtons[size_t(i)] = kind;
  }
  CancelButton = new TPx_Button(this);
  CancelButton->Setup("btn_module", 80, 130, 70, 25, true, 0, 0, 70, 25);
  CancelButton->SetMargins(10, 10, 10, 10);
  CancelButton->SetCaption(cp950("取消"));
  CancelButton->OnLeftUp = [this] { CancelClick(); };
}

void TPx_SelectCharacter::CancelClick() {
  Hide();
  if (Form1) Form1->ClientSocket1->Close();
  if (Player) Player->Id = 0;
  if (FCtrl) FCtrl->LoggedIn = 0;
}
