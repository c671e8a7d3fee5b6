/*
 * Runs the window in which a player sets up a street stall. Marked bag cells are listed in stall
 * rows by PutClick and unlisted by TakeClick; a row only refers to a bag slot, and the goods stay
 * in the bag. StallClick checks the player, the place, the name and the prices, packs the rows
 * into Entries and asks the server to open. Player->StallOpen is the state everything hangs on:
 * while it is set, rows and style are fixed, and Frame follows the bag to show what has been sold.
 */
#include "items/vender_menu.h"

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "items/item_table.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_VenderMenu* Hx_VenderMenu = nullptr;

namespace {
constexpr uint16_t VenderTradingSkill = 14003;
constexpr size_t VenderNameMost = 14;
constexpr uint8_t VenderStyles = 6;
constexpr uint8_t VenderSaleChannel = 10;
constexpr uint8_t VenderSiegeField = 250;
constexpr uint8_t VenderNoSale = 0x02, VenderBound = 0x01;

void VenderSay(const char* utf8, int32_t ms = 1200) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
}

bool VenderStallOpen() {
  return Player && Player->StallOpen != 0;
}

// Shared by the shop name and the price fields, which differ only in what the constructor sets
// afterwards.
TPx_Editor* VenderField(THx_VenderMenu* form, int32_t left, int32_t top) {
  auto* e = new TPx_Editor(form);
  e->Setup("", left, top, 128, 24);
  e->TextColor = 0xFFFF;
  e->TextBackColor = 0;
  e->PixelHitTest = false;
  return e;
}

// Where a stall may never stand, whatever the place's rules say.
bool VenderForbiddenMap(uint16_t map) {
  // Asked only when the stall is to be opened. Toggle refuses just two of these maps by number, so
  // the window may open on a map where StallClick then refuses.
  switch (map) {
    case 10991:
    case 12180:
    case 12406:
    case 12407:
    case 12418:
    case 12419:
    case 49801:
    case 49802:
    case 49803:
    case 49909:
      return true;
    default:
      return map >= 54511 && map <= 54535;
  }
}

// The item of a bag stack copied into a cell of the window.
void VenderCopyStack(THx_ItemImage& cell, const TThing& s) {
  // Used for bag cells on every frame and for a stall row once, when the stack is put there. An
  // empty slot has id 0 and gets picture -1, which StallClick takes as a row to skip.
  cell.Count = s.Count;
  std::string name;
  s.GetItemName(name);
  cell.SetHint(name);
  cell.ItemId = s.Id;
  cell.Attributes = {s.Wear, s.BonusElement, s.BonusValue, s.Resistance, s.GrowthLevel};
  cell.Extra = s.GrowthPoints;
  cell.PictureIndex = s.Id != 0 ? s.GetPictureIndex() : -1;
}

void VenderDrawMark(const THx_ItemImage& cell, uint8_t marked) {
  if (marked == 0) return;
  const TPoint at = cell.GetScreenPos();
  FillAlphaRect(TRect{at.X, at.Y, at.X + 33, at.Y + 33}, 0x0000FF, 80);
}
}  // namespace

// The cells.

void THx_VenderBody::LeftDown(TShiftState, int32_t, int32_t) {
  // The tag indexes the bag, so it must lie in 1..25 before the stack is read.
  if (!ShownWithRoot() || !Player || Tag < 1 || Tag > 25) return;
  const uint16_t id = uint16_t(ItemId);
  if (FItem && (FItem->GetRestrictions(id) & VenderNoSale) != 0) return VenderSay("สิ่งของนี้ห้ามขาย");
  if (FItem && (FItem->GetTradeFlags(id) & VenderBound) != 0) return VenderSay("สิ่งของนี้ห้ามขาย");
  const TThing& s = Player->Bag[size_t(Tag)];
  // An empty slot or a stack already for sale takes no mark. A second click removes the mark
  // again.
  if (s.Id != 0 && s.ForSale == 0) Marked = Marked != 0 ? 0 : 1;
}

void THx_VenderBody::Draw() {
  THx_ItemImage::Draw();
  VenderDrawMark(*this, Marked);
}

void THx_VenderImage::Put(int32_t bagSlot) {
  if (!Player || bagSlot < 1 || bagSlot > 25) return;
  // The slot number is the row's link to the bag. FindStallCell, RefreshStallCells and StallClick
  // all work from it, and 0 means that the row is free.
  BagSlot = bagSlot;
  VenderCopyStack(*this, Player->Bag[size_t(bagSlot)]);
}

// Setting BagSlot to 0 is what frees the row. The price field is separate, so callers reset it
// themselves.
void THx_VenderImage::Clear() {
  Marked = 0;
  BagSlot = 0;
  PictureIndex = -1;
  Count = 0;
  SetHint(std::string());
  ItemId = 0;
}

void THx_VenderImage::LeftDown(TShiftState, int32_t, int32_t) {
  if (!ShownWithRoot()) return;
  // The mark chooses a row for TakeClick. Free rows cannot be marked, and an open stall lets none
  // be chosen.
  if (BagSlot != 0 && !VenderStallOpen()) Marked = Marked != 0 ? 0 : 1;
}

void THx_VenderImage::Draw() {
  THx_ItemImage::Draw();
  VenderDrawMark(*this, Marked);
}

// The window.

THx_VenderMenu::THx_VenderMenu(TPx_GrBasic* AParent) {
  if (AParent) AParent->AddChild(this);
  Name = "VenderMenu";
  SetupStrip(*this, "Form_Vender", 360, 450, 441, 462);
  PixelHitTest = false;
  Visible = false;
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 23, 5, 17, 17);
  CloseSmall->ReleaseSound = true;
  CloseSmall->OnLeftUp = [this] { Hide(); };
  for (size_t i = 0; i < BagCells.size(); ++i) {
    auto* c = new THx_VenderBody(this);
    // Cells count from 1 in rows of five: cell 12 gives k = 11, column 1 and row 2. Cell 0 shares
    // the place of cell 1 and stays hidden, so that the index equals the bag slot.
    const int32_t k = i == 0 ? 0 : int32_t(i) - 1;
    c->Setup("", 240 + 36 * (k % 5), 61 + 36 * (k / 5), 36, 36, true, 0, 0, 34, 34);
    c->Kind = 6;
    c->Tag = int32_t(i);
    c->Visible = i != 0;
    BagCells[i] = c;
  }
  PutButton = MakeUnfocusedButton(this, "btn_Bank_Gold_L", 206, 99, 27, 22);
  PutButton->OnLeftUp = [this] { PutClick(); };
  TakeButton = MakeUnfocusedButton(this, "btn_Bank_Gold_R", 207, 180, 27, 22);
  TakeButton->OnLeftUp = [this] { TakeClick(); };
  PreviousPicture = MakeUnfocusedButton(this, "Arrow_L2", 240, 301, 27, 19);
  PreviousPicture->OnLeftUp = [this] { StepStyle(-1); };
  NextPicture = MakeUnfocusedButton(this, "Arrow_R2", 391, 301, 27, 19);
  NextPicture->OnLeftUp = [this] { StepStyle(1); };
  ShopNameEditor = VenderField(this, 73, 45);
  for (size_t j = 0; j < StallCells.size(); ++j) {
    auto* c = new THx_VenderImage(this);
    const int32_t k = j == 0 ? 0 : int32_t(j) - 1;
    c->Setup("", 24, 106 + 37 * k, 36, 36, true, 0, 0, 34, 34);
    c->Kind = 7;
    c->Tag = int32_t(j);
    c->Visible = j != 0;
    StallCells[j] = c;
    TPx_Editor* price = VenderField(this, 73, 112 + 36 * k);
    price->Alignment = 2;
    price->InputKind = 1;
    // Nine digits hold the price to 999999999, which fits a signed 32-bit number.
    price->MaxLength = 9;
    price->LengthLimited = true;
    price->Visible = j != 0;
    PriceFields[j] = price;
  }
  StallButton = MakeUnfocusedButton(this, "btn_Stall", 81, 418, 70, 25);
  StallButton->OnLeftUp = [this] { StallClick(); };
  RestButton = MakeUnfocusedButton(this, "btn_Rest", 188, 418, 70, 25);
  RestButton->OnLeftUp = [this] { RestClick(); };
  CancelButton = MakeUnfocusedButton(this, "btn_Cancel", 296, 418, 70, 25);
  CancelButton->TextColor = 0xFFFF;
  CancelButton->ReleaseSound = true;
  CancelButton->OnLeftUp = [this] { Hide(); };
  PricePicture = PicDB ? PicDB->GetIndex("OnePrice") : -1;
  // Must come after the loops and the name field, because it writes to the rows, the price fields
  // and the name editor.
  ResetStallList();
}

// The reference is to the editor's own text, so it changes as the player types.
const std::string& THx_VenderMenu::ShopName() const {
  return ShopNameEditor->Text;
}

void THx_VenderMenu::ResetStallList() {
  // A name the player typed survives the reset; only an empty one is replaced by the default.
  if (ShopNameEditor->Text.empty()) ShopNameEditor->SetText(cp874("การค้าเล็กน้อย"));
  for (size_t j = 1; j < StallCells.size(); ++j) {
    StallCells[j]->Clear();
    PriceFields[j]->SetText("0");
  }
  Income = 0;
}

void THx_VenderMenu::LookUpStallPicture() {
  StallPicture = PicDB ? PicDB->GetIndex(StallSignName(Style)) : -1;
}

void THx_VenderMenu::Toggle() {
  // Hiding comes before all the checks, so a window that is open can be closed even where it could
  // not be opened.
  if (Visible) return Hide();
  if (!Player) return;
  if (Player->TeamState != 0) return VenderSay("ระหว่างตั้งกลุ่มไม่สามารถตั้งแผง");
  // The water war's maps have no stalls.
  if (Player->MapMode != 0) return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  if (Player->MapNo == 10991 || Player->MapNo == 49909) return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  if (IsCrossServerNumber(ServerNo)) return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  Show();
}

void THx_VenderMenu::Show() {
  // Looked up only while no picture is known; StepStyle does its own lookup after a change.
  if (StallPicture == -1) LookUpStallPicture();
  const bool open = VenderStallOpen();
  // Without an open stall each showing starts from empty rows, zero prices and zero income. An
  // open stall keeps its rows and income, so the window can be closed and reopened while selling.
  if (!open) ResetStallList();
  StallButton->Visible = !open;
  RestButton->Visible = open;
  TPx_Form::Show();
}

void THx_VenderMenu::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  for (THx_VenderBody* c : BagCells) c->TextColor = Colour;
  for (THx_VenderImage* c : StallCells) c->TextColor = Colour;
}

// Player must not be null here; Frame tests it before calling.
void THx_VenderMenu::RefreshBagCells() {
  const bool open = VenderStallOpen();
  for (size_t i = 1; i < BagCells.size(); ++i) {
    const TThing& s = Player->Bag[i];
    THx_VenderBody& c = *BagCells[i];
    c.SourceSlot = int32_t(i);
    VenderCopyStack(c, s);
    if (c.Count == 0) c.Marked = 0;
    // Comes last so that, with the stall open, the marks show what is for sale and replace
    // whatever was clicked before.
    if (open) c.Marked = s.ForSale;
  }
}

// Called only while the stall is open. Player must not be null here either.
void THx_VenderMenu::RefreshStallCells() {
  for (size_t j = 1; j < StallCells.size(); ++j) {
    THx_VenderImage& c = *StallCells[j];
    if (c.BagSlot < 1 || c.BagSlot > 25) continue;
    const TThing& s = Player->Bag[size_t(c.BagSlot)];
    // The stack has left the bag, for example by being sold out, so its row is freed and its price
    // reset.
    if (s.GetPictureIndex() == -1 || s.Id == 0) {
      c.Clear();
      PriceFields[j]->SetText("0");
    } else {
      // Only the count follows the bag; name, picture and attributes stay as Put copied them.
      c.Count = s.Count;
    }
  }
}

void THx_VenderMenu::Frame(TPx_HInputDevice* Device) {
  if (Visible && Player) {
    RefreshBagCells();
    if (VenderStallOpen()) RefreshStallCells();
  }
  TPx_Form::Frame(Device);
}

void THx_VenderMenu::Draw() {
  TPx_Form::Draw();
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  if (StallPicture != -1) PicDB->Draw(StallPicture, at.X + 310, at.Y + 300, true);
  if (PricePicture != -1) PicDB->Draw(PricePicture, at.X + 89, at.Y + 80, true);
  // The income line belongs to an open stall; the pictures above are drawn either way.
  if (!VenderStallOpen() || !TextRenderer) return;
  TPoint end;
  TextRenderer->TextOut(at.X + 238, at.Y + 248, 0, TextColor, 0, 200, 12,
                        cp874("ได้กำไร") + std::to_string(Income) + cp874("ตำลึง"), nullptr, 0, end);
}

void THx_VenderMenu::ClearMarks() {
  for (size_t i = 1; i < BagCells.size(); ++i) BagCells[i]->Marked = 0;
}

void THx_VenderMenu::RevStallPermit(const std::string& data) {
  PermitEnd = BodyAt(data, 2).Double();
  // The end is stored even when it has passed, but announced only while it lies ahead. Written as
  // a negated comparison, the test also returns for a value that is not a number.
  if (!(Now() < PermitEnd)) return;
  const std::string until = DateTimeMinutesText(PermitEnd);
  if (until.empty() || !Px_MsgPanel) return;
  Px_MsgPanel->ShowMessage(cp874("ได้รับอนุญาตให้ตั้งแผงถึงวันที่:") + until, 5000);
}

void THx_VenderMenu::RevSaleNotice(const std::string& data) {
  // The fields must be read in this order: kind 1 byte, id 2, count 1, money 4, which puts the
  // money at offset 6 of the whole body.
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const uint16_t id = r.U16();
  const uint8_t count = r.U8();
  const int32_t money = r.I32();
  std::string text;
  if (kind == 1)
    text = cp874("(ขายออก)") + (FItem ? FItem->GetName(id) : std::string()) + " " +
           std::to_string(count) + " " + cp874("อัน");
  if (TalkMsgForm && Player) TalkMsgForm->AddTalk(Player->Id, text, VenderSaleChannel);
  // The income wraps as the server's 32-bit sums do.
  Income = int32_t(uint32_t(Income) + uint32_t(money));
}

// Searches twice, so that a stack already listed finds its own row again before a free one is
// considered; one slot thus never fills two rows. 0 means that no row is left, which works because
// row 0 is never used.
int32_t THx_VenderMenu::FindStallCell(int32_t bagSlot) const {
  for (int32_t j = 1; j < int32_t(StallCells.size()); ++j)
    if (StallCells[size_t(j)]->BagSlot == bagSlot) return j;
  for (int32_t j = 1; j < int32_t(StallCells.size()); ++j)
    if (StallCells[size_t(j)]->BagSlot == 0) return j;
  return 0;
}

void THx_VenderMenu::PutClick() {
  if (VenderStallOpen() || !Player) return;
  const uint16_t skill = Player->IndexOfSkill(VenderTradingSkill);
  // Index 0 means that the skill has not been learned.
  if (skill == 0) return VenderSay("ต้องร่ำเรียนเทคนิคค้าขายสำเร็จก่อนจึงจะตั้งแผงได้!");
  // The skill's level adds to a base of three rows: level 2 allows five. With three rows filled,
  // two marked stacks not yet listed fit, and a third is refused.
  const int32_t capacity = 3 + Player->Skills[skill].Level;
  int32_t wanted = 0;
  for (size_t i = 1; i < BagCells.size(); ++i)
    if (BagCells[i]->Marked != 0 && BagCells[i]->ItemId != 0) ++wanted;
  for (size_t j = 1; j < StallCells.size(); ++j)
    if (StallCells[j]->BagSlot != 0) ++wanted;
  // The whole selection is judged before any stack is put in a row, so a refusal leaves marks and
  // rows as they were.
  if (capacity < wanted) return VenderSay("วิชาค้าขายระดับไม่พอ,ไม่สามารถตั้งวางสิ่งของมากเช่นนี้");
  for (int32_t i = 1; i < int32_t(BagCells.size()); ++i) {
    THx_VenderBody& c = *BagCells[size_t(i)];
    if (c.Marked == 0 || c.ItemId == 0) continue;
    c.Marked = 0;
    const int32_t j = FindStallCell(i);
    // With no row left the loop ends. This stack's mark is already gone, while later ones keep
    // theirs.
    if (j == 0) return;
    StallCells[size_t(j)]->Put(i);
    // Each stack put in needs its price typed afresh, as StallClick refuses a price of zero.
    PriceFields[size_t(j)]->SetText("0");
  }
}

void THx_VenderMenu::TakeClick() {
  if (VenderStallOpen()) return;
  for (size_t j = 1; j < StallCells.size(); ++j) {
    if (StallCells[j]->Marked == 0) continue;
    // Only the listing goes; the bag was never changed, so nothing has to be given back.
    StallCells[j]->Clear();
    PriceFields[j]->SetText("0");
  }
}

void THx_VenderMenu::StepStyle(int32_t step) {
  if (VenderStallOpen()) return;
  // Styles run 1..6 and wrap both ways. From 1 a step of -1 gives (0 + 6 - 1) % 6 + 1 = 6; from 6
  // a step of +1 gives 12 % 6 + 1 = 1. Adding the number of styles keeps the remainder from
  // turning negative.
  Style = uint8_t((Style - 1 + VenderStyles + step) % VenderStyles + 1);
  LookUpStallPicture();
}

// Each check returns with its own message, so the player sees only the first reason that applies.
// The place and the team are tested again, since they may have changed after the window was
// opened.
void THx_VenderMenu::StallClick() {
  if (!Player) return;
  const TPlayer& p = *Player;
  const std::string& name = ShopName();
  if (p.FlyState != 0) return VenderSay("กำลังใช้ปาโต้มาร");
  if (p.RidingMount != 0) return VenderSay("เวลาขี่ม้าไม่สามารถตั้งแผง!ในเวลาขี่ม้าไม่สามารถตั้งแผง", 1500);
  if (p.MapMode != 0) return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  if (VenderForbiddenMap(p.MapNo)) return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  if (p.PkMode != 0) return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  if (IsCrossServerNumber(ServerNo)) return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  if (p.TeamState != 0) return VenderSay("ระหว่างตั้งกลุ่มไม่สามารถตั้งแผง");
  if (name.empty()) return VenderSay("โปรดกรอกใส่ชื่อร้าน");
  // The length is counted in bytes; in cp874 a Thai character, vowel sign or tone mark takes one
  // byte each.
  if (name.size() > VenderNameMost) return VenderSay("ชื่อร้านยาวเกินไป");
  if (!TFCtrl::IsNameAllowed(name)) return VenderSay("ตัวอักษรที่กรอกใส่มีที่ไม่ถูกกฎอยู่ด้วย ");
  // Rebuilt on each attempt. A refusal inside the loop leaves it partly filled but unsent, and the
  // next click starts over.
  Entries.clear();
  for (size_t j = 1; j < StallCells.size(); ++j) {
    const THx_VenderImage& c = *StallCells[j];
    // Free rows are skipped, so their zero prices do not matter.
    if (c.PictureIndex == -1 || c.BagSlot == 0) continue;
    // A price that is no 32-bit number stops the action without a word.
    const std::optional<int32_t> price = PriceFields[j]->Number();
    if (!price) return;
    if (*price <= 0) return VenderSay("ราคาไม่สามารถตั้งเป็นศูนย์หยวน");
    // An entry is five bytes, the slot and then the price in four: slot 3 at price 500 is the byte
    // 3 followed by 500 as a 32-bit value.
    Entries += char(c.BagSlot);
    Entries += TFConnect::LongToStr4(uint32_t(*price));
  }
  if (p.AutoWalking != 0) return VenderSay("ในระหว่างเดินแบบอัตโนมัติไม่สามารถตั้งแผง");
  if (p.CultivationShown != 0) return VenderSay("ในระหว่างบำเพ็ญพรตไม่สามารถตั้งแผง");
  if (CityManage && CityManage->FindCity(p.MapNo, VenderSiegeField) != 0)
    return VenderSay("ไม่สามารถตั้งแผงที่นี่");
  // Sent last, once Entries is complete. The window does not switch its buttons here; Show chooses
  // them from StallOpen.
  if (FConnect) FConnect->Send(23, 30);
}

void THx_VenderMenu::RestClick() {
  // The window closes without waiting for an answer, and the next Show picks the buttons by the
  // state the player then has.
  if (FConnect) FConnect->Send(23, 31);
  Hide();
}
