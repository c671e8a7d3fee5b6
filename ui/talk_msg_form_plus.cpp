#include "ui/talk_msg_form_plus.h"

#include <algorithm>
#include <utility>

#include "core/big_npc_bmp.h"
#include "core/wire_transport.h"
#include "ui/button.h"
#include "ui/talk_msg_form.h"
#include "ui/ui_handler.h"

TPx_TalkMsgFormPlus* Px_MsgPanel = nullptr;
TPx_TalkMsgFormPlus* Px_AskPanel = nullptr;

namespace {

constexpr uint16_t EscKey = 27;
constexpr int32_t ScreenSpan = 800;

TPx_FixedButton* AnswerButton(TPx_TalkMsgFormPlus* dialog, const char* picture, int32_t left,
                              int32_t top, TPx_Event click) {
  auto* button = new TPx_FixedButton(dialog);
  button->Setup(picture, left, top, 70, 25, true, 0, 0, 70, 25);
  button->OnLeftUp = std::move(click);
  button->SetVisible(false);
  return button;
}

}  // namespace

TPx_TalkMsgFormPlus::TPx_TalkMsgFormPlus() : TPx_ShortMsgPanel(nullptr) {
  // Made hidden: the first frame would otherwise roll the empty panel shut
  // and hand the focus and the modal window away as it hides.
  Visible = false;
  EscCloses = false;
  ShowInModalMode = true;
  RollStyle = 1;
  WrapChars = 32;
  LineHeight = 20;
  Setup("panel13", 250, 80, 300, 145, true, 0, 0, 50, 50);
  SetMargins(10, 10, 10, 10);
  ModalWhileShown = true;
  OkButton = AnswerButton(this, "btn_OK", 153, 256, [this] { OkClick(); });
  CancelButton = AnswerButton(this, "btn_cancel", 229, 256, [this] { CancelClick(); });
  CancelButton->ReleaseSound = true;
  CloseButton =
      AnswerButton(this, "btn_Close", (Width - 70) / 2, Height - 44, [this] { CloseClick(); });
  CloseButton->ReleaseSound = true;
  ResetQuestion();
}

TPx_TalkMsgFormPlus::~TPx_TalkMsgFormPlus() {
  if (Px_MsgPanel == this) Px_MsgPanel = nullptr;
  if (Px_AskPanel == this) Px_AskPanel = nullptr;
}

void TPx_TalkMsgFormPlus::ResetQuestion() {
  OkButton->SetVisible(false);
  CancelButton->SetVisible(false);
  CloseButton->SetVisible(false);
  OnOK = nullptr;
  OnCancel = nullptr;
  OnClose = nullptr;
  OnTimeout = nullptr;
}

void TPx_TalkMsgFormPlus::Ask(const std::string& Text, bool AModal, TPx_Event OK, TPx_Event Cancel,
                              bool Indent) {
  ResetQuestion();
  OnOK = std::move(OK);
  OnCancel = std::move(Cancel);
  ShowMessage(Text, 0, AModal, Indent);
}

void TPx_TalkMsgFormPlus::AskWithClose(const std::string& Text, bool AModal, TPx_Event OK,
                                       TPx_Event Cancel, TPx_Event Close, bool Indent) {
  ResetQuestion();
  OnOK = std::move(OK);
  OnCancel = std::move(Cancel);
  OnClose = std::move(Close);
  ShowMessage(Text, 0, AModal, Indent);
}

void TPx_TalkMsgFormPlus::AskTimed(const std::string& Text, int32_t Time, TPx_Event OK,
                                   TPx_Event Cancel, TPx_Event Timeout, bool AModal, bool Indent) {
  ResetQuestion();
  OnOK = std::move(OK);
  OnCancel = std::move(Cancel);
  OnTimeout = std::move(Timeout);
  ShowMessage(Text, Time, AModal, Indent);
}

void TPx_TalkMsgFormPlus::ShowMessageThen(const std::string& Text, int32_t Time, TPx_Event Closed,
                                          bool AModal, bool Indent) {
  ResetQuestion();
  TPx_ShortMsgPanel::ShowMessageThen(Text, Time, std::move(Closed), AModal, Indent);
}

void TPx_TalkMsgFormPlus::Answer(TPx_Event TPx_TalkMsgFormPlus::*Handler) {
  if (Opening) Opening = false;
  TPx_Event answer = std::move(this->*Handler);
  ResetQuestion();
  if (answer) answer();
}

void TPx_TalkMsgFormPlus::OkClick() {
  Answer(&TPx_TalkMsgFormPlus::OnOK);
}

void TPx_TalkMsgFormPlus::CancelClick() {
  Answer(&TPx_TalkMsgFormPlus::OnCancel);
}

void TPx_TalkMsgFormPlus::CloseClick() {
  Answer(&TPx_TalkMsgFormPlus::OnClose);
}

void TPx_TalkMsgFormPlus::Layout() {
  const int32_t n = int32_t(Lines.size());
  OpenWidth = WidestLine() + MarginLeft + MarginRight + 20;
  OpenHeight = n * LineHeight + MarginTop + MarginBottom + 20;
  if (OnOK || OnCancel) {
    OpenHeight += 30;
    OpenWidth = std::max(OpenWidth, 170);
    if (OnOK) OkButton->SetPosition(10, OpenHeight - 35);
    if (OnCancel) CancelButton->SetPosition(90, OpenHeight - 35);
  }
  if (OnClose) CloseButton->SetPosition((OpenWidth - CloseButton->Width) / 2, OpenHeight - 35);
  ColStep = ColSteps > 1 ? OpenWidth / (ColSteps - 1) : OpenWidth;
  RowStep = RowSteps > 1 ? OpenHeight / (RowSteps - 1) : OpenHeight;
  if (!FixedPosition) OpenLeft = (ScreenSpan - OpenWidth) / 2;
}

void TPx_TalkMsgFormPlus::SetOpened(bool Flag) {
  TPx_ShortMsgPanel::SetOpened(Flag);
  if (OnOK) OkButton->SetVisible(Flag);
  if (OnCancel) CancelButton->SetVisible(Flag);
  if (OnClose) CloseButton->SetVisible(Flag);
}

void TPx_TalkMsgFormPlus::Show() {
  TPx_ShortMsgPanel::Show();
  if (Handler && !Handler->ModalMode) Handler->SetModalMode(ModalWhileShown);
}

void TPx_TalkMsgFormPlus::Hide() {
  TPx_ShortMsgPanel::Hide();
  // The time-out runs last, once the dialog is wholly put away, so that it
  // may ask the next question.
  TPx_Event timeout = std::move(OnTimeout);
  ResetQuestion();
  // Only the dialog that switched the registry into modal mode switches it
  // back: a notice closing under an open question leaves the question modal.
  if (Handler && ModalWhileShown) Handler->SetModalMode(false);
  if (FCtrl && FCtrl->InWorld == 1 && TalkMsgForm && !TalkMsgForm->Visible) TalkMsgForm->Show();
  if (Lv_BigNpcBmp) Lv_BigNpcBmp->State = 0;
  ReleaseModalForm();
  if (timeout) timeout();
}

void TPx_TalkMsgFormPlus::LeftUp(TShiftState, int32_t, int32_t) {
  // Clicks on the body of a question wait for one of its buttons.
  if (HasAnswers()) return;
  if (Opening) Opening = false;
  if (OnPanelClick) OnPanelClick();
}

void TPx_TalkMsgFormPlus::KeyDown(uint16_t& Key, TShiftState) {
  if (Key == EscKey && CloseButton->Visible) CloseClick();
}
