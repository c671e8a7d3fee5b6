/*
 * Offers the teleport destinations whose task mark is earned, asks for confirmation and sends the
 * request. Show rebuilds WarpOffered from the table, FillPage puts up to eight of its record
 * numbers into the button tags, and a click runs SelectDest, Ask and, once confirmed, SendWarp.
 * Ask leaves the request fields in PendingRequest for the send, and RevWarp takes the server's
 * answer.
 */
#include "games/warp_menu.h"

#include "core/protocol.h"
#include "games/apparatus_menu.h"
#include "games/warp_table.h"
#include "items/mark_table.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TUb_WarpMenu* Ub_WarpMenu = nullptr;
std::array<uint16_t, 257> WarpOffered{};

namespace {
constexpr int32_t WarpNoticeMs = 1200;
constexpr int32_t WarpRefusedMs = 3000;
constexpr uint16_t NoWarpMap = 10701;
constexpr int32_t WarpPerPage = 8;

void WarpSay(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

// Whether the player has earned the task mark of a Mark.Dat id; an id the table lacks unlocks
// nothing.
bool MarkEarned(uint16_t markId) {
  if (!Player || !FMark) return false;
  const uint16_t record = FMark->IndexOf(markId);
  if (record == 0) return false;
  return Player->GetMark(FMark->GetMarkNo(record)) == 1;
}
}  // namespace

TUb_WarpMenu::TUb_WarpMenu() : Table(std::make_unique<TFWarp>()) {
  Name = "Ub_WarpMenu";
  Setup("form_module", 0, 0, 270, 145, true, 0, 0, 200, 180);
  SetMargins(64, 68, 44, 14);
  Visible = false;
  Page = 1;
  Table->LoadFromFile();
  CloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, [this] { Hide(); });
  for (int32_t i = 1; i <= WarpPerPage; ++i) {
    TPx_Button& b = DestButtons[size_t(i - 1)];
    b.Setup("btn_UnKnown", (Width - 20) / 4 * ((i - 1) % 4) + 20, (i - 1) / 4 * 30 + 44, 44, 25);
    b.Enabled = false;
    b.OnLeftDownTag = [this](int32_t record) { SelectDest(uint16_t(record)); };
    AddChild(&b);
  }
  PrevButton.Setup("Arrow_L2", Width - 88, 104, 27, 19);
  PrevButton.Tag = 1;
  NextButton.Setup("Arrow_R2", Width - 44, 104, 27, 19);
  NextButton.Tag = 2;
  for (TPx_Button* arrow : {&PrevButton, &NextButton}) {
    arrow->OnLeftDownTag = [this](int32_t direction) { Arrow(direction); };
    AddChild(arrow);
  }
}

// Defined here, where warp_table.h is included: the header only declares TFWarp, and unique_ptr
// needs the full type to delete it.
TUb_WarpMenu::~TUb_WarpMenu() = default;

void TUb_WarpMenu::Show() {
  if (!Player) return;
  if (Player->MapNo == NoWarpMap) return WarpSay("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", WarpNoticeMs);
  if (Player->FightState != 0) return WarpSay("ในระหว่างการต่อสู้ ไม่สามารถใช้", WarpNoticeMs);
  ListCount = 0;
  WarpOffered = {};
  // Record 0 is the header, so the scan starts at 1. The table holds at most 255 destinations, so
  // ListCount stays inside the 257 entries, of which entry 0 is not used.
  for (uint16_t r = 1; r <= Table->Count(); ++r) {
    const uint16_t mark = Table->MarkId(r);
    if (mark != 0 && MarkEarned(mark)) WarpOffered[size_t(++ListCount)] = r;
  }
  Page = 1;
  // Rounds up to whole pages: 16 destinations give 2 pages, 17 give 3, and an empty list still has
  // one page of disabled buttons.
  PageCount = ListCount == 0 ? 1 : uint8_t((ListCount + 7) / 8);
  FillPage();
  TPx_Form::Show();
}

void TUb_WarpMenu::FillPage() {
  for (int32_t i = 1; i <= WarpPerPage; ++i) {
    TPx_Button& b = DestButtons[size_t(i - 1)];
    // The place in the 1-based list: the third button of page 2 stands for entry 11.
    const int32_t p = (Page - 1) * WarpPerPage + i;
    if (p <= ListCount && p < int32_t(WarpOffered.size())) {
      const uint16_t record = WarpOffered[size_t(p)];
      b.PictureIndex = PictureNamed("btn_w" + std::to_string(Table->WarpId(record)));
      b.Tag = record;
      b.Enabled = true;
    } else {
      b.PictureIndex = PictureNamed("btn_UnKnown");
      b.Tag = 0;
      b.Enabled = false;
    }
  }
}

void TUb_WarpMenu::Arrow(int32_t direction) {
  if (direction == 1 && Page > 1) --Page;
  if (direction == 2 && Page < PageCount) ++Page;
  FillPage();
}

void TUb_WarpMenu::SelectDest(uint16_t record) {
  // The box's running time, as a date-time: the menu is of no use once it has run out.
  const double end = Tq_ApparatusMenu ? Tq_ApparatusMenu->EndTime : 0;
  if (Now() > end) return WarpSay("กล่องกลไกจำเป็นต้องมีจำนวนเวลาจึงจะใช้ได้", WarpNoticeMs);
  Ask(1, record);
}

void TUb_WarpMenu::Ask(uint8_t subCode, uint16_t record) {
  // Cleared first, so a record without a warp id leaves no earlier request behind. Warp id 300
  // with record 7 gives the bytes 44, 1 and 7; a record number fits one byte because the table
  // ends at 255.
  PendingRequest.clear();
  const uint16_t warpId = Table->WarpId(record);
  if (warpId == 0) return;
  PendingRequest = TFConnect::WordToStr2(warpId) + char(uint8_t(record));
  if (subCode == 2) PendingRequest += char(BagSlot);
  if (!Px_AskPanel) return;
  const std::string format = cp874("ท่านยืนยันจะเคลื่อนย้ายไปที่ %s หรือไม่?");
  const std::string name = Table->Name(record);
  const size_t at = format.find("%s");
  const std::string text = format.substr(0, at) + name + format.substr(at + 2);
  Px_AskPanel->Ask(
      text, false, [this] { SendWarp(); }, [this] { Show(); });
}

void TUb_WarpMenu::SendWarp() {
  if (FConnect) FConnect->Send(68, 1);
}

void TUb_WarpMenu::RevWarp(const std::string& data) {
  RevWarpOf(1, data);
}

void TUb_WarpMenu::RevWarpOf(uint8_t menu, const std::string& data) {
  if (data.size() < 1 || uint8_t(data[0]) != menu) return;
  // An answer without a second byte counts as 0, the success case, and closes the menu.
  const uint8_t result = data.size() >= 2 ? uint8_t(data[1]) : 0;
  if (result == 0)
    Hide();
  else
    WarpSay("ตอนนี้ไม่สามารถใช้เทพท่องสุดพลัง", WarpRefusedMs);
}
