/*
 * Turns one service window of an event into a laid-out dialogue and the player's clicks into
 * messages. ShowSurface clears the old content, sorts the entries into text, answer buttons and
 * list rows, then calls Layout and Show. The list's rows, RowKinds and Items run in parallel, so
 * one row index must fit all three. An answer goes out through the event manager's Choice and
 * hides the window; a purchase needs a row accepted by SelectGoods first and leaves the window
 * open.
 */
#include "items/inter_form.h"

#include <algorithm>
#include <cmath>

#include "core/protocol.h"
#include "items/bi_img_list.h"
#include "items/item_description.h"
#include "items/item_table.h"
#include "items/send_lover_form.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/scroll_button.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/events/event_manage.h"
#include "world/events/event_objects.h"
#include "world/player/player.h"

TInterForm* InterForm = nullptr;

namespace {
constexpr std::array<uint16_t, 9> InterLayoutWords{360, 10, 0, 0, 0, 0, 0, 0, 10};
constexpr int32_t InterTextLeft = 24, InterTextTop = 34, InterRowPitch = 35,
                  InterPictureColumn = 32;
// A height of 140 at a pitch of 35 holds 4 full rows; from the fifth row on the scroll bar
// appears.
constexpr int32_t InterListLeft = 19, InterListTop = 60, InterListWidth = 405,
                  InterListHeight = 140;
// Lies outside 20..29, the range Answer uses for the ten buttons.
constexpr uint8_t InterCloseAnswer = 40;

// The whole text as a number of at most five digits, or -1.
int32_t InterNumber(const std::string& text) {
  // Five digits keep the number at 99999 or less, so the sum below cannot overflow.
  if (text.empty() || text.size() > 5) return -1;
  int32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

void SendAnswerByte(uint8_t answer) {
  if (!EventManage) return;
  // Stored before the send, which is given only the message numbers.
  EventManage->Choice = answer;
  if (FConnect) FConnect->Send(20, 9);
  EventManage->DialogOpen = false;
}
}  // namespace

TInterForm::TInterForm() {
  Name = "InterForm";
  // Centred for a screen of 800 by 600, which puts the window at 174, 175.
  Setup("form_BuyQ_Npc", (800 - 452) / 2, (600 - 250) / 2, 452, 250);
  Visible = false;
  LayoutWords = InterLayoutWords;
  // The ten buttons are made once and reused; Layout gives them their captions and places for each
  // dialogue and hides the rest.
  for (int32_t i = 0; i < 10; ++i) {
    auto* b = new TPx_Button(this);
    b->Setup("btn_module", 10 + 70 * (i % 5), i < 5 ? 130 : 170, 70, 25);
    b->SetMargins(10, 10, 10, 10);
    b->TextColor = 0xFFFF;
    b->SetCaption("B" + std::to_string(i));
    b->PixelHitTest = false;
    b->Visible = false;
    // The index is captured by value, so each button keeps its own number.
    b->OnLeftUp = [this, i] { Answer(i); };
    AnswerButtons[size_t(i)] = b;
  }
  CloseButton = MakeUnfocusedButton(this, "btn_Close", 353, Height - 44, 70, 25);
  CloseButton->SetHint("[ESC]");
  CloseButton->Visible = false;
  CloseButton->OnLeftUp = [this] { CloseClick(); };
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", 429, 5, 17, 17);
  CloseSmall->OnLeftUp = [this] { CloseClick(); };
  GoodsList = new TQe_BiImgList(this);
  GoodsList->SetBounds(0, 0, 0, 0);
  GoodsList->TextColor = 0xFFFF;
  GoodsList->SetHighlightPulse(50, 5, 0);
  GoodsList->Column2Offset = 118;
  GoodsList->ColumnWidthAdjust = -70;
  GoodsList->Visible = false;
  // The row passed in is ignored: BuyOne relies on the choice SelectGoods has already recorded.
  GoodsList->OnDblSelect = [this](int32_t) { BuyOne(); };
  ScrollBar = new TPx_ScrollButton(this);
  SetupStrip(*ScrollBar, "rail_H3", 428, 34, 20, 210);
  ScrollBar->SetPicture("bar_H3", 0, 0, 20, 20);
  ScrollBar->CanFocus = false;
  ScrollBar->Visible = false;
  GoodsList->SetScrollBar(ScrollBar);
  QuantityEditor = new TPx_Editor(this);
  QuantityEditor->Setup("", 72, 210, 68, 16);
  QuantityEditor->InputKind = 1;
  QuantityEditor->Alignment = 2;
  // Four characters are enough for 1250 but also admit 1251 to 9999, which GetQuantity turns into
  // 0.
  QuantityEditor->MaxLength = 4;
  QuantityEditor->LengthLimited = true;
  QuantityEditor->TextColor = 0xFFFF;
  QuantityEditor->TextBackColor = 0;
  QuantityEditor->SetText("1");
  UpButton = MakeUnfocusedButton(this, "arrow_up1", 55, 207, 9, 10);
  UpButton->OnLeftUp = [this] { QuantityUp(); };
  DownButton = MakeUnfocusedButton(this, "arrow_dw1", 55, 220, 9, 10);
  DownButton->OnLeftUp = [this] { QuantityDown(); };
  BuyButton = MakeUnfocusedButton(this, "btn_Buy", 151, 206, 34, 25);
  BuyButton->SetHint(cp874("ซื้อ"));
  BuyButton->OnLeftUp = [this] { BuyClick(); };
  if (PicDB) SystemIcon = PicDB->GetIndex("icon_System");
}

void TInterForm::Reset() {
  // These three are saved first, because the lines below clear the list and scroll it to the top,
  // and ShowSurface then overwrites the number and map.
  keptNumber_ = SurfaceNumber;
  keptMap_ = SurfaceMap;
  keptTop_ = GoodsList->TopIndex;
  ScrollBar->Visible = false;
  LayoutWords = InterLayoutWords;
  GoodsList->Clear();
  GoodsList->RowData.clear();
  GoodsList->ScrollToTop();
  GoodsList->SetBounds(0, 0, 0, 0);
  GoodsList->Visible = false;
  CloseButton->Visible = false;
  for (TPx_Button* b : AnswerButtons) b->Visible = false;
  Text.clear();
  TextRows = 0;
  Buttons.clear();
  RowKinds.clear();
  Items.clear();
  ListShown = false;
  ExtraShown = false;
}

void TInterForm::ShowSurface(const TSurface& s, uint16_t mapNo,
                             const std::function<std::string(const TSurfaceEntry&)>& named,
                             const std::function<bool(uint16_t id)>& hidden) {
  Reset();
  // Set only after Reset, which has just saved the previous pair for Layout to compare with.
  SurfaceNumber = s.Number;
  SurfaceMap = mapNo;
  // A text entry ends its paragraph when it is flagged; an answer button or the extra part
  // drops what was gathered since, a list row does not.
  std::string text;
  // Entries count from 1, and no more than 20 are read whatever EntryCount says.
  for (size_t k = 1; k <= std::min<size_t>(s.EntryCount, 20); ++k) {
    const TSurfaceEntry& e = s.Entries[k];
    const std::string name = named(e);
    switch (e.Group) {
      case 1:
        // An entry from another source adds no text, but its flag can still end the paragraph.
        text += e.Source == 1 || e.Source == 2 ? name : std::string();
        if (e.Flag == 0) break;
        // An estimate at 8 pixels a byte, rounded up for each paragraph: 100 bytes need 800
        // pixels, which at a width of 360 makes 3 rows. The test keeps a width of 0 from dividing.
        if (TextWidth() > 0) TextRows += int32_t(std::ceil(double(text.size()) * 8 / TextWidth()));
        Text += text;
        text.clear();
        break;
      case 2:
        Buttons.push_back({name, int32_t(17 * name.size()), e.Flag});
        text.clear();
        break;
      case 3:
        // Set even when the row is hidden, so a list with all its rows hidden still shows, empty,
        // with the buy controls.
        ListShown = true;
        // The text is passed on for source 1 only; goods take their name from the item table.
        if (!hidden(e.Id)) AddRow(e.Source, e.Id, e.Source == 1 ? name : std::string());
        break;
      case 4:
        ExtraShown = true;
        text.clear();
        break;
      default:
        break;
    }
  }
  Layout();
  Show();
}

// The list decides whether a row is added, so its count is compared before and after. If a row
// that was not added still entered RowKinds and Items, each later row would point at its
// neighbour's id and the wrong goods would be bought.
void TInterForm::AddRow(uint8_t kind, uint16_t id, const std::string& text) {
  const int32_t before = GoodsList->GetCount();
  if (kind == 2) {
    AddItemDescriptionRow(*GoodsList, id);
  } else {
    GoodsList->Add(text);
    // A row that is not goods keeps the description and price columns in step.
    if (GoodsList->GetCount() != before) {
      GoodsList->Column2.emplace_back();
      GoodsList->Column4.emplace_back();
    }
  }
  if (GoodsList->GetCount() == before) return;
  RowKinds.push_back(kind);
  Items.push_back(id);
}

void TInterForm::Layout() {
  const int32_t textRows = Text.empty() ? 0 : std::max(TextRows, int32_t(1));
  // Used only to place the answers when there is no list. Three rows of text give 34 + 60 + 4 =
  // 98, so the buttons stay at 130; five rows give 138 and push them down.
  const int32_t listTop = InterTextTop + 20 * textRows + 4;
  for (size_t i = 0; i < AnswerButtons.size(); ++i) {
    TPx_Button* b = AnswerButtons[i];
    // Entries beyond the tenth get no button.
    b->Visible = i < Buttons.size();
    if (!b->Visible) continue;
    b->SetCaption(Buttons[i].Caption);
    AnswerBytes[i] = Buttons[i].Flag;
    // Beside a list the answers share the bottom row with the buy controls.
    if (ListShown) {
      // Two columns filled from the bottom up: the first answer is at 200, 206, the second at 275,
      // 206 and the third at 200, 176.
      b->Left = 200 + 75 * int32_t(i % 2);
      b->Top = 206 - 30 * int32_t(i / 2);
    } else {
      b->Left = 10 + 70 * int32_t(i % 5);
      b->Top = std::max(listTop, int32_t(130)) + 40 * int32_t(i / 5);
    }
  }
  CloseButton->Visible = true;
  GoodsList->Visible = ListShown;
  UpButton->Visible = DownButton->Visible = BuyButton->Visible = ListShown;
  QuantityEditor->Visible = ListShown;
  if (!ListShown) return;
  GoodsList->TextIndent = InterPictureColumn;
  GoodsList->RowPitchPx = InterRowPitch;
  GoodsList->VAlign = 2;
  GoodsList->OnSelect = [this](int32_t row) { SelectGoods(row); };
  // The list keeps its place below the question whatever the text's length; its scroll bar
  // stands at its right edge, one pixel higher.
  const int32_t rows = InterListHeight / InterRowPitch;
  GoodsList->SetBounds(InterListLeft, InterListTop, InterListWidth, InterListHeight);
  ScrollBar->Left = InterListLeft + InterListWidth;
  ScrollBar->Top = InterListTop - 1;
  ScrollBar->SetHeight(InterListHeight);
  ScrollBar->SetRange(GoodsList->GetCount(), rows);
  ScrollBar->Visible = GoodsList->GetCount() > rows;
  // Comes after SetRange, so that the saved position is applied to the new row count. Number and
  // map must both match.
  if (SurfaceNumber == keptNumber_ && SurfaceMap == keptMap_) GoodsList->SetTopIndex(keptTop_);
}

void TInterForm::SelectGoods(int32_t Row) {
  if (Row < 0 || size_t(Row) >= RowKinds.size() || RowKinds[size_t(Row)] != 2) return;
  // Price 0 marks goods that are not on sale, and a missing item table counts the same.
  if (!FItem || FItem->GetPrice(Items[size_t(Row)]) == 0) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("สิ่งของนี้งดขายชั่วคราว"), 2000);
    return;
  }
  // Fits a byte, since a service window gives at most 20 rows.
  ChosenRow = uint8_t(Row);
  GoodsList->SetItemIndex(Row);
  // A flag of its own is needed because row 0 is a valid choice.
  RowChosen = 1;
}

uint16_t TInterForm::GetQuantity() const {
  const int32_t n = InterNumber(QuantityEditor->Text);
  return n >= 1 && n <= MaxQuantity ? uint16_t(n) : 0;
}

void TInterForm::Answer(int32_t Index) {
  // Built from the button's position, 20 for the first to 29 for the last, and not from the
  // entry's flag in AnswerBytes.
  SendAnswerByte(uint8_t(20 + Index));
  Hide();
}

void TInterForm::CloseClick() {
  SendAnswerByte(InterCloseAnswer);
  Hide();
  // BuyClick may have opened this form, so it has to go together with the window.
  if (Qe_SendLoverForm) Qe_SendLoverForm->Hide();
  GoodsList->ClearSelection();
  ChosenRow = 0;
  Quantity = 0;
  RowChosen = 0;
}

void TInterForm::SendBuy(uint16_t count) {
  // Stored before the send, as the message numbers are all that is passed.
  Quantity = count;
  if (FConnect) FConnect->Send(27, 1);
}

void TInterForm::BuyClick() {
  if (RowChosen == 0) return;
  const uint16_t map = Player ? Player->MapNo : 0;
  // On these two windows the button opens another form and the quantity is not read. Map and
  // number are compared together, since a number alone does not identify the window.
  if ((map == 12911 && SurfaceNumber == 6) || (map == 54825 && SurfaceNumber == 3)) {
    if (Qe_SendLoverForm) Qe_SendLoverForm->Show();
    return;
  }
  const uint16_t q = GetQuantity();
  if (q >= 1) SendBuy(q);
}

// Buys a single piece whatever the editor says. On the two windows tested below a double click
// does nothing, while the Buy button still works there.
void TInterForm::BuyOne() {
  if (RowChosen == 0) return;
  const uint16_t map = Player ? Player->MapNo : 0;
  if ((map == 12001 && SurfaceNumber == 22) || (map == 12061 && SurfaceNumber == 5)) return;
  SendBuy(1);
}

// An unreadable or excessive text counts as 0, so the next step gives 1; 1250 stays at 1250.
void TInterForm::QuantityUp() {
  const uint16_t q = GetQuantity();
  QuantityEditor->SetText(std::to_string(std::min<int32_t>(q + 1, MaxQuantity)));
}

void TInterForm::QuantityDown() {
  const uint16_t q = GetQuantity();
  // The test keeps 0 from becoming -1. The text may reach 0, which BuyClick does not send.
  QuantityEditor->SetText(q != 0 ? std::to_string(q - 1) : std::string("0"));
}

void TInterForm::Hide() {
  TPx_FixedForm::Hide();
  if (EventManage) EventManage->RestoreSpeakerPose();
  // Each dialogue starts again from one piece, however the last was closed.
  QuantityEditor->SetText("1");
}

void TInterForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  GoodsList->TextColor = Colour;
  // 2113 is the one colour for which the list's shadow is switched off.
  GoodsList->Shadow = Colour != 2113;
}

void TInterForm::Draw() {
  TPx_FixedForm::Draw();
  if (!TextRenderer || Text.empty()) return;
  const TPoint at = GetScreenPos();
  TPoint end;
  // The width and the 20 pixels match the estimate in ShowSurface and Layout; changing them here
  // alone would let long text run into the answers.
  TextRenderer->TextOut(at.X + InterTextLeft, at.Y + InterTextTop, 2, TextColor, 0, TextWidth(), 20,
                        Text, nullptr, 0, end);
}
