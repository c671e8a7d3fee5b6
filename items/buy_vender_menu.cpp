#include "items/buy_vender_menu.h"

#include <algorithm>
#include <array>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "games/bee_menu.h"
#include "games/sport_manage.h"
#include "items/item_table.h"
#include "items/stall_goods_list.h"
#include "items/thing_manage.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/scroll_button.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_BuyVenderMenu* Hx_BuyVenderMenu = nullptr;

namespace {
constexpr size_t StallGoodsHead = 18, StallGoodsEntry = 16;
constexpr uint32_t StallHighlight = 0xC10101;  // red 1, green 1, blue 193
constexpr int32_t StallQuantityMost = 50;

void StallBuyRefusal(const char* utf8) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), 1200);
}

uint16_t StallRecordU16(const TItemRecord& r, size_t at) {
  return uint16_t(r[at] | r[at + 1] << 8);
}

int32_t StallRecordI32(const TItemRecord& r, size_t at) {
  return int32_t(uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
                 uint32_t(r[at + 3]) << 24);
}

// "+" and the number when positive, the number with its minus sign otherwise.
std::string StallSigned(int64_t n) {
  return n > 0 ? "+" + std::to_string(n) : std::to_string(n);
}

constexpr std::array<const char*, 6> StallElementNames{"ไม่มี", "ดิน", "น้ำ", "ไฟ", "ลม", "จิต"};

std::string StallElementName(uint32_t e) {
  return e < StallElementNames.size() ? cp874(StallElementNames[e]) : std::string();
}

const char* StallEffectLabel(uint16_t kind) {
  switch (kind) {
    case 25:
      return " HP";
    case 26:
      return " SP";
    case 64:
      return "ความซื่อสัตย์:";
    case 207:
      return " HP สูงสุด";
    case 208:
      return " SP สูงสุด";
    case 210:
      return " โจมตี";
    case 211:
      return " ป้องกัน";
    case 212:
      return " ปัญญา";
    case 214:
      return " ว่องไว";
    default:
      return nullptr;
  }
}

bool StallWornWhenUsed(uint16_t id) {
  return id == 23023 || id == 23085 || id == 23179 || id == 23180 || id == 23198 || id == 23206;
}

const char* StallCondition(uint16_t id, uint8_t a1) {
  if (a1 == 0) return " ดี";
  if (a1 < 100 || (a1 > 100 && a1 < 150)) return StallWornWhenUsed(id) ? " ใช้ไปแล้ว" : " ดี";
  if (a1 == 100) {
    const bool worn =
        (id >= 23086 && id <= 23089) || (id >= 23135 && id <= 23138) || StallWornWhenUsed(id);
    return worn ? " ใช้ไปแล้ว" : " ดี";
  }
  if (a1 < 200) return " พอใช้";
  if (a1 < 250) return " บกพร่อง";
  return " เสียแล้ว";
}

std::string StallResistance(uint8_t a4) {
  switch (a4) {
    case 0:
      return cp874("ไม่มี");
    case 1:
      return cp874("น้ำแข็งปิดคลุม");
    case 2:
      return cp874("ลมสลาตัน");
    case 3:
      return cp874("ปิศาจต้นไม้");
    case 5:
      return cp874("โจมตีสลบ");
    case 6:
      return cp874("หลับไหล");
    case 171:
      return cp874("ถูกพิษ");
    case 173:
      return cp874("สับสนวุ่นวาย");
    default:
      return std::to_string(a4);
  }
}

// The description of a goods line from the item's record and the entry's attributes.
std::string StallGoodsDescription(const TItemRecord& r, const THx_BuyVenderMenu::TGoods& g) {
  std::string text;
  for (size_t b = 1; b <= 2; ++b) {
    const uint16_t kind = StallRecordU16(r, 30 + 2 * b);
    const int32_t v = StallRecordI32(r, 34 + 4 * b);
    if (v == 0 || v == 100) continue;
    const char* label = StallEffectLabel(kind);
    // A kind without a label adds nothing.
    if (label) text += cp874(label) + StallSigned(int64_t(v) - 100);
  }
  const uint8_t e = r[98];
  if (e != 0 || g.A5 >= 1) {
    int64_t bonus = g.A5;
    const int32_t value = StallRecordI32(r, 99);
    if (value != 0 && value != 100) bonus += int64_t(value) - 100;
    std::string part = " " + StallElementName(e);
    if (bonus > 0) part += ":+" + std::to_string(bonus);
    if (bonus < 0) part += ":" + std::to_string(bonus);
    text += part + " ";
  }
  if (g.A2 >= 1 && g.A2 <= 5) {
    text += cp874("คุณสมบัติอื่น:") + StallElementName(g.A2);
    if (g.A3 > 100) text += "+" + std::to_string(g.A3 - 100);
    if (g.A3 >= 1 && g.A3 <= 99) text += std::to_string(int32_t(g.A3) - 100);
  }
  if (r[83] != 0) text += cp874(" จำกัดระดับ") + std::to_string(r[83]);
  if (r[48] >= 1 && r[48] <= 6)
    text += cp874(StallCondition(g.ItemId, g.A1)) + " " + cp874("ต่อต้าน") + StallResistance(g.A4);
  const uint8_t category = r[21];
  if (category == 20 || category == 21 || category == 22 || category == 37 || category == 38 ||
      category == 51 || category == 58 || category == 65) {
    const size_t n = std::min<size_t>(r[115], r.size() - 116);
    text.assign(reinterpret_cast<const char*>(r.data()) + 116, n);
  }
  return text;
}
}  // namespace

THx_BuyVenderMenu::THx_BuyVenderMenu() {
  Name = "BuyVenderMenu";
  SetupStrip(*this, "form_BuyQ_Npc", (ScreenWidth - 452) / 2, (ScreenHeight - 250) / 2, 452, 250);
  PixelHitTest = false;
  Visible = false;
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 23, 5, 17, 17);
  CloseSmall->OnLeftUp = [this] { Hide(); };
  GoodsList = new THx_SelectText(this);
  GoodsList->Setup("", 19, 60, 402, 139);
  GoodsList->TextColor = 0xFC00;
  GoodsList->SetLineHeight(34);
  for (int32_t i = 0; i <= 10; ++i) GoodsList->Add("hi-" + std::to_string(i));
  ScrollBar = new TPx_ScrollButton(this);
  ScrollBar->Setup("rail_H3", 424, 59, 16, 142, true, 0, 0, 15, 201);
  ScrollBar->SetPicture("bar_H3", 0, 0, 12, 130);
  ScrollBar->SetEndSizes(10, 16);
  ScrollBar->CanFocus = false;
  GoodsList->SetScrollBar(ScrollBar);
  GoodsList->OnClickSelect = [this](int32_t line) { Selected = uint8_t(line); };
  GoodsList->OnDblSelect = [this](int32_t line) { BuyOneOf(line); };
  UpArrow = MakeUnfocusedButton(this, "arrow_up1", 55, 207, 10, 9);
  DownArrow = MakeUnfocusedButton(this, "arrow_dw1", 55, 220, 10, 9);
  QuantityEditor = new TPx_Editor(this);
  QuantityEditor->Setup("", 72, 210, 68, 16);
  QuantityEditor->TextColor = 0xFFFF;
  QuantityEditor->TextBackColor = 0;
  QuantityEditor->Alignment = 2;
  QuantityEditor->InputKind = 1;
  QuantityEditor->MaxLength = 2;
  QuantityEditor->LengthLimited = true;
  QuantityEditor->SetText("1");
  UpArrow->OnLeftUp = [this] {
    const int32_t n = QuantityEditor->Number().value_or(0);
    if (n < StallQuantityMost) QuantityEditor->SetText(std::to_string(n + 1));
  };
  DownArrow->OnLeftUp = [this] {
    const int32_t n = QuantityEditor->Number().value_or(0);
    if (n > 1) QuantityEditor->SetText(std::to_string(n - 1));
  };
  BuyButton = MakeUnfocusedButton(this, "btn_Buy", 151, 206, 34, 25);
  // A quantity that is no number buys nothing.
  BuyButton->OnLeftUp = [this] {
    if (const auto n = QuantityEditor->Number()) SendBuy(*n);
  };
  BuyAllButton = MakeUnfocusedButton(this, "btn_BuyAll", 190, 206, 44, 25);
  BuyAllButton->OnLeftUp = [this] {
    if (Selected < Records.size()) SendBuy(Records[Selected].Count);
  };
  CloseButton = MakeUnfocusedButton(this, "btn_Close", 353, 206, 70, 25);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { Hide(); };
  PricePicture = PicDB ? PicDB->GetIndex("OnePrice") : -1;
}

const THx_BuyVenderMenu::TGoods* THx_BuyVenderMenu::Goods(int32_t line) const {
  return line >= 0 && size_t(line) < filled_ ? &Records[size_t(line)] : nullptr;
}

void THx_BuyVenderMenu::RevStallGoods(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  SellerId = r.U32();
  GoodsList->Clear();
  filled_ = 0;
  // The handler's bytes start after the code byte.
  const size_t length = data.size() + 1;
  const size_t entries = length > StallGoodsHead ? (length - StallGoodsHead) / StallGoodsEntry : 0;
  // A stall holds at most eight stacks: entries past the ten records are not shown.
  for (size_t k = 0; k < entries && k < GoodsRecords; ++k) {
    TBodyReader e = BodyAt(data, StallGoodsHead + StallGoodsEntry * k);
    TGoods g;
    g.Slot = e.U8();
    g.ItemId = e.U16();
    g.Count = e.U8();
    g.A1 = e.U8();
    g.Price = e.I32();
    g.A2 = e.U8();
    g.A3 = e.U8();
    g.A4 = e.U8();
    g.Points = e.U32();
    g.A5 = TCalculator::SkillLevelFromPoints(g.ItemId, 0, g.Points);
    Records[k] = g;
    filled_ = k + 1;
    const TItemRecord* rec = FItem ? FItem->Record(g.ItemId) : nullptr;
    GoodsList->AddBmpStr(FItem ? FItem->GetName(g.ItemId) : std::string(),
                         rec ? StallGoodsDescription(*rec, g) : std::string(), g.Price);
  }
  QuantityEditor->SetText("1");
  Show();
}

void THx_BuyVenderMenu::SendBuy(int32_t count) {
  if (SportManage && SportManage->Kind != 0) return StallBuyRefusal("ขณะนี้งดใช้ Function นี้");
  const TGoods* g = Goods(Selected);
  if (!Player || !g) return;
  if (g->Price > Player->Money) return StallBuyRefusal("เงินทองไม่พอ");
  if (!ThingManage || ThingManage->FirstFreeBagSlot() == 0)
    return StallBuyRefusal("บนตัวไม่มีที่ว่างสามารถวางสิ่งของที่ซื้อมา");
  BuyCount = uint8_t(count);
  if (FConnect) FConnect->Send(23, 33);
}

void THx_BuyVenderMenu::BuyOneOf(int32_t line) {
  const TGoods* g = Goods(line);
  if (!g || !Player) return;
  if (g->Price > Player->Money) return StallBuyRefusal("เงินทองไม่พอ");
  Selected = uint8_t(line);
  if (!Hx_BeeMenu) return;
  Hx_BeeMenu->AskBuyOne(g->ItemId);
}

void THx_BuyVenderMenu::Show() {
  GoodsList->ScrollToTop();
  TPx_Form::Show();
}

void THx_BuyVenderMenu::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  GoodsList->SetAllColors(Colour);
  GoodsList->TextColor = Colour;
  GoodsList->WhiteText = Colour == 0xFFFF;
}

void THx_BuyVenderMenu::Draw() {
  const TPoint at = GetScreenPos();
  if (PicDB && PictureIndex != -1) PicDB->Draw(PictureIndex, at.X, at.Y, true);
  const int32_t row = int32_t(Selected) - GoodsList->TopIndex;
  if (row >= 0 && row <= 3) {
    const TPoint list = GoodsList->GetScreenPos();
    FillAlphaRect(
        TRect{list.X, list.Y + 34 * row, list.X + GoodsList->Width, list.Y + 34 * (row + 1) - 2},
        StallHighlight, 55);
  }
  if (PicDB && PricePicture != -1) PicDB->Draw(PricePicture, at.X + 351, at.Y + 37, true);
}
