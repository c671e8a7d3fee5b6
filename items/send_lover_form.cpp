/*
 * Asks for a character name and buys the goods chosen in InterForm for that character. Send turns
 * the name into an id, sends the receiver with 25/31 and then the purchase with 27/1. The shop
 * window keeps the chosen row and the quantity, so InterForm must exist and have a row chosen.
 */
#include "items/send_lover_form.h"

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/inter_form.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TQe_SendLoverForm* Qe_SendLoverForm = nullptr;

TQe_SendLoverForm::TQe_SendLoverForm() {
  Name = "SendLoverForm";
  Setup("form_module", (ScreenWidth - 200) / 2, (ScreenHeight - 130) / 2, 240, 130, true, 0, 0, 200,
        180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  if (PicDB) NameIcon = PicDB->GetIndex("icon_LoverName");
  NameEditor = new TPx_Editor(this);
  SetupEditorBox(*NameEditor, 60, 60, 120, 22);
  NameEditor->MaxLength = 14;
  NameEditor->LengthLimited = true;
  NameEditor->TextColor = 65535;
  NameEditor->TextBackColor = 0;
  // The buttons stand 45 pixels either side of the centred place at 85, so at 40 and 130, which
  // leaves 20 pixels between them.
  OkButton = MakeUnfocusedButton(this, "btn_ok", (240 - 70) / 2 - 45, 130 - 25 - 12, 70, 25);
  OkButton->OnLeftUp = [this] { Send(); };
  CancelButton =
      MakeUnfocusedButton(this, "btn_cancel", (240 - 70) / 2 + 45, 130 - 25 - 12, 70, 25);
  CancelButton->SetHint("[ESC]");
  CancelButton->ReleaseSound = true;
  CancelButton->OnLeftUp = [this] { Hide(); };
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", 216, 5, 17, 17);
  CloseSmall->ReleaseSound = true;
  CloseSmall->OnLeftUp = [this] { Hide(); };
}

void TQe_SendLoverForm::Send() {
  if (!InterForm || InterForm->RowChosen == 0) return;
  Receiver = 0;
  const std::string& name = NameEditor->Text;
  if (Player && name == Player->Name) {
    // The player's own name is accepted and needs no search among the other characters.
    Receiver = Player->Id;
  } else {
    const int32_t k = WHumManage ? WHumManage->IndexOfName(name) : 0;
    const TWorldPlayer* known = k != 0 ? WorldPlayers[size_t(k)] : nullptr;
    // Index 0 means the name was not found. The notice appears and the window stays open for
    // another name.
    if (!known) {
      if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ฝ่ายตรงข้ามไม่ออนไลน์"), 2000);
      return;
    }
    Receiver = known->Id;
  }
  if (Receiver == 0) return;
  if (FConnect) FConnect->Send(25, 31);
  InterForm->Quantity = InterForm->GetQuantity();
  if (InterForm->Quantity == 0) return;
  // Send takes only the codes, so the quantity is stored in InterForm before this call. The
  // receiver has to reach the server ahead of the purchase.
  if (FConnect) FConnect->Send(27, 1);
  Hide();
}

void TQe_SendLoverForm::Draw() {
  TPx_Form::Draw();
  if (!PicDB || NameIcon == -1) return;
  const TPoint at = GetScreenPos();
  PicDB->Draw(NameIcon, at.X + 30, at.Y + 40, true);
}
