/*
 * Loads officer records from a scrambled text file, tracks which of them the character holds and
 * shows the chosen one's name, life and figure. The constructor builds the widgets before
 * LoadPosts fills Records and sizes HeldBits. A record's position in Records is also its bit
 * position in the set exchanged with the server, so the order of the file matters. Officers enter
 * the list through AddPost; SetPostsFromServer calls it with sending off, so that a reply does not
 * cause another request. Clear empties the view and ForgetHeld the set, independently of each
 * other.
 */
#include "hud/officer_view.h"

#include <algorithm>

#include "core/debug_memo.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "media/picture_store.h"
#include "platform/files.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"
#include "ui/select_text_plus.h"
#include "ui/task_view.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"

TYm_OfficerView* Ym_OfficerView = nullptr;

namespace {
constexpr size_t OfficerMaxRecords = 10001;
constexpr uint16_t OfficerNameColour = 0x15;
constexpr uint16_t OfficerDescriptionColour = 0x0841;
constexpr uint16_t OfficerPageColour = 0x1F;
constexpr uint16_t OfficerListColour = 0xFC00;
constexpr uint8_t OfficerPose = 11;
const std::string OfficerLineEnd = "\r\n";

bool OfficerNumber(const std::string& text, uint32_t& number) {
  // Ten digits are enough for 4294967295, and the limit keeps the 64-bit sum from overflowing.
  // 4294967296 has ten digits too and is refused by the later comparison; number is untouched on
  // failure.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + uint64_t(c - '0');
  }
  if (value > UINT32_MAX) return false;
  number = uint32_t(value);
  return true;
}

TPx_Memo* OfficerMemo(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                      uint16_t colour) {
  auto* memo = new TPx_Memo(parent);
  memo->SetBounds(left, top, width, 20);
  memo->SetTextColor(colour);
  return memo;
}
}  // namespace

std::vector<TOfficerRecord> ParseOfficerRecords(const std::string& text, size_t& damagedAt) {
  damagedAt = std::string::npos;
  std::vector<TOfficerRecord> records;
  size_t at = 0;
  while (records.size() < OfficerMaxRecords && at < text.size()) {
    // For "7.Ann", CR LF, "Life", CR LF the dot is at 1, the name ends at 5, the life at 11 and
    // the next record starts at 13. Only the first dot separates, so a name may contain more of
    // them. A missing mark passes npos down to lifeEnd, which makes one test enough.
    const size_t dot = text.find('.', at);
    const size_t nameEnd = dot == std::string::npos ? dot : text.find(OfficerLineEnd, dot + 1);
    const size_t lifeEnd = nameEnd == std::string::npos
                               ? nameEnd
                               : text.find(OfficerLineEnd, nameEnd + OfficerLineEnd.size());
    TOfficerRecord r;
    // A record without its two line ends is cut; one without a number is damaged: either way
    // the file is not what was written, and no record of it is trusted.
    if (lifeEnd == std::string::npos || !OfficerNumber(text.substr(at, dot - at), r.Number)) {
      damagedAt = at;
      return {};
    }
    const size_t nameAt = dot + 1, lifeAt = nameEnd + OfficerLineEnd.size();
    r.Name = text.substr(nameAt, std::min(nameEnd - nameAt, TYm_OfficerView::NameLength));
    r.Description =
        text.substr(lifeAt, std::min(lifeEnd - lifeAt, TYm_OfficerView::DescriptionLength));
    records.push_back(std::move(r));
    // Moves on from the full length found in the file, not from the shortened texts, so an
    // overlong name or life does not upset the next record.
    at = lifeEnd + OfficerLineEnd.size();
  }
  return records;
}

TYm_OfficerView::TYm_OfficerView() : Figure(std::make_unique<THuman>(-2)) {
  Name = "Ym_OfficerView";
  SetupStrip(*this, "form_task", 80, 60, 605, 354);
  Visible = false;
  PostList = new Tgw_SelectText(this);
  PostList->SetBounds(65, 58, 185, 230);
  PostList->SetLineHeight(23);
  PostList->SetTextColor(OfficerListColour);
  PostList->Shadow = false;
  PostList->WheelLocked = true;
  PostList->OnClickSelect = [this](int32_t line) { ShowPost(line); };
  PostScrollBar = MakeListBar(this, 255, 55, 230);
  PostList->SetScrollBar(PostScrollBar);
  NameLine = OfficerMemo(this, 362, 63, 190, OfficerNameColour);
  DescriptionList = new TPx_SelectTextPlus(this);
  DescriptionList->SetBounds(360, 84, 190, 200);
  DescriptionList->SetTextColor(0);
  DescriptionList->Shadow = false;
  DescriptionScrollBar = MakeListBar(this, 565, 82, 200);
  DescriptionList->SetScrollBar(DescriptionScrollBar);
  PreviousPageButton = MakeFixedButton(this, "Arrow_L2", 94, 291, 27, 19);
  PreviousPageButton->OnLeftUp = [this] { PreviousPage(); };
  NextPageButton = MakeFixedButton(this, "Arrow_R2", 189, 291, 27, 19);
  NextPageButton->OnLeftUp = [this] { NextPage(); };
  PageLine = OfficerMemo(this, 155, 294, 0, OfficerPageColour);
  CloseButton = MakeFixedButton(this, "btn_Close", 426, 289, 70, 25);
  CloseButton->OnLeftUp = [this] { Hide(); };
  ListPicture = PictureNamed("icon_OfficerList");
  DescribePicture = PictureNamed("icon_OfficerDiscribe");
  // Comes after the widgets because Clear calls into them.
  LoadPosts();
  Clear();
}

// The widget tree frees the children; the figure goes with the window.
TYm_OfficerView::~TYm_OfficerView() = default;

void TYm_OfficerView::LoadPosts() {
  Records.clear();
  std::string text;
  const std::string path = AppPath + "txt\\Officer.dat";
  if (FileExists(path) && !ReadWholeFile(path, text)) AddMemoLine("Officer.dat: cannot be read");
  // The separators are scrambled along with the text, so this has to precede the parsing. A
  // missing file leaves the text empty, which gives no records and no damage note.
  for (char& c : text) c = char(uint8_t(c) ^ ClientSettings.OfficerKey);
  size_t damagedAt = std::string::npos;
  Records = ParseOfficerRecords(text, damagedAt);
  if (damagedAt != std::string::npos) NoteDamagedFile(path, "an officer's record", damagedAt);
  // Sized here because AddPost indexes it by record position: 10 records take 2 bytes, 16 take 3
  // with the last one spare.
  HeldBits.assign(Records.size() / 8 + 1, 0);
}

// The list holds names and not record numbers, so a chosen line is resolved here; among equal
// names the first record is the one shown.
const TOfficerRecord* TYm_OfficerView::FirstNamed(const std::string& name) const {
  for (const TOfficerRecord& r : Records)
    if (r.Name == name) return &r;
  return nullptr;
}

void TYm_OfficerView::AddPost(int32_t number, bool send) {
  // The numbers are compared as 64-bit values, so -1 does not match 4294967295.
  size_t r = 0;
  while (r < Records.size() && int64_t(Records[r].Number) != int64_t(number)) ++r;
  if (r == Records.size()) return;
  TOfficerRecord& record = Records[r];
  // A name already listed ends the call: no bit is set and nothing is sent.
  if (PostList->IndexOf(record.Name) >= 0) return;
  // The first officer added also fills the detail side. The count must be taken before Add, or it
  // would not be 0.
  if (PostList->GetCount() == 0)
    if (const TOfficerRecord* first = FirstNamed(record.Name)) ShowDetail(*first);
  PostList->Add(record.Name);
  record.Held = 1;
  // Bits run from the high end: record index 10 is 0x20 in byte 1. Set before the request so that
  // the set already includes this officer.
  HeldBits[r / 8] |= uint8_t(0x80 >> (r % 8));
  if (send && FConnect) FConnect->Send(5, 6);
}

void TYm_OfficerView::SetPostsFromServer(const std::string& data) {
  // Every byte after the sub-code but the message's last is one of the set.
  const size_t bytes = data.size() >= 2 ? data.size() - 2 : 0;
  for (size_t i = 0; i < bytes; ++i) {
    const uint8_t b = uint8_t(data[1 + i]);
    for (size_t bit = 0; bit < 8; ++bit) {
      // Byte 1 with the value 0x41 adds record indexes 9 and 15. Bits past the last record are
      // dropped, and a zero bit removes nothing, so another character's set needs ForgetHeld and
      // Clear first.
      const size_t r = i * 8 + bit;
      if (r < Records.size() && (b & (0x80 >> bit)) != 0)
        AddPost(int32_t(Records[r].Number), false);
    }
  }
}

void TYm_OfficerView::Clear() {
  PostList->Clear();
  PostScrollBar->Reset();
  NameLine->Clear();
  DescriptionList->Clear();
  // Keeps Draw from painting the figure until a record is shown again.
  DetailShown = 0;
}

void TYm_OfficerView::ForgetHeld() {
  for (TOfficerRecord& r : Records) r.Held = 0;
  std::fill(HeldBits.begin(), HeldBits.end(), uint8_t(0));
}

void TYm_OfficerView::ShowDetail(const TOfficerRecord& record) {
  NameLine->Clear();
  NameLine->AddLine(record.Name);
  // Puts the bar back to its start so that a new description does not open scrolled.
  DescriptionScrollBar->Reset();
  DescriptionList->Clear();
  DescriptionList->AddText(record.Description, OfficerDescriptionColour, false, 0);
  Figure->LoadNpcRecord(uint16_t(record.Number), false);
  Figure->SetAction(OfficerPose);
  DetailShown = 1;
}

void TYm_OfficerView::ShowPost(int32_t line) {
  NameLine->Clear();
  DescriptionList->Clear();
  if (line < 0 || line >= PostList->GetCount()) return;
  if (const TOfficerRecord* d = FirstNamed(PostList->GetLine(line))) ShowDetail(*d);
}

void TYm_OfficerView::NextPage() {
  PostScrollBar->PageDownSilently();
}

void TYm_OfficerView::PreviousPage() {
  PostScrollBar->PageUp();
}

std::string TYm_OfficerView::PageText() const {
  // Counting at least one full page makes an empty list read "1/1". With 23 lines and position 10
  // the result is "2/3".
  const int32_t total = std::max(PostScrollBar->Total, PageLines);
  const int32_t pages = total / PageLines + (total % PageLines ? 1 : 0);
  const int32_t page = PostScrollBar->Position / PageLines + 1;
  return std::to_string(page) + "/" + std::to_string(pages);
}

void TYm_OfficerView::Draw() {
  TPx_Form::Draw();
  const std::string page = PageText();
  PageLine->Clear();
  PageLine->AddLine(page);
  // Allows 8 pixels a character and centres the line on x 155: "2/3" is 24 wide and starts at 143.
  PageLine->Width = 8 * int32_t(page.size());
  PageLine->Left = 155 - PageLine->Width / 2;
  const TPoint at = GetScreenPos();
  if (PicDB) {
    if (ListPicture >= 0) PicDB->Draw(ListPicture, at.X + 108, at.Y + 20, true);
    if (DescribePicture >= 0) PicDB->Draw(DescribePicture, at.X + 408, at.Y + 20, true);
  }
  if (DetailShown == 0) return;
  Figure->ScreenX = at.X + 510;
  Figure->ScreenY = at.Y + 260;
  DrawWholeFigure(*Figure);
}
