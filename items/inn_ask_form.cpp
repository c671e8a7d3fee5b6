/*
 * Asks whether the player will pay for a rest, and passes the answer on: Yes goes to the server,
 * No ends the keeper's service.
 */
#include "items/inn_ask_form.h"

#include <cstdio>

#include "core/protocol.h"
#include "items/inn_ans_form.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"
#include "world/events/event_manage.h"

TINNAskForm* INNAskForm = nullptr;

TINNAskForm::TINNAskForm() {
  Name = "INNAskForm";
  // The question closes by its answers alone: No ends the keeper's service, which a plain hide
  // would leave waiting.
  EscCloses = false;
  SetupInnWindow(*this, TextPanel, Memo);
  IconPicture = PictureNamed("icon_inn");
  SetupStrip(YesButton, "btn_YES", 46, 115, 44, 25);
  YesButton.OnLeftUp = [this] { YesClick(); };
  SetupStrip(NoButton, "btn_NO", 140, 115, 44, 25);
  NoButton.ClickSound = 255;
  NoButton.OnLeftUp = [this] { NoClick(); };
  SetupStrip(SmallCloseButton, "btn_close_s", 205, 5, 17, 17);
  SmallCloseButton.ClickSound = 255;
  SmallCloseButton.CanFocus = false;
  SmallCloseButton.OnLeftUp = [this] { NoClick(); };
  for (TPx_FixedButton* b : {&YesButton, &NoButton, &SmallCloseButton}) AddChild(b);
}

void TINNAskForm::Show() {
  TPx_Form::Show();
  // Price must be set before Show, as the text is built here. It is padded to seven places, so 50
  // gets five leading spaces.
  char price[16];
  std::snprintf(price, sizeof price, "%7d", Price);
  Memo.Clear();
  Memo.AddLine(cp874("ท่านจำเป็นต้องพักผ่อน ") + price + cp874("ทอง"));
}

void TINNAskForm::Draw() {
  TPx_Form::Draw();
  if (PicDB) PicDB->Draw(IconPicture, Left + 10, Top + 7, true);
}

// The service is not ended here, unlike in NoClick: the rest itself starts later, through
// StartRest.
void TINNAskForm::YesClick() {
  if (INNAnsForm) INNAnsForm->Memo.Clear();
  if (FConnect) FConnect->Send(31, 1);
  Hide();
}

void TINNAskForm::NoClick() {
  if (INNAnsForm) {
    // Cleared first, because the answer window's constructor already put this line there and it
    // would appear twice.
    INNAnsForm->Memo.Clear();
    INNAnsForm->Memo.AddLine(cp874("ขอบคุณ ยินดีต้อนรับมาใหม่."));
  }
  EndNpcService();
  Hide();
}
