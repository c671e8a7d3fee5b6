/*
 * Composes one mail for a friend, an army member or the whole army. Whoever opens the window sets
 * MailKind and RecipientId first; the kind then decides the request, the picture drawn and the
 * reader that past mail is opened in. Send is given only the two code numbers, so text and
 * recipient have to stay in the form until it returns.
 */
#include "social/send_mail_form.h"

#include "core/input_device.h"
#include "core/protocol.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/friend_figure.h"
#include "social/icq_list.h"
#include "social/mail_record.h"
#include "social/read_mail_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"

TPx_SendMailForm* Px_SendMailForm = nullptr;

TPx_SendMailForm::TPx_SendMailForm() {
  Name = "Px_SendMailForm";
  SetupStrip(*this, "Form_MailSend", 10, 50, 300, 280);
  Visible = false;
  Text.Setup("", 21, 60, 165, 167);
  Text.TextColor = 0xFFE0;
  Text.SetMaxLength(int32_t(MailTextLimit));
  AddChild(&Text);
  SetupCloseButton(*this, CloseTopButton, "btn_close_s", Width - 23, 5, 17, 17);
  SetupFixedButton(*this, SendButton, "btn_send", 116, 236, 70, 25);
  SendButton.OnLeftUp = [this] { SendMail(); };
  SetupFixedButton(*this, CloseBottomButton, "btn_Close", 197, 236, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  // Unlike the button at the top, this one has a handler of its own that also throws away the
  // draft.
  CloseBottomButton.OnLeftUp = [this] { CloseAndClear(); };
  SetupFixedButton(*this, ClearButton, "btn_Clear", 195, 190, 70, 25);
  ClearButton.OnLeftUp = [this] { ClearText(); };
  SetupFixedButton(*this, PastMailButton, "btn_PastMail", 35, 236, 70, 25);
  PastMailButton.OnLeftUp = [this] { OpenPastMail(); };
  GmPicture = PictureNamed("icon_bado02");
}

void TPx_SendMailForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  Text.TextColor = Colour;
}

// The focus moves to the text only when the window opens, not on a call while it is already
// showing.
void TPx_SendMailForm::Show() {
  if (Visible) return;
  TPx_Form::Show();
  if (Px_HInputDevice) Px_HInputDevice->SetFocus(&Text);
}

// An empty text does nothing and leaves the window open. Past that check the text is cleared on
// each path, also when the player may not speak or the connection is closed.
void TPx_SendMailForm::SendMail() {
  if (Text.Text.empty()) return;
  PlayEffect(AppPath + "sound\\m004.wav", 0);
  Hide();
  if (ConnectionOpen != 0 && FConnect) {
    if (CanSpeak != 0 && Muted == 0) {
      // Rows are picked by MailKind: 0 sends 14/1, 1 sends 39/4 and 2 sends 39/5. The test below
      // keeps a larger kind from reading past the table.
      static constexpr uint8_t codes[3][2] = {{14, 1}, {39, 4}, {39, 5}};
      if (MailKind <= 2) FConnect->Send(codes[MailKind][0], codes[MailKind][1]);
    } else {
      PanelMessage(cp874("ถูกห้ามพูดไม่สามารถสนทนา"), 2000);
    }
  }
  Text.Clear();
}

void TPx_SendMailForm::ClearText() {
  Text.Clear();
}

void TPx_SendMailForm::CloseAndClear() {
  Text.Clear();
  Hide();
}

void TPx_SendMailForm::OpenPastMail() {
  // Group mail has no reader of its own: there is no past mail to open.
  TPx_ReadMailForm* reader =
      MailKind == 0 ? Px_ReadMailForm : (MailKind == 1 ? Px_ArmyReadMailForm : nullptr);
  // The correspondent is set before Show, which opens the log and counts the mail. Queued mail is
  // shown first; without any, PrevMail shows the newest log record or hides the reader when the
  // log is empty.
  if (reader) {
    reader->CorrespondentId = RecipientId;
    reader->SetPosition(Left, Top);
    reader->Show();
    if (reader->CountMail() > 0)
      reader->NextMail();
    else
      reader->PrevMail();
  }
  // A reader hidden again by PrevMail had nothing to show, so the composer stays open and the
  // player gets the message.
  if (!reader || !reader->Visible) {
    PanelMessage(cp874("ไม่มี Mailเก่า"), 5000);
    return;
  }
  Hide();
}

// Mail to the whole army has no single recipient, so kind 2 draws no figure.
void TPx_SendMailForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (MailKind == 0 && RecipientId == GmMailboxId) {
    if (PicDB && GmPicture >= 0) PicDB->Draw(GmPicture, at.X + 180, at.Y + 70, true);
  } else if (MailKind <= 1) {
    DrawCorrespondentFigure(MailKind, RecipientId, at.X + 230, at.Y + 145);
  }
}
