/*
 * Extends the rolling notice into a dialog with OK, cancel and close buttons, a choice list and a
 * speaker's picture. Each question first clears the last one, then stores its handlers and then
 * calls ShowMessage; the stored handlers decide which buttons Layout places and SetOpened shows.
 * An answer starts the roll shut, clears the question and only then runs its handler, so that the
 * handler can ask the next question. A question still unanswered when the panel hides has its
 * time-out handler run by Hide.
 */
#include "ui/talk_msg_form_plus.h"

#include <algorithm>
#include <utility>

#include "core/big_npc_bmp.h"
#include "core/wire_transport.h"
#include "platform/text_output.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"
#include "ui/talk_msg_form.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"

TPx_TalkMsgFormPlus* Px_MsgPanel = nullptr;
TPx_TalkMsgFormPlus* Px_AskPanel = nullptr;

void PanelMessage(const std::string& text, uint32_t ms) {
  // Without a message panel the text is dropped. A time of 0 keeps it up until it is clicked or
  // replaced.
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, int32_t(ms));
}

namespace {

constexpr uint16_t EscKey = 27;
// Up to this many choices fit without a scroll bar.
constexpr int32_t ChoicesWithoutBar = 5;
constexpr int32_t ChoiceRow = 20;
constexpr uint16_t NameColour = 65535;
// What the dialog's width gives away around the list: the panel's place
// and edge, the list's room inside the panel (with and without the bar),
// and the inset of the list's text.
constexpr int32_t PanelRoom = 33;
constexpr int32_t ListRoomWithBar = 40;
constexpr int32_t ListRoomWithoutBar = 12;
constexpr int32_t ItemInset = 4;

// The widest item as the list draws it.
int32_t WidestItem(const TPx_SelectText& list) {
  const TTextFont font{10, true};
  int32_t widest = 0;
  for (const std::string& line : list.Lines)
    widest = std::max(widest, MeasureText(line, font).Width);
  return widest;
}

TPx_FixedButton* AnswerButton(TPx_TalkMsgFormPlus* dialog, const char* picture, int32_t left,
                              int32_t top, TPx_Event click) {
  auto* button = MakeFixedButton(dialog, picture, left, top, 70, 25);
  button->OnLeftUp = std::move(click);
  // Stays hidden until SetOpened finds a handler for it.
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
  Speaker = new THuman(-2);
  ChoicePanel = new TPx_panel(this);
  ChoicePanel->Setup("panel4", 15, 14, 210, 160, true, 0, 0, 50, 50);
  ChoicePanel->SetMargins(6, 6, 6, 6);
  ChoiceList = new TPx_SelectText(ChoicePanel);
  ChoiceList->SetBounds(6, 8, 200, 135);
  ChoiceList->OnSelect = [this](int32_t index) { ChooseClick(index); };
  ScrollBar = new TPx_ScrollButton(ChoicePanel);
  ScrollBar->Setup("rail_H4", 0, 11, 13, 150, true, 0, 0, 13, 183);
  ScrollBar->SetPicture("bar_H4", 0, 0, 13, 183);
  ScrollBar->SetEndSizes(10, 16);
  ChoiceList->SetScrollBar(ScrollBar);
  // Has to come after all the widgets are made, since it uses each of them without a null test.
  ResetQuestion();
}

TPx_TalkMsgFormPlus::~TPx_TalkMsgFormPlus() {
  delete Speaker;
  if (Px_MsgPanel == this) Px_MsgPanel = nullptr;
  if (Px_AskPanel == this) Px_AskPanel = nullptr;
}

// Takes away all that belongs to the last question. The handlers must become null because Layout
// and SetOpened go by them. The speaker is left alone, so one set before a question survives this
// reset.
void TPx_TalkMsgFormPlus::ResetQuestion() {
  ChoiceMode = false;
  OkButton->SetVisible(false);
  CancelButton->SetVisible(false);
  CloseButton->SetVisible(false);
  ChoiceList->SetVisible(false);
  ScrollBar->SetVisible(false);
  ChoicePanel->SetVisible(false);
  OnOK = nullptr;
  OnCancel = nullptr;
  OnClose = nullptr;
  OnChoose = nullptr;
  OnTimeout = nullptr;
  ChoiceList->Clear();
}

void TPx_TalkMsgFormPlus::SetSpeaker(const THuman* Human, bool Portrait) {
  if (!Human) {
    // Id 0 means no speaker; Layout and Draw test it.
    Speaker->Id = 0;
    return;
  }
  // The dialog works on a figure of its own, so the pose and place set below leave the caller's
  // figure as it was.
  Speaker->Assign(*Human);
  PortraitMode = Portrait;
  Speaker->X = 1;
  if (Portrait) {
    Speaker->Pose = 0;
    Speaker->Frame = 0;
  } else {
    Speaker->Pose = 11;
  }
}

void TPx_TalkMsgFormPlus::Ask(const std::string& Text, bool AModal, TPx_Event OK, TPx_Event Cancel,
                              bool Indent) {
  // The reset comes before the handlers are stored, as it would wipe them, and ShowMessage comes
  // last. A null handler leaves its button out.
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
  // Runs only if the question is still open when the panel hides: an answer clears it through
  // ResetQuestion, so the time-out does not follow an answer.
  OnTimeout = std::move(Timeout);
  ShowMessage(Text, Time, AModal, Indent);
}

void TPx_TalkMsgFormPlus::AskChoice(const std::string& Text, const std::string& Items,
                                    TPx_IndexEvent Choose, bool AModal, bool Indent) {
  AskChoiceWithClose(Text, Items, std::move(Choose), nullptr, AModal, Indent);
}

void TPx_TalkMsgFormPlus::AskChoiceWithClose(const std::string& Text, const std::string& Items,
                                             TPx_IndexEvent Choose, TPx_Event Close, bool AModal,
                                             bool Indent) {
  ResetQuestion();
  OnChoose = std::move(Choose);
  OnClose = std::move(Close);
  // Filled after the reset, which empties the list.
  ChoiceList->SetText(Items);
  ChoiceMode = true;
  ShowMessage(Text, 0, AModal, Indent);
}

void TPx_TalkMsgFormPlus::ShowMessageThen(const std::string& Text, int32_t Time, TPx_Event Closed,
                                          bool AModal, bool Indent) {
  // Drops the buttons and choices of an earlier question, so that the plain notice does not show
  // them.
  ResetQuestion();
  TPx_ShortMsgPanel::ShowMessageThen(Text, Time, std::move(Closed), AModal, Indent);
}

void TPx_TalkMsgFormPlus::StartAnswer() {
  if (!Opening) return;
  // Clearing this flag is what rolls the panel shut; a panel already closing is left as it is.
  Opening = false;
  Speaker->Id = 0;
}

// The member pointer lets the three buttons share one path. The handler is moved out before the
// reset clears it and is called last, because a question it asks would otherwise be wiped. A
// second click finds a null handler and calls nothing.
void TPx_TalkMsgFormPlus::Answer(TPx_Event TPx_TalkMsgFormPlus::*Handler) {
  StartAnswer();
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

void TPx_TalkMsgFormPlus::ChooseClick(int32_t Index) {
  StartAnswer();
  TPx_IndexEvent choose = std::move(OnChoose);
  ResetQuestion();
  // The reset has already emptied the list, so the handler has to go by the index and cannot read
  // the item's text from it.
  if (choose) choose(Index);
}

// The height grows part by part, and each part takes its place from the height so far, so the
// order of the blocks matters. Three lines with margins of 10 give 100; an answer row makes that
// 130 and puts its buttons at 95.
void TPx_TalkMsgFormPlus::Layout() {
  const int32_t n = int32_t(Lines.size());
  OpenWidth = WidestLine() + MarginLeft + MarginRight + 20;
  OpenHeight = n * LineHeight + MarginTop + MarginBottom + 20;
  if (Speaker->Id != 0) {
    if (PortraitMode) {
      OpenHeight = std::max(OpenHeight, 75);
      OpenWidth += 65;
    } else {
      int32_t figureWidth = 0, figureHeight = 0;
      Speaker->CurrentFrameSize(figureWidth, figureHeight);
      OpenHeight = std::max(OpenHeight, figureHeight + 70);
      OpenWidth += figureWidth + 30;
    }
  }
  if (OnOK || OnCancel) {
    OpenHeight += 30;
    // The buttons start at 10 and 90 and are 70 wide, so the second ends at 160 and 170 leaves a
    // margin of 10.
    OpenWidth = std::max(OpenWidth, 170);
    if (OnOK) OkButton->SetPosition(10, OpenHeight - 35);
    if (OnCancel) CancelButton->SetPosition(90, OpenHeight - 35);
  }
  if (ChoiceMode) {
    const int32_t items = ChoiceList->GetCount();
    const bool bar = items > ChoicesWithoutBar;
    // A short question must not squeeze the list: beside the bar's room a
    // list sized from the text alone may be a few pixels wide or less, and
    // its rows could not be clicked. The dialog widens to hold the widest
    // item.
    OpenWidth = std::max(OpenWidth, WidestItem(*ChoiceList) + ItemInset + PanelRoom +
                                        (bar ? ListRoomWithBar : ListRoomWithoutBar));
    ChoicePanel->SetPosition(14, OpenHeight - 18);
    // Undoes the sum above: with a bar, an item 200 wide needs a dialog of at least 277, which
    // gives a panel of 244 and a list of 204, the item plus its inset.
    ChoicePanel->Width = OpenWidth - PanelRoom;
    if (bar) {
      // A longer list keeps a fixed height, and its 100 pixels show five rows of 20; the rest is
      // reached by scrolling.
      ChoicePanel->Height = 110;
      ChoiceList->SetHeight(100);
      ChoiceList->Width = ChoicePanel->Width - ListRoomWithBar;
      ScrollBar->SetHeight(ChoiceList->Height);
      ScrollBar->SetPosition(ChoiceList->Left + ChoiceList->Width, ChoiceList->Top);
    } else {
      ChoicePanel->Height = items * ChoiceRow + 12;
      ChoiceList->SetHeight(items * ChoiceRow);
      ChoiceList->Width = ChoicePanel->Width - ListRoomWithoutBar;
    }
    ChoiceList->SetScrollBar(ScrollBar);
    ChoiceList->ScrollToTop();
    OpenHeight += ChoicePanel->Height + 8;
  }
  if (OnClose) {
    // A choice dialog gets a row of its own for the close button, below the list.
    if (ChoiceMode) OpenHeight += 32;
    CloseButton->SetPosition((OpenWidth - CloseButton->Width) / 2, OpenHeight - 35);
  }
  // The roll's step is the full size over one less than the number of steps: width 300 in 4 steps
  // gives 100. The test avoids a division by zero when there is one step.
  ColStep = ColSteps > 1 ? OpenWidth / (ColSteps - 1) : OpenWidth;
  RowStep = RowSteps > 1 ? OpenHeight / (RowSteps - 1) : OpenHeight;
  if (!FixedPosition) OpenLeft = (ScreenSpan - OpenWidth) / 2;
}

void TPx_TalkMsgFormPlus::SetOpened(bool Flag) {
  TPx_ShortMsgPanel::SetOpened(Flag);
  // The same tests as in Layout, so only buttons that were given a place are shown.
  if (OnOK) OkButton->SetVisible(Flag);
  if (OnCancel) CancelButton->SetVisible(Flag);
  if (OnClose) CloseButton->SetVisible(Flag);
  if (!ChoiceMode) return;
  ChoicePanel->SetVisible(Flag);
  ChoiceList->SetVisible(Flag);
  if (ChoiceList->GetCount() > ChoicesWithoutBar) ScrollBar->SetVisible(Flag);
}

void TPx_TalkMsgFormPlus::Draw() {
  TPx_ShortMsgPanel::Draw();
  if (Opened && Speaker->Id != 0) DrawSpeaker();
}

void TPx_TalkMsgFormPlus::DrawSpeaker() {
  THuman& s = *Speaker;
  const TPoint at = GetScreenPos();
  if (!PortraitMode) {
    int32_t figureWidth = 0, figureHeight = 0;
    s.CurrentFrameSize(figureWidth, figureHeight);
    // Uses the room Layout added at the right: with the dialog at 250, 300 wide, and a figure 60
    // wide, x is 490, the middle of 460 to 520. The name is centred on it.
    const int32_t x = at.X + OpenWidth - figureWidth / 2 - 30;
    const int32_t y = at.Y + figureHeight + 20;
    s.ScreenX = x;
    s.ScreenY = y;
    DrawWholeFigure(s);
    if (Lv_BigNpcBmp) Lv_BigNpcBmp->Draw(s.Id);
    const int32_t nameWidth = MeasureText(s.Name, TTextFont{10, false}).Width;
    DrawWidgetText(x - nameWidth / 2, y + 10, NameColour, 0, ScreenSpan, 20, s.Name);
    return;
  }
  s.ScreenX = at.X + Width - 40;
  s.ScreenY = at.Y + 39;
  s.Pose = 0;
  s.PickId = -2;
  DrawRolePortrait(s);
}

void TPx_TalkMsgFormPlus::Show() {
  TPx_ShortMsgPanel::Show();
  // Modal mode that is already on is left alone, so a notice with ModalWhileShown false cannot end
  // it for the question beneath.
  if (Handler && !Handler->ModalMode) Handler->SetModalMode(ModalWhileShown);
}

void TPx_TalkMsgFormPlus::Hide() {
  TPx_ShortMsgPanel::Hide();
  // The time-out runs last, once the dialog is wholly put away, so that it
  // may ask the next question.
  TPx_Event timeout = std::move(OnTimeout);
  // Follows the move above, because it clears OnTimeout as well.
  ResetQuestion();
  Speaker->Id = 0;
  PortraitMode = false;
  // Only the dialog that switched the registry into modal mode switches it
  // back: a notice closing under an open question leaves the question modal.
  if (Handler && ModalWhileShown) Handler->SetModalMode(false);
  // While InWorld is 1, closing the dialog also brings back a hidden chat window.
  if (FCtrl && FCtrl->InWorld == 1 && TalkMsgForm && !TalkMsgForm->Visible) TalkMsgForm->Show();
  if (Lv_BigNpcBmp) Lv_BigNpcBmp->State = 0;
  ReleaseModalForm();
  if (timeout) timeout();
}

void TPx_TalkMsgFormPlus::LeftUp(TShiftState, int32_t, int32_t) {
  // Clicks on the body of a question wait for one of its buttons.
  if (HasAnswers()) return;
  // A plain notice has no buttons, so a click anywhere on it starts the roll shut.
  StartAnswer();
  if (OnPanelClick) OnPanelClick();
}

void TPx_TalkMsgFormPlus::KeyDown(uint16_t& Key, TShiftState) {
  // The button is visible only on a fully open dialog with a close handler, so Esc does nothing
  // during the roll or on a question that has to be answered.
  if (Key == EscKey && CloseButton->Visible) CloseClick();
}
