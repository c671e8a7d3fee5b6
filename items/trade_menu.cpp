/*
 * Runs the window in which two players trade bag items and money. Open finds the partner on the
 * map and resets the window, Frame mirrors the player's bag into the own cells, and clicks on
 * those cells mark stacks. ConfirmClick freezes the marks and the money into OfferedSlots and
 * OfferedMoney and swaps the confirm button for the trade button. TradeClick and CancelClick only
 * send a Decision; neither closes the window. The partner's cells are filled from the server's
 * offer alone.
 */
#include "items/trade_menu.h"

#include <limits>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "games/sport_manage.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

THx_TradeMenu* Hx_TradeMenu = nullptr;

namespace {
constexpr int32_t TradeCellSize = 36;
constexpr size_t TradeEntrySize = 11;
constexpr uint8_t TradeArmyCategory = 53, TradeForbidden = 0x02, TradeArmyBound = 0x01;

// Lays the cells out in rows of five, starting from index 1. Index 7 gives k = 6, so column 1 and
// row 1: 36 right of the first cell and 36 below it. Index 0 lands on the same spot as index 1 and
// is therefore hidden.
THx_TradeImage* TradeCell(THx_TradeMenu* form, uint8_t kind, int32_t i, int32_t left) {
  auto* c = new THx_TradeImage(form);
  const int32_t k = i == 0 ? 0 : i - 1;
  c->Setup("", left + TradeCellSize * (k % 5), 60 + TradeCellSize * (k / 5), TradeCellSize,
           TradeCellSize, true, 0, 0, 32, 32);
  c->SetKindAndIndex(kind, 255);
  // For an own cell the tag is also the bag slot, which LeftDown uses to look the stack up.
  c->Tag = i;
  c->Visible = i != 0;
  return c;
}

// The money text as a 32-bit number; nothing for a text that is not one.
bool TradeMoney(const std::string& text, int32_t& money) {
  // Leaves money untouched on failure. A sign or a space is refused like any other character that
  // is not a digit.
  if (text.empty()) return false;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    // Checked after each digit, so the 64-bit sum cannot overflow however long the text is.
    // 2147483647 passes; 2147483648 is refused at its last digit.
    if (n > std::numeric_limits<int32_t>::max()) return false;
  }
  money = int32_t(n);
  return true;
}
}  // namespace

// The cells.

void THx_TradeImage::SetItem(uint16_t itemId, uint8_t count, uint8_t a1, uint8_t a2, uint8_t a3,
                             uint8_t a4, uint8_t a5, uint32_t extra) {
  ItemId = itemId;
  // The item table turns the id into a picture number, and that number's decimal text is the
  // picture's name in the store. Without either table the index is -1, the same value Empty sets.
  PictureIndex =
      PicDB && FItem ? PicDB->GetIndex(std::to_string(FItem->GetPictureNumber(itemId))) : -1;
  Count = count;
  SetHint(FItem ? FItem->GetName(itemId) : std::string());
  Attributes = {a1, a2, a3, a4, a5};
  Extra = extra;
}

// Attributes and Extra keep their old values here; the next SetItem overwrites them.
void THx_TradeImage::Empty() {
  Marked = 0;
  Count = 0;
  PictureIndex = -1;
  ItemId = 0;
  SetHint(std::string());
}

void THx_TradeImage::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  THx_ItemImage::LeftDown(Shift, X, Y);
  auto* menu = dynamic_cast<THx_TradeMenu*>(Parent);
  if (!menu) return;
  // The refusals come before the test of the cell's kind, so a click on a partner cell can bring
  // up a notice too, although only own cells take a mark.
  const uint16_t id = uint16_t(ItemId);
  const bool sameArmy = menu->SameArmy();
  const bool armyItem = FItem && FItem->GetCategory(id) == TradeArmyCategory;
  if (armyItem && !sameArmy) return ServiceNotice("กองทัพเดียวกันจึงจะสามารถซื้อขายสิ่งของนี้", 1200);
  // Items of the army category were settled by the line above and skip both flag tests; other
  // items may be forbidden outright or bound to the army.
  if (!armyItem && FItem) {
    if ((FItem->GetRestrictions(id) & TradeForbidden) != 0)
      return ServiceNotice("สิ่งของนี้ห้ามซื้อขาย", 1200);
    if ((FItem->GetTradeFlags(id) & TradeArmyBound) != 0 && !sameArmy)
      return ServiceNotice("กองทัพเดียวกันจึงจะสามารถซื้อขายสิ่งของนี้", 1200);
  }
  // The range test guards the bag access, since the tag is used as an index.
  if (Player && Tag >= 1 && Tag <= 25 && Player->Bag[size_t(Tag)].InDelivery != 0)
    return ServiceNotice("สิ่งของนี้กำลังส่งด่วน,ไม่สามารถซื้อขาย", 1200);
  // After confirming, marks no longer change, because OfferedSlots was already built from them.
  if (Kind == 4 && menu->Confirmed == 0) Marked = Marked != 0 ? 0 : 1;
}

void THx_TradeImage::Draw() {
  THx_ItemImage::Draw();
  if (Marked == 0) return;
  const TPoint at = GetScreenPos();
  FillAlphaRect(TRect{at.X, at.Y, at.X + 33, at.Y + 33}, 0x0000FF, 80);
}

// The window.

THx_TradeMenu::THx_TradeMenu(TPx_GrBasic* AParent) {
  if (AParent) AParent->AddChild(this);
  Name = "TradeMenu";
  SetupStrip(*this, "Form_Trade", 360, 450, 418, 321);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  for (int32_t i = 0; i < 26; ++i) {
    PartnerCells[size_t(i)] = TradeCell(this, 3, i, 20);
    OwnCells[size_t(i)] = TradeCell(this, 4, i, 223);
  }
  PartnerName = MakeValueField(this, 20, 35, 160, 20, 0x0841, false);
  OwnName = MakeValueField(this, 220, 35, 160, 20, 0x0841, false);
  PartnerMoney = MakeValueField(this, 45, 242, 128, 24, 0xFFFF, true);
  PartnerMoney->ReadOnly = true;
  OwnMoney = MakeValueField(this, 248, 242, 128, 24, 0xFFFF, true);
  BothOkButton = MakeUnfocusedButton(this, "btn_BothOk", 79, 281, 70, 25);
  BothOkButton->OnLeftUp = [this] { ConfirmClick(); };
  TradeButton = MakeUnfocusedButton(this, "btn_Trade", 177, 281, 70, 25);
  TradeButton->Visible = false;
  TradeButton->OnLeftUp = [this] { TradeClick(); };
  CancelButton = MakeUnfocusedButton(this, "btn_Cancel", 275, 281, 70, 25);
  CancelButton->ReleaseSound = true;
  CancelButton->OnLeftUp = [this] { CancelClick(); };
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 20, 5, 17, 17);
  CloseSmall->SetHint("[ESC]");
  CloseSmall->ReleaseSound = true;
  // The small close button acts like the cancel button: it sends the decision and leaves the
  // window open until the server's result hides it.
  CloseSmall->OnLeftUp = [this] { CancelClick(); };
}

bool THx_TradeMenu::SameArmy() const {
  const TPlayers* partner = Players[size_t(PartnerSlot)];
  const uint32_t theirs = partner ? partner->OrganId : 0;
  return Player && Player->OrganId == theirs;
}

void THx_TradeMenu::Open(int32_t partnerId) {
  const int32_t slot = HumManage ? HumManage->IndexOfId(partnerId) : 0;
  // Slot 0 stands for a player who is not on the map. The window then stays as it is, with its
  // previous partner.
  const TPlayers* partner = slot != 0 ? Players[size_t(slot)] : nullptr;
  if (!partner) return;
  PartnerSlot = slot;
  PartnerName->SetText(partner->Name);
  Show();
}

void THx_TradeMenu::Show() {
  TPx_Form::Show();
  PartnerMoney->SetText("0");
  OwnMoney->SetText("0");
  OwnName->SetText(Player ? Player->Name : std::string());
  // The partner's cells are emptied because a new offer fills only as many as it has entries. The
  // own cells need only lose their marks; Frame copies the bag into them again.
  for (size_t i = 1; i < 26; ++i) {
    PartnerCells[i]->Empty();
    OwnCells[i]->Marked = 0;
  }
  Confirmed = 0;
  BothOkButton->Visible = true;
  TradeButton->Visible = false;
}

void THx_TradeMenu::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  PartnerName->TextColor = OwnName->TextColor = PartnerMoney->TextColor = Colour;
  for (size_t i = 0; i < 26; ++i) PartnerCells[i]->TextColor = OwnCells[i]->TextColor = Colour;
}

// Runs on every frame while the window is visible, so bag changes made by the server appear
// without a message to this window.
void THx_TradeMenu::RefreshOwnCells() {
  if (!Player) return;
  for (size_t i = 1; i < 26; ++i) {
    const TThing& s = Player->Bag[i];
    THx_TradeImage& c = *OwnCells[i];
    c.SourceSlot = int32_t(i);
    c.Count = s.Count;
    std::string name;
    s.GetItemName(name);
    c.SetHint(name);
    c.ItemId = s.Id;
    c.Attributes = {s.Wear, s.BonusElement, s.BonusValue, s.Resistance, s.GrowthLevel};
    c.Extra = s.GrowthPoints;
    c.PictureIndex = s.Id != 0 ? s.GetPictureIndex() : -1;
    // A stack that runs out loses its mark only before confirming; afterwards the marks keep
    // showing what was offered.
    if (Confirmed == 0 && s.Count == 0) c.Marked = 0;
  }
}

void THx_TradeMenu::Frame(TPx_HInputDevice* Device) {
  if (Visible) RefreshOwnCells();
  TPx_Form::Frame(Device);
}

void THx_TradeMenu::RevOffer(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  PartnerMoney->SetText(std::to_string(r.U32()));
  // Counted after the money has been read, so only the entries remain. Each takes 11 bytes: id 2,
  // count 1, four attributes 1 each, points 4. With 22 bytes left there are two entries; an
  // incomplete tail is ignored by the division.
  const size_t entries = r.Remaining() / TradeEntrySize;
  // The window has 25 cells for the partner: entries past them are not shown.
  for (size_t k = 0; k < entries && k < 25; ++k) {
    const uint16_t id = r.U16();
    const uint8_t count = r.U8();
    std::array<uint8_t, 4> a{};
    for (uint8_t& b : a) b = r.U8();
    const uint32_t points = r.U32();
    // The message carries no level, so the fifth attribute is worked out from the points.
    const uint8_t level = TCalculator::SkillLevelFromPoints(id, 0, points);
    // Shifted by one because cell 0 is hidden.
    PartnerCells[k + 1]->SetItem(id, count, a[0], a[1], a[2], a[3], level, points);
  }
}

void THx_TradeMenu::ConfirmClick() {
  if (OwnMoney->Text.empty()) OwnMoney->SetText("0");
  int32_t money = 0;
  // Text that is not a 32-bit number stops the confirmation silently, with the window still open
  // for editing.
  if (!TradeMoney(OwnMoney->Text, money)) return;
  if (!Player || money > Player->Money) return ServiceNotice("เงินทองบนตัวไม่พอ", 1200);
  // Send is given only the message numbers, so the amount and the slots must be stored before the
  // call. Each slot is one byte: marks on cells 2 and 7 give the two bytes 2 and 7.
  OfferedMoney = money;
  OfferedSlots.clear();
  for (size_t i = 1; i < 26; ++i)
    if (OwnCells[i]->Marked != 0) OfferedSlots += char(i);
  if (FConnect) FConnect->Send(25, 2);
  Confirmed = 1;
  BothOkButton->Visible = false;
  TradeButton->Visible = true;
}

void THx_TradeMenu::TradeClick() {
  if (SportManage && SportManage->Kind != 0) return ServiceNotice("ขณะนี้งดใช้ Function นี้", 1200);
  // Set before Send, as the same message 25/3 serves both trading and cancelling and only this
  // value tells them apart.
  Decision = 1;
  if (FConnect) FConnect->Send(25, 3);
}

void THx_TradeMenu::CancelClick() {
  Decision = 2;
  if (FConnect) FConnect->Send(25, 3);
}
