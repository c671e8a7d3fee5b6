/*
 * Runs a help window with two views: a paged topic list and, for a clicked topic, the matching
 * slice of a second text file. The constructor reads the topics, then the texts, then counts the
 * pages, because the page memo needs the topic scroll bar and that count. A topic click goes to
 * ShowPage, which cuts the text by the start lines kept beside the topics and swaps the visible
 * widgets; BackToTopics swaps them back. The current page is worked out from the topic scroll
 * bar's position. Closing from either view runs Hide, which also brings back the window that
 * opened the help.
 */
#include "ui/online_tip.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/task_view.h"
#include "ui/window_parts.h"

Tgw_OnLineTip* gw_OnLineTipForm = nullptr;

namespace {
constexpr int32_t CharWidth = 8;
constexpr size_t NumberDigits = 3;
constexpr size_t TextFrom = 4;  // a line's first four characters are not text

// The lines of a help file of the program folder; none when it is missing.
std::vector<std::string> HelpFileLines(const char* name) {
  const std::string path = AppPath + name;
  if (!FileExists(path)) return {};
  TStringList lines;
  lines.LoadFromFile(path);
  return lines.Strings;
}

// The start line in a topic line's first three characters; 0 where they hold no number.
uint16_t StartLineOf(const std::string& line) {
  // The number may be padded on either side: a line starting " 12" gives " 12" here, "12" after
  // trimming, and 12 as the result.
  std::string digits = line.substr(0, NumberDigits);
  const size_t first = digits.find_first_not_of(' ');
  const size_t last = digits.find_last_not_of(' ');
  digits = first == std::string::npos ? std::string() : digits.substr(first, last - first + 1);
  uint16_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole trimmed field must be a number. "1 2" stops the parse after the 1, and an all-blank
  // field leaves nothing to parse, so both give 0.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}

// The size test comes first because substr throws when its start lies past the end. A short line
// becomes an empty one and still takes its place, so the index into HelpTexts stays the file's
// line number less one.
std::string From(const std::string& line, size_t at) {
  return line.size() > at ? line.substr(at) : std::string();
}

TPx_ScrollButton* MakeBar(TPx_GrBasic* parent, int32_t left) {
  auto* bar = new TPx_ScrollButton(parent);
  bar->Setup("rail_H4", left, 35, 9, 205, true, 0, 0, 13, 152);
  bar->SetPicture("bar_H4", 0, 0, 9, 100);
  bar->SetEndSizes(9, 9);
  bar->CanFocus = false;
  bar->Reset();
  bar->Hide();
  return bar;
}

TPx_FixedButton* MakeArrow(TPx_GrBasic* parent, const char* picture, int32_t left) {
  return MakeFixedButton(parent, picture, left, 240, 27, 19);
}

// The button is made at left 0; the caller centres it once it has its width.
TPx_Button* MakeButton(TPx_GrBasic* parent, const char* caption, int32_t width, int32_t top) {
  auto* button = new TPx_Button(parent);
  button->Setup("btn_module", 0, top, width, 25, true, 0, 0, 70, 25);
  button->SetMargins(10, 10, 10, 10);
  button->SetTextColor(65535);
  button->SetCaption(cp874(caption));
  return button;
}

// The memo starts with no width. The caller sets Width from the text and only then centres it,
// since Centre works from the width.
TPx_Memo* MakeMemo(TPx_GrBasic* parent, int32_t top, uint16_t colour) {
  auto* memo = new TPx_Memo(parent);
  memo->SetBounds(0, top, 0, 20);
  memo->SetTextColor(colour);
  return memo;
}
}  // namespace

Tgw_OnLineTip::Tgw_OnLineTip() {
  // Setup must come before the two Read methods, which place their widgets by the window's Width.
  Setup("form_module", 0, 0, 480, 300, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Name = "Tgw_OnLineTip";
  ReadTopics();
  ReadTexts();
  const int32_t topics = TopicList ? TopicList->GetCount() : 0;
  // A part-filled last page counts as a page: 23 topics give 23 / 10 + 1 = 3 pages, 20 give 2.
  PageCount = topics / PageLines + (topics % PageLines ? 1 : 0);
  UpdatePageMemo();
  if (PicDB) HelpIcon = PicDB->GetIndex("icon_HELP");
}

void Tgw_OnLineTip::Centre(TPx_GrBasic& widget) const {
  // Both halves are rounded down before the subtraction: a 73 wide panel in the 480 wide window
  // lands at 240 - 36 = 204.
  widget.Left = Width / 2 - widget.Width / 2;
}

void Tgw_OnLineTip::ReadTopics() {
  CloseButton = MakeFixedButton(this, "btn_Close_s", Width - 25, 5, 17, 17);
  CloseButton->CanFocus = false;
  CloseButton->ReleaseSound = true;
  CloseButton->OnLeftUp = [this] { Hide(); };
  TopicList = new Tgw_SelectText(this);
  TopicList->SetBounds(25, 40, 430, 200);
  TopicList->SetTextColor(2047);
  TopicList->Shadow = false;
  TopicList->WheelLocked = true;
  TopicList->OnClickSelect = [this](int32_t index) { ShowPage(index); };
  for (const std::string& line : HelpFileLines("txt\\hotkeyt.txt")) {
    TopicNumbers.push_back(line.empty() ? 0 : StartLineOf(line));
    if (!line.empty()) TopicList->Add(From(line, TextFrom));
  }
  TopicScrollBar = MakeBar(this, Width - 25);
  TopicList->SetScrollBar(TopicScrollBar);
}

void Tgw_OnLineTip::ReadTexts() {
  TextScrollBar = MakeBar(this, Width - 25);
  const std::string title = cp874("อธิบายออนไลน์");
  TitleMemo = MakeMemo(this, 5, 21);
  // The title is already in code page 874, one byte to a character, so size() counts characters
  // and each is given 8 pixels.
  TitleMemo->Width = CharWidth * int32_t(title.size());
  Centre(*TitleMemo);
  TitleMemo->AddLine(title);
  PageMemo = MakeMemo(this, 243, 65504);
  TextMemo = new TPx_Memo(this);
  TextMemo->SetBounds(30, 40, 425, 200);
  TextMemo->SetTextColor(65504);
  TextMemo->SetScrollBar(TextScrollBar);
  for (const std::string& line : HelpFileLines("txt\\hotkeye.txt"))
    HelpTexts.push_back(From(line, TextFrom));
  if (!HelpTexts.empty()) TextMemo->AddLine(HelpTexts.front());
  TextMemo->Hide();
  // This is the left edge that would centre a 27 wide arrow, 240 - 13 = 227; the two arrows stand
  // 50 pixels to either side, at 177 and 277.
  const int32_t arrowLeft = Width / 2 - 27 / 2;
  PrevPageButton = MakeArrow(this, "Arrow_L2", arrowLeft - 50);
  PrevPageButton->OnLeftUp = [this] { PrevPage(); };
  NextPageButton = MakeArrow(this, "Arrow_R2", arrowLeft + 50);
  NextPageButton->OnLeftUp = [this] { NextPage(); };
  BackButton = MakeButton(this, "กลับไปหน้าที่แล้ว", 100, 240);
  Centre(*BackButton);
  BackButton->OnLeftUp = [this] { BackToTopics(); };
  BackButton->Hide();
  CloseTextButton = MakeButton(this, "ปิด", 60, 265);
  Centre(*CloseTextButton);
  CloseTextButton->ReleaseSound = true;
  CloseTextButton->OnLeftUp = [this] { Hide(); };
  // The panels are made last, so that they lie behind the other children.
  ListPanel = new TPx_panel(this);
  ListPanel->Setup("panel10", 20, 35, 435, 205, true, 0, 0, 50, 50);
  ListPanel->SetMargins(7, 7, 7, 7);
  PagePanel = new TPx_panel(this);
  PagePanel->Setup("panel10", 0, 240, 73, 20, true, 0, 0, 50, 50);
  PagePanel->SetMargins(7, 7, 7, 7);
  Centre(*PagePanel);
}

void Tgw_OnLineTip::ShowPage(int32_t topic) {
  const int32_t topics = TopicList->GetCount();
  if (topic < 0 || topic >= topics) return;
  // Reset puts the bar back to position 0 and total 0 before the memo is refilled, so the previous
  // topic's scroll offset does not carry over.
  TextScrollBar->Reset();
  TextMemo->Clear();
  const size_t t = size_t(topic);
  // Start lines count from 1; a topic's text ends where the next one's begins.
  const int64_t first = t < TopicNumbers.size() ? int64_t(TopicNumbers[t]) - 1 : 0;
  int64_t last = int64_t(HelpTexts.size()) - 1;
  // The last topic runs to the end of the texts. For the others the next start line is turned into
  // an index and stepped back by one: starts 1 and 6 give first 0 and last 6 - 2 = 4, five lines.
  // A next start of 0 gives last -2, so the loop adds nothing.
  if (topic < topics - 1)
    last = t + 1 < TopicNumbers.size() ? int64_t(TopicNumbers[t + 1]) - 2 : -1;
  // The files are the player's to edit: lines outside the texts file are not there to show.
  for (int64_t line = first < 0 ? 0 : first; line <= last && line < int64_t(HelpTexts.size());
       ++line)
    TextMemo->AddLine(HelpTexts[size_t(line)]);
  // The widgets switched here are the same ones BackToTopics switches the other way; one added to
  // either view has to be handled in both methods.
  TopicList->Hide();
  PrevPageButton->Hide();
  NextPageButton->Hide();
  PageMemo->Hide();
  TextMemo->Show();
  TextScrollBar->Show();
  BackButton->Show();
}

void Tgw_OnLineTip::BackToTopics() {
  TopicList->Show();
  PrevPageButton->Show();
  NextPageButton->Show();
  PageMemo->Show();
  TextMemo->Hide();
  TextScrollBar->Hide();
  BackButton->Hide();
}

void Tgw_OnLineTip::PrevPage() {
  TopicScrollBar->PageUp();
  UpdatePageMemo();
}

void Tgw_OnLineTip::NextPage() {
  // PageDown would stop at Total - Page, which is 13 for 23 topics, and UpdatePageMemo would then
  // read page 2. The silent form steps 0, 10, 20, so the position stays a multiple of the page
  // size and the last page reads 3.
  TopicScrollBar->PageDownSilently();
  UpdatePageMemo();
}

void Tgw_OnLineTip::UpdatePageMemo() {
  // Position is the index of the first topic shown, so 20 / 10 + 1 is page 3. This has to run
  // after each page step, as both PrevPage and NextPage do.
  CurrentPage = TopicScrollBar->Position / PageLines + 1;
  const std::string text = std::to_string(CurrentPage) + "/" + std::to_string(PageCount);
  PageMemo->Clear();
  PageMemo->AddLine(text);
  // The width follows the text, so a change from "9/12" to "10/12" widens the memo by 8 pixels and
  // it must be centred again.
  PageMemo->Width = CharWidth * int32_t(text.size());
  Centre(*PageMemo);
}

void Tgw_OnLineTip::Open(TPx_GrBasic* window, int32_t topic) {
  Show();
  // This replaces any earlier return window; with null, hiding the help shows no other window. An
  // out-of-range topic is ignored by ShowPage, which leaves the view as it was.
  ReturnWindow = window;
  ShowPage(topic);
}

void Tgw_OnLineTip::Hide() {
  // Cleared before that window shows, which may itself show the help again.
  if (TPx_GrBasic* back = ReturnWindow) {
    ReturnWindow = nullptr;
    back->Show();
  }
  TPx_Form::Hide();
}

void Tgw_OnLineTip::Draw() {
  TPx_Form::Draw();
  // HelpIcon stays -1 when there was no picture store at construction. The icon is drawn after the
  // form so that it lies over the window's top left corner.
  if (!PicDB || HelpIcon < 0) return;
  const TRect r = GetScreenRect();
  PicDB->Draw(HelpIcon, r.Left, r.Top, true);
}
