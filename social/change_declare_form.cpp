/*
 * Lets the army's declaration be edited in a length-limited memo and passes it between the army
 * window and the server. Show copies the current text in, SendClick stores the edited text in
 * DeclarationText and sends the request, and DeclarationChanged puts the server's answer into the
 * army window. Sending does not itself touch the army window's text.
 */
#include "social/change_declare_form.h"

#include <algorithm>

#include "core/protocol.h"
#include "platform/codepage.h"
#include "social/army_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"

TPx_ChangeDeclareForm* Px_ChangeDeclareForm = nullptr;

size_t THx_ModifyMemo::CharacterCount() const {
  // Counts bytes other than '\r', so a two-byte character counts as two and "ab\rcd" counts as 4.
  return Text.size() - size_t(std::count(Text.begin(), Text.end(), '\r'));
}

void THx_ModifyMemo::InputChar(uint8_t Ch) {
  // A character that would take the memo past its limit is refused; the lead byte of a
  // two-byte character is held until its second byte comes.
  const size_t adding = PendingLead ? 2 : 1;
  // With 199 held, a lead byte passes (200), but its second byte is then counted as two (201) and
  // refused. With 198 held the whole character fits.
  if (CharacterCount() + adding <= Limit) {
    TPx_Memo::InputChar(Ch);
  } else {
    // The held lead byte is dropped with its partner; left in place, it would join the next byte
    // typed.
    PendingLead = false;
    PendingChar.clear();
  }
  if (CharacterCount() >= Limit && Px_MsgPanel)
    Px_MsgPanel->ShowMessage(cp874("ขออภัย,กฎของท่านมีตัวอักษรมากเกินไป"), 1200);
}

TPx_ChangeDeclareForm::TPx_ChangeDeclareForm() {
  Name = "Px_ChangeDeclareForm";
  Setup("panel18", 510, 50, 290, 338, true, 0, 0, 50, 50);
  SetMargins(12, 12, 12, 12);
  PixelHitTest = false;
  Visible = false;
  TitlePicture = PictureNamed("icon_ChangeDeclare");
  // Must come before the buttons, which are placed 10 pixels below the panel's bottom edge.
  SetupDeclarationPanel(*this, DeclarationPanel, DeclarationMemo, DeclarationScroll, 66);
  SetupFixedButton(*this, OkButton, "btn_ok", 55, DeclarationPanel.GetBottom() + 10, 70, 25);
  OkButton.OnLeftUp = [this] { SendClick(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 165, DeclarationPanel.GetBottom() + 10, 70,
                   25);
  CancelButton.OnLeftUp = [this] { Hide(); };
  SetTextColor(65535);
}

void TPx_ChangeDeclareForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == 65535 ? 2 : 0;
}

void TPx_ChangeDeclareForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB) PicDB->Draw(TitlePicture, at.X + 20, at.Y + 30, true);
}

void TPx_ChangeDeclareForm::LoadText(const std::string& text) {
  SetMemoText(DeclarationMemo, text);
}

void TPx_ChangeDeclareForm::Show() {
  // Reloading on every opening discards an edit that was cancelled. Without an army window the
  // memo starts empty.
  LoadText(Px_ArmyForm ? Px_ArmyForm->DeclarationMemo.Text : std::string());
  TPx_Form::Show();
}

void TPx_ChangeDeclareForm::SendClick() {
  // An empty memo is not sent and the window stays open, so a declaration cannot be cleared from
  // here.
  if (DeclarationMemo.Text.empty()) return;
  Hide();
  // Must be set before Send, which is given only the request numbers and not the text.
  DeclarationText = DeclarationMemo.Text;
  if (FConnect) FConnect->Send(39, 9);
}

void TPx_ChangeDeclareForm::DeclarationChanged(const std::string& data) {
  // The first byte is the sub-code: byte 11 followed by "Hi" gives "Hi". A message with nothing
  // after it sets an empty declaration, and the size test also keeps substr(1) from throwing on
  // empty data.
  if (Px_ArmyForm) Px_ArmyForm->SetDeclaration(data.size() > 1 ? data.substr(1) : std::string());
}
