/*
 * Runs the message board: it lays out the window, sends the player's leave and delete requests,
 * and rebuilds the rows from the server's messages. Nothing is added or removed locally on a
 * click; Leave and DeleteWord only set Waiting and send, and the row changes when RevLeaveWord or
 * RevClearLeaveWord arrives and sets Waiting back to 0. While Waiting is set, leaving, deleting,
 * seeking and closing are refused. Names, RowData and Figures of WordList run parallel to its
 * rows, and ownership of a row is decided by comparing its name with the local player's. Whatever
 * moves or resizes the list must keep CurrentPage and TotalPages in step, mostly through
 * RecomputePages.
 */
#include "items/leave_word_form.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/input_bar.h"
#include "items/bi_img_list.h"
#include "media/number_strips.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/swallowed_exceptions.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TQe_LeaveWordForm* Qe_LeaveWordForm = nullptr;

namespace {
constexpr int32_t LeaveWordWidth = 389, LeaveWordHeight = 471;
constexpr size_t LeaveWordTextLimit = 60;
constexpr uint8_t LeaveWordNumberStrip = 11;  // "Number_MB2"
constexpr uint32_t LeaveWordUnknownLook = 444444444;

TPx_Editor* LeaveWordEditor(TQe_LeaveWordForm* form, int32_t left, int32_t top, int32_t width,
                            int32_t maxLength) {
  auto* e = new TPx_Editor(form);
  SetupEditorBox(*e, left, top, width, 22);
  e->MaxLength = maxLength;
  e->LengthLimited = true;
  e->TextColor = 65535;
  e->TextBackColor = 0;
  return e;
}

void LeaveWordNotice(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

void LeaveWordMemo(const std::exception& e, const char* procedure) {
  AddMemoLine(std::string(e.what()) + "In <procedure TQe_LeaveWordForm." + procedure + ">");
}

// The look digits at the given places of the dye table, read as one decimal number.
uint32_t LeaveWordLook(const std::array<uint8_t, 45>& dyes, const std::array<size_t, 9>& at) {
  uint32_t n = 0;
  // Each dye entry gives its last decimal digit, so entries 1, 12, 3 build 123. Nine digits stay
  // below 2^32.
  for (size_t k : at) n = n * 10 + dyes[k] % 10;
  return n;
}

// The second number takes the first three digits of its group again for its last three.
constexpr std::array<size_t, 9> LeaveWordFirstLook{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<size_t, 9> LeaveWordSecondLook{9, 10, 11, 12, 13, 14, 9, 10, 11};

// Serves both the local player and a TWorldPlayer, since it needs only their BodyType, HeadNo and
// Dyes.
template <typename TWho>
TRoleFigureRecord LeaveWordFigureOf(const TWho& who) {
  return TRoleFigureRecord{who.BodyType, who.HeadNo, LeaveWordLook(who.Dyes, LeaveWordFirstLook),
                           LeaveWordLook(who.Dyes, LeaveWordSecondLook)};
}

// Rounds up: 11 rows give (11 + 4) / 5 = 3 pages, and 0 rows give 0.
int32_t LeaveWordPagesOf(int32_t n) {
  return (n + TQe_LeaveWordForm::PageRows - 1) / TQe_LeaveWordForm::PageRows;
}
}  // namespace

std::string LeaveWordTimeText(TDateTime When) {
  // Days from 1899-12-30 to 0001-01-01 and to 9999-12-31.
  constexpr double FirstDay = -693593.0, LastDay = 2958465.0;
  // The finite test comes first because a NaN would pass both range comparisons.
  if (!std::isfinite(When) || When < FirstDay || When >= LastDay + 1)
    throw std::out_of_range("Invalid argument to date encode");
  const double day = std::trunc(When);
  // The time of day is the size of the fraction, also before day 0: -1.25 is 06:00 on day -1, not
  // 18:00 on the day before.
  int64_t ms = std::llround(std::fabs(When - day) * MSecsPerDay);
  // Rounding can reach a full 24 hours; it is held at the last millisecond, so the hour never
  // becomes 24 and the date stays put.
  if (ms >= int64_t(MSecsPerDay)) ms = int64_t(MSecsPerDay) - 1;
  // The civil date of a day count (days since 1970-01-01 = day - 25569).
  int64_t z = int64_t(day) - 25569 + 719468;
  // An era is 400 years or 146097 days. Years are counted from 1 March, which puts the leap day at
  // the end of a year. For day 25569, z is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10,
  // which gives 1 January 1970.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  const int64_t hour = ms / 3600000, minute = ms / 60000 % 60;
  // Hours 0 and 12 both show as 12; hour 15 shows as 03 with PM.
  const int64_t hour12 = hour % 12 == 0 ? 12 : hour % 12;
  // Room for any count of days the wire's double can carry.
  char text[72];
  std::snprintf(text, sizeof text, "%04lld/%lld/%lld %s%02lld:%02lld", (long long)y, (long long)m,
                (long long)d, hour < 12 ? "AM" : "PM", (long long)hour12, (long long)minute);
  return text;
}

TQe_LeaveWordForm::TQe_LeaveWordForm() {
  Name = "LeaveWordForm";
  Setup("form_module", (ScreenWidth - LeaveWordWidth) / 2, (ScreenHeight - LeaveWordHeight) / 2,
        LeaveWordWidth, LeaveWordHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;

  WordList = new TQe_RoleImgList(this);
  // Five rows of 60 fill the list's height of 300; PageRows relies on this, so change them
  // together.
  WordList->RowPitchPx = 60;
  WordList->TextIndent = 52;
  WordList->SetBounds(18, 42, 337, 300);
  WordList->SelectColor = 0x2E32FF;  // RGB(255, 50, 46)
  WordList->TextColor = 65535;
  WordList->Shadow = true;
  WordList->SetHighlightPulse(0, 0, 50);
  WordList->VAlign = 2;
  WordList->WheelEnabled = false;
  WordList->NameColor = 0xFC00;
  WordList->Column2Offset = 125;
  WordList->FigureCellWidth = 52;
  WordList->FigureCellHeight = 60;
  WordList->OnSelect = [this](int32_t i) { RowSelect(i); };
  WordList->OnDblSelect = [this](int32_t i) { RowDoubleClick(i); };

  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", 366, 5, 17, 17);
  CloseSmall->ReleaseSound = true;
  CloseSmall->OnLeftUp = [this] { CloseClick(); };
  CloseButton = MakeUnfocusedButton(this, "btn_close", (LeaveWordWidth - 70) / 2,
                                    LeaveWordHeight - 25 - 12, 70, 25);
  CloseButton->SetHint("[ESC]");
  CloseButton->ReleaseSound = true;
  CloseButton->OnLeftUp = [this] { CloseClick(); };

  // The limit equals the one AddWord cuts at, so a message typed here is not shortened when it
  // comes back.
  MessageEditor = LeaveWordEditor(this, 27, 343, 260, int32_t(LeaveWordTextLimit));
  MessageEditor->AllowPaste = true;
  MessageEditor->SetText(cp874("ได้มายังที่นี้"));
  MessageEditor->OnEnter = [this] { Leave(); };
  LeaveButton = MakeUnfocusedButton(this, "btn_ok", 27 + 260 + 4, 343 - 2, 70, 25);
  LeaveButton->OnLeftUp = [this] { Leave(); };
  DeleteButton = MakeUnfocusedButton(this, "btn_clear", 291, 341 + 25 + 7, 70, 25);
  DeleteButton->OnLeftUp = [this] { DeleteWord(); };

  NameEditor = LeaveWordEditor(this, 132, 375, 120, 14);
  SeekButton = MakeUnfocusedButton(this, "btn_SeekName", 132 - 75, 375 - 3, 70, 25);
  SeekButton->OnLeftUp = [this] { DoForwardFind(); };
  PrevButton =
      MakeUnfocusedButton(this, "Arrow_L2", CloseButton->Left - 36, CloseButton->Top - 30, 27, 19);
  PrevButton->OnLeftUp = [this] { PrevPage(); };
  NextButton = MakeUnfocusedButton(this, "Arrow_R2", CloseButton->Left + 70 + 6,
                                   CloseButton->Top - 30, 27, 19);
  NextButton->OnLeftUp = [this] { NextPage(); };
}

// Without a local player no row counts as own.
bool TQe_LeaveWordForm::IsOwnName(const std::string& name) const {
  return Player && name == Player->Name;
}

int32_t TQe_LeaveWordForm::OwnRowCount() const {
  int32_t n = 0;
  for (const std::string& name : WordList->Names)
    if (IsOwnName(name)) ++n;
  return n;
}

void TQe_LeaveWordForm::Show() {
  TPx_Form::Show();
  // Opens on the newest rows, which stand at the end. This precedes RecomputePages, which reads
  // TopIndex.
  WordList->SetTopIndex(int32_t(WordList->Names.size()) - PageRows);
  // A wait left from an earlier showing would keep every request and the close button blocked.
  Waiting = 0;
  RecomputePages();
}

void TQe_LeaveWordForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  WordList->TextColor = Colour;
  // Text in colour 2113 goes without a shadow; Draw makes the same distinction for its label.
  WordList->Shadow = Colour != 2113;
}

void TQe_LeaveWordForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (TextRenderer) {
    TPoint end;
    TextRenderer->TextOut(at.X + 190, at.Y + 408, TextColor != 2113 ? 2 : 0, TextColor, 0, 100, 16,
                          cp874("ตรวจสอบรายชื่อ:"), nullptr, 0, end);
  }
  // Keeps the current page right-aligned: each further digit moves the start 12 pixels left, so
  // page 10 starts at 164 instead of 176.
  const int32_t digits = int32_t(std::to_string(CurrentPage).size());
  DrawNumber(at.X + 176 - (digits - 1) * 12, at.Y + 408, CurrentPage, LeaveWordNumberStrip, 9,
             false, false);
  DrawNumber(at.X + 202, at.Y + 408, TotalPages, LeaveWordNumberStrip, 9, false, false);
}

// Counts pages back from the end, because the board rests on its last rows and the short page is
// then the first. With 12 rows there are 3 pages: top 7 is page 3, top 2 leaves one page below and
// is page 2, top 0 leaves 7 rows or two pages below and is page 1.
void TQe_LeaveWordForm::RecomputePages() {
  const int32_t n = int32_t(WordList->Names.size());
  const int32_t top = WordList->TopIndex;
  const int32_t total = LeaveWordPagesOf(n);
  // A board of MaxRows rows has 100 pages, which fits the byte.
  TotalPages = uint8_t(total);
  CurrentPage =
      uint8_t(n - PageRows > top ? total - LeaveWordPagesOf(n - (top + PageRows)) : total);
}

void TQe_LeaveWordForm::NextPage() {
  if (CurrentPage >= TotalPages) return;
  ++CurrentPage;
  const int32_t n = int32_t(WordList->Names.size());
  const int32_t top = WordList->TopIndex;
  // The last step is shortened so that the final page stays full: with 12 rows the top goes 0, 5,
  // 7.
  if (n - PageRows > top)
    WordList->SetTopIndex(n - (top + PageRows) >= PageRows ? top + PageRows : n - PageRows);
}

void TQe_LeaveWordForm::PrevPage() {
  if (CurrentPage <= 1) return;
  --CurrentPage;
  const int32_t top = WordList->TopIndex;
  // Going back from the end with 12 rows, the top goes 7, 2, 0.
  if (top > 0) WordList->SetTopIndex(top >= PageRows ? top - PageRows : 0);
}

void TQe_LeaveWordForm::Leave() {
  const std::string& text = MessageEditor->Text;
  if (Waiting != 0 || text.empty()) return;
  if (!TFCtrl::IsNameAllowed(text)) {
    LeaveWordNotice("ฝากข้อความมีตัวอักษรที่ไม่ถูกต้อง", 2000);
    return;
  }
  // Counts the rows now on the board, so an own message that was removed frees its place.
  if (OwnRowCount() >= MaxOwnMessages) {
    LeaveWordNotice("ฝากข้อความอย่างมากไม่สามารถเกิน 3", 3000);
    return;
  }
  // Blocks a second request until the server's answer is handled.
  Waiting = 2;
  if (FConnect) FConnect->Send(36, 1);
}

void TQe_LeaveWordForm::DeleteWord() {
  const int32_t chosen = WordList->SelectedIndex;
  if (Waiting != 0 || chosen < 0 || size_t(chosen) >= WordList->Names.size()) return;
  // RowSelect lets only own rows be selected, but DoForwardFind can select anybody's, so ownership
  // is tested again here.
  if (!IsOwnName(WordList->Names[size_t(chosen)])) return;
  Waiting = 1;
  if (FConnect) FConnect->Send(36, 2);
}

void TQe_LeaveWordForm::RowSelect(int32_t Index) {
  if (Index < 0 || size_t(Index) >= WordList->Names.size()) return;
  if (IsOwnName(WordList->Names[size_t(Index)])) WordList->SetItemIndex(Index);
}

void TQe_LeaveWordForm::RowDoubleClick(int32_t Index) {
  if (Index < 0 || size_t(Index) >= WordList->Names.size()) return;
  const std::string& name = WordList->Names[size_t(Index)];
  if (!name.empty() && IsOwnName(name)) {
    LeaveWordNotice("ไม่สามารถสนทนาส่วนตัวกับเขา", 2000);
    return;
  }
  // Index 0 means that the name was not found, and even a found index may have an empty slot in
  // WorldPlayers.
  const int32_t k = WHumManage ? WHumManage->IndexOfName(name) : 0;
  const TWorldPlayer* known = k > 0 ? WorldPlayers[size_t(k)] : nullptr;
  if (!known) {
    LeaveWordNotice("ผู้เล่นนี้ไม่ได้ออนไลน์,ไม่สามารถสนทนากับเขา", 2000);
    return;
  }
  if (Px_InputBar) Px_InputBar->SetWhisperTarget(known->Id);
}

// Seeks the typed text anywhere in a sender's name, starting below the selected row, so repeated
// presses walk from match to match. Without a selection it starts at the top row.
void TQe_LeaveWordForm::DoForwardFind() {
  try {
    const std::string& wanted = NameEditor->Text;
    if (Waiting != 0 || wanted.empty()) return;
    TQe_RoleImgList& list = *WordList;
    const int32_t n = int32_t(list.Names.size());
    if (list.SelectedIndex < 0) list.SetTopIndex(0);
    // The last row in view; the loop below scrolls until the match is not below it.
    int32_t last = list.TopIndex + PageRows - 1;
    bool found = false;
    for (int32_t i = std::max(list.SelectedIndex + 1, 0); i < n; ++i) {
      if (list.Names[size_t(i)].find(wanted) == std::string::npos) continue;
      while (last < i) {
        // Jumps a whole page while more than a page is left, then goes row by row to avoid running
        // past the end. With 12 rows, top 0 and a match at row 11, the top goes 5, 6, 7.
        list.SetTopIndex(n - last > PageRows ? last + 1 : list.TopIndex + 1);
        last = list.TopIndex + PageRows - 1;
      }
      list.SetItemIndex(i);
      found = true;
      break;
    }
    if (!found) {
      LeaveWordNotice("จากนี้ลงไปหาข้อความฝากไว้ที่สอดคล้องไม่พบ", 3000);
      // With the selection gone, the next seek starts from the top again.
      list.ClearSelection();
    }
    RecomputePages();
  } catch (const std::exception& e) {
    NoteSwallowed("TQe_LeaveWordForm::DoForwardFind", std::current_exception());
    LeaveWordMemo(e, "DoForwardFind");
  }
}

void TQe_LeaveWordForm::CloseClick() {
  // The window stays open until a pending request is answered.
  if (Waiting != 0) return;
  // The NPC's service has ended: the event engine tells the server on a following frame.
  if (EventManage) EventManage->ReportPending = true;
  Hide();
}

// Rows keep the looks they were added with, so a change must be written into each own row. The id
// is not used; the name decides.
void TQe_LeaveWordForm::SetOwnRowNumber(int32_t, int32_t value) {
  for (size_t i = 0; i < WordList->Names.size() && i < WordList->Figures.size(); ++i)
    if (IsOwnName(WordList->Names[i])) WordList->Figures[i].Look1 = uint32_t(value);
}

// Works as SetOwnRowNumber does, for the figure byte.
void TQe_LeaveWordForm::SetOwnRowByte(int32_t, int32_t value) {
  for (size_t i = 0; i < WordList->Names.size() && i < WordList->Figures.size(); ++i)
    if (IsOwnName(WordList->Names[i])) WordList->Figures[i].Figure = uint8_t(value);
}

void TQe_LeaveWordForm::AddWord(const std::string& text, TDateTime when, const std::string& name,
                                const TRoleFigureRecord& record) {
  const std::string shown = text.substr(0, LeaveWordTextLimit);
  // Formatted before AddRow: a bad time throws here, while the row, its time and its name are all
  // still absent.
  const std::string time = LeaveWordTimeText(when);
  const int32_t before = WordList->GetCount();
  WordList->AddRow(shown, "", record);
  // A message without text makes no line: its name and time stay out as well, so the names
  // keep naming the lines they stand beside.
  if (WordList->GetCount() == before) return;
  WordList->RowData.push_back(time);
  WordList->Names.push_back(name);
}

// Replaces the whole board. An exception part way, such as a bad time, ends the reading but keeps
// the rows already added. Page numbers are left alone here; Show recomputes them.
void TQe_LeaveWordForm::RevAllLeaveWord(const std::string& data) {
  try {
    WordList->Clear();
    WordList->RowData.clear();
    WordList->Names.clear();
    TBodyReader in = BodyAt(data, 2);
    // A rest of fewer than two bytes is ignored.
    while (in.Remaining() >= 2) {
      in.Skip(4);
      const std::string name = in.LText();
      TRoleFigureRecord record;
      record.Kind = in.U8();
      record.Figure = in.U8();
      record.Look1 = in.U32();
      record.Look2 = in.U32();
      const TDateTime when = in.Double();
      const std::string text = in.LText();
      AddWord(text, when, name, record);
    }
  } catch (const std::exception& e) {
    NoteSwallowed("TQe_LeaveWordForm::RevAllLeaveWord", std::current_exception());
    LeaveWordMemo(e, "RevAllLeaveWord");
  }
}

void TQe_LeaveWordForm::RevLeaveWord(const std::string& data) {
  try {
    TBodyReader in = BodyAt(data, 2);
    const int32_t id = in.I32();
    const TDateTime when = in.Double();
    const std::string text = in.Text();
    // Name and looks are not in this message, only the sender's id; these defaults stay when the
    // id belongs to nobody this client knows.
    TRoleFigureRecord record{0, 0, LeaveWordUnknownLook, LeaveWordUnknownLook};
    std::string name = cp874("ไม่ทราบชื่อ");
    const bool own = Player && IsLocalPlayerId(id);
    if (own) {
      record = LeaveWordFigureOf(*Player);
      name = Player->Name;
    } else if (const int32_t k = WHumManage ? WHumManage->IndexOfId(id) : 0; k > 0) {
      if (const TWorldPlayer* known = WorldPlayers[size_t(k)]) {
        record = LeaveWordFigureOf(*known);
        name = known->Name;
      }
    }
    // The oldest message makes room; the time is checked first so that a bad one loses nothing.
    LeaveWordTimeText(when);
    // Keeps the board from growing past MaxRows through single messages.
    if (WordList->GetCount() >= MaxRows) WordList->Delete(0);
    AddWord(text, when, name, record);
    // Only an own message scrolls the list to the end; others leave the reader's place.
    if (own) WordList->SetTopIndex(int32_t(WordList->Names.size()) - PageRows);
    Waiting = 0;
    RecomputePages();
  } catch (const std::exception& e) {
    NoteSwallowed("TQe_LeaveWordForm::RevLeaveWord", std::current_exception());
    LeaveWordMemo(e, "RevLeaveWord");
    // A failed message must end the wait too, or the form could not be closed.
    Waiting = 0;
  }
}

void TQe_LeaveWordForm::RevClearLeaveWord(const std::string& data) {
  try {
    const int32_t index = BodyAt(data, 2).U16();
    const int32_t n = int32_t(WordList->Names.size());
    // The index is an unsigned 16-bit value, so only the upper bound needs a test.
    if (index >= n)
      throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    // Taken before the removal changes the row count. With 12 rows and top 7 the view is at the
    // end, so after the removal the top becomes 6 and the last page stays full.
    const bool atEnd = n - WordList->TopIndex <= PageRows;
    WordList->Delete(index);
    if (atEnd) WordList->SetTopIndex(int32_t(WordList->Names.size()) - PageRows);
    Waiting = 0;
    RecomputePages();
  } catch (const std::exception& e) {
    NoteSwallowed("TQe_LeaveWordForm::RevClearLeaveWord", std::current_exception());
    LeaveWordMemo(e, "RevClearLeaveWord");
    Waiting = 0;
  }
}
