/*
 * Runs the points shop from opening to purchase request. RevOpen stores the balance and marks,
 * then Show calls Prepare, which refreshes the goods from the item table and counts the pages, and
 * ShowPage fills the list for the current Page. A double click reaches BuyClick, which records the
 * choice, checks bag and balance and asks; Confirm then sends 23/50. The balance lives in Player
 * and the goods in a global array, so neither belongs to the form.
 */
#include "games/point_card_form.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/number_strips.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

std::array<TPointGoods, 11> PointGoods;
TPointCardForm* PointCardForm = nullptr;

namespace {
constexpr int32_t PointNoticeMs = 1200;
constexpr int32_t GoodsPerPage = 4;
constexpr size_t MostGoods = 10;
constexpr uint16_t PointTextColour = 0x0841;

void PointSay(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), PointNoticeMs);
}

// A short text of the item record at `at`: its length byte, then at most `most` bytes.
std::string RecordShortText(const TItemRecord& record, size_t at, size_t most) {
  // The third limit keeps the copy inside the record: with `at` 115 the text starts at 116,
  // leaving size - 116 bytes. `at` must be below the record's size, or the unsigned subtraction
  // wraps.
  const size_t length = std::min<size_t>({record[at], most, record.size() - at - 1});
  return std::string(record.begin() + std::ptrdiff_t(at + 1),
                     record.begin() + std::ptrdiff_t(at + 1 + length));
}

int32_t Balance() {
  return Player ? Player->ShopPoints : 0;
}
}  // namespace

TPointCardForm::TPointCardForm() {
  Name = "PointCardForm";
  SetupStrip(*this, "Form_ItemsOnSale", 66, 160, 668, 280);
  Visible = false;
  const auto close = [this] { Hide(); };
  CloseButton = MakeCloseButton(this, "btn_close", 569, 236, 70, 25, close);
  CloseButton->SetHint(cp874("ปุ่มปิด"));
  SmallCloseButton = MakeCloseButton(this, "btn_close_s", 645, 5, 17, 17, close);
  SmallCloseButton->SetHint(cp874("ปุ่มปิด"));
  SetupFixedButton(*this, PreviousButton, "Arrow_L2", 200, 240, 27, 19);
  PreviousButton.SetHint(cp874("หน้าที่แล้ว"));
  PreviousButton.OnLeftUp = [this] { PreviousPage(); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", 330, 240, 27, 19);
  NextButton.SetHint(cp874("หน้าถัดไป"));
  NextButton.OnLeftUp = [this] { NextPage(); };
  GoodsList.SetBounds(19, 60, 620, 140);
  GoodsList.RowPitchPx = 35;
  GoodsList.TextIndent = 40;
  GoodsList.TextColor = PointTextColour;
  GoodsList.SelectColor = 0x2E32FF;  // RGB(255, 50, 46)
  GoodsList.SetHighlightPulse(50, 5, 0);
  GoodsList.OnDblSelect = [this](int32_t row) { BuyClick(row); };
  AddChild(&GoodsList);
}

void TPointCardForm::RevOpen(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  // Cleared first, so marks from an earlier opening do not linger.
  Marks = {};
  const uint32_t balance = r.U32();
  if (Player) Player->ShopPoints = int32_t(balance);
  // Every byte left is an entry number; 11 and above would fall outside Marks and are skipped.
  while (!r.AtEnd()) {
    const uint8_t entry = r.U8();
    if (entry < Marks.size()) Marks[entry] = 1;
  }
  Show();
}

void TPointCardForm::Show() {
  TPx_FixedForm::Show();
  // Prepare runs on every showing but leaves Page alone, so the window reopens on the page last
  // viewed.
  Prepare();
}

void TPointCardForm::Prepare() {
  GoodsCount = 0;
  for (size_t n = 1; n <= MostGoods; ++n) {
    TPointGoods& g = PointGoods[n];
    if (g.ItemId == 0) continue;
    ++GoodsCount;
    TItemRecord record{};
    if (FItem) FItem->GetRecord(g.ItemId, record);
    g.Name = FItem ? FItem->GetName(g.ItemId).substr(0, 20) : std::string();
    g.PictureNo = FItem ? FItem->GetPictureNumber(g.ItemId) : 0;
    g.Description = RecordShortText(record, 115, 254);
  }
  // Rounds up: 9 goods give 9 / 4 = 2 plus 1 for the remainder, so 3 pages, while 8 give 2. No
  // goods give 0, which NextPage treats as nowhere to go.
  PageCount = uint8_t(GoodsCount / GoodsPerPage + (GoodsCount % GoodsPerPage != 0 ? 1 : 0));
  ShowPage();
}

void TPointCardForm::ShowPage() {
  GoodsList.Clear();
  GoodsList.RowData.clear();
  const int32_t first = (Page - 1) * GoodsPerPage + 1;
  // Finds the page's last filled entry. Empty entries after it make no rows, but one before it
  // still gets a blank row, because BuyClick works out the entry from the row's position.
  int32_t last = 0;
  for (int32_t e = first; e < first + GoodsPerPage && e <= int32_t(MostGoods); ++e)
    if (PointGoods[size_t(e)].ItemId != 0) last = e;
  for (int32_t e = first; e <= last; ++e) {
    const TPointGoods& g = PointGoods[size_t(e)];
    GoodsList.AddWithPicture(g.Name, g.ItemId != 0 ? std::to_string(g.PictureNo) : std::string());
    // Pushed for blank rows too, so the price column stays level with the names.
    GoodsList.Column4.push_back(g.ItemId != 0 ? std::to_string(g.Price) : std::string());
  }
}

void TPointCardForm::NextPage() {
  if (PageCount > 1 && PageCount > Page) {
    ++Page;
    ShowPage();
  }
}

void TPointCardForm::PreviousPage() {
  if (Page > 1) {
    --Page;
    ShowPage();
  }
}

void TPointCardForm::BuyClick(int32_t row) {
  if (row < 0 || row >= GoodsPerPage) return;
  // Row 1 of page 2 is entry (2 - 1) * 4 + 1 + 1 = 6. Page 3 begins at entry 9, so its rows 2 and
  // 3 give 11 and 12 and are refused below.
  const int32_t entry = (Page - 1) * GoodsPerPage + row + 1;
  if (entry < 1 || entry > int32_t(MostGoods)) return;
  // Recorded before the checks, so even a refused click changes what ChosenPrice returns.
  ChosenEntry = uint8_t(entry);
  const TPointGoods& g = PointGoods[size_t(entry)];
  ChosenItemId = g.ItemId;
  // A first free slot of 0 means a full bag, which is reported before the price is looked at.
  if (!ThingManage || ThingManage->FirstFreeBagSlot() == 0)
    return PointSay("บนตัวไม่มีที่ว่างสามารถวางสิ่งของที่ซื้อมา");
  if (int64_t(g.Price) > int64_t(Balance())) return PointSay("คะแนนไม่พอ");
  if (g.ItemId == 0 || !Px_AskPanel) return;
  // Both callbacks hide this window, but only Confirm sends a request.
  Px_AskPanel->Ask(
      cp874("ซื้อหรือไม่") + g.Name + cp874("1ชิ้น"), false, [this] { Confirm(); }, [this] { Hide(); });
}

void TPointCardForm::Confirm() {
  Hide();
  if (FConnect) FConnect->Send(23, 50);
}

// Looks the price up when called instead of keeping the one seen at the click; with no entry
// chosen it is 0.
uint32_t TPointCardForm::ChosenPrice() const {
  return ChosenEntry >= 1 && ChosenEntry <= MostGoods ? PointGoods[ChosenEntry].Price : 0;
}

void TPointCardForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (TextRenderer) {
    const bool dark = TextColor == PointTextColour;
    TPoint end;
    TextRenderer->TextOut(at.X + (dark ? 272 : 210), at.Y + 245, dark ? 0 : 2, TextColor, 0, 150,
                          20, cp874("ตรวจสอบรายชื่อ:"), nullptr, 0, end);
  }
  // The page number ends at 262 and the page count starts at 282, so the gap between them holds
  // when either gains a digit.
  DrawNumberEndingAt(at.X + 262, at.Y + 245, Page, 11, 9, 10);
  DrawNumber(at.X + 282, at.Y + 245, PageCount, 11, 9, false, false);
  DrawNumberEndingAt(at.X + 330, at.Y + 212, Balance(), 11, 9, 10);
}
