/*
 * Lets the player give money and bag items to the army and shows beforehand what the gift would
 * add. Frame keeps the 25 cells in line with the bag and notices edits of the amount; SlotClick
 * and MoneyChanged turn the choices into Gains, which Draw puts beside the army's holdings.
 * OkClick packs the amount and the chosen slots into DonationString and sends it. Gains[0] belongs
 * to the money, Gains[1] to Gains[5] to the items, so the two calculations do not disturb each
 * other. Hide resets all of it.
 */
#include "social/donate_form.h"

#include <algorithm>
#include <cmath>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/base_thing.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_menu.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/army_weapons.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TPx_DonateForm* Px_DonateForm = nullptr;

namespace {
constexpr int32_t DonateWidth = 422, DonateHeight = 325;
constexpr uint16_t DonateJailMap = 10701;
constexpr int64_t DonateArmyMoneyLimit = 2000000000;
// The largest number of ten digits, the length the amount editor allows.
constexpr int64_t DonateTextLimit = 9999999999;

// Item ids never offered, whatever their record says.
constexpr std::array<uint16_t, 25> DonateNeverOffered = {
    10505, 19209, 20209, 21609, 22909, 20747, 20748, 20749, 26209, 26210, 26211, 26212, 26213,
    26214, 26215, 26216, 26217, 26218, 26219, 16000, 21610, 19210, 22910, 20210, 11046};

// Item record bytes the donation reads.
constexpr size_t DonateTypeAt = 21, DonateKindAt = 46, DonateValueAt = 47;

// An item without a record reads as 0, which is neither an offered kind nor the army weapon type.
uint8_t DonateRecordByte(uint16_t id, size_t at) {
  const TItemRecord* r = FItem && id != 0 ? FItem->Record(id) : nullptr;
  return r ? (*r)[at] : 0;
}

// Leaves out 0, 9, 23 and all above 36.
bool DonateKindOffered(uint8_t kind) {
  return (kind >= 1 && kind <= 8) || (kind >= 10 && kind <= 22) || (kind >= 24 && kind <= 36);
}

// The gain 1..4 an item of this kind byte adds to, 0 for none.
int32_t DonateGainOfKind(uint8_t kind) {
  // The four groups together cover every kind that DonateKindOffered lets through. A kind added
  // there needs a group here too, or its items would count towards the worth but raise no
  // resource.
  if (kind == 7 || kind == 22 || kind == 36) return 1;
  if (kind == 1 || kind == 2 || kind == 8 || (kind >= 10 && kind <= 19) ||
      (kind >= 26 && kind <= 35))
    return 2;
  if (kind == 3 || kind == 4 || kind == 20 || kind == 21) return 3;
  if (kind == 5 || kind == 6 || kind == 24 || kind == 25) return 4;
  return 0;
}

// The bonus part of a gain, rounded to the nearest integer with halves to even.
int32_t DonateBonusOf(int64_t gain, double bonus) {
  // With a bonus of 0.5 a gain of 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4. This relies on
  // the default floating-point rounding mode.
  return int32_t(std::nearbyint(double(gain) * bonus));
}

void DonateNotice(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

// The editor's whole text as a decimal number, -1 when it is not one.
int64_t DonateMoneyOf(const std::string& text) {
  return DigitsValue(text, DonateTextLimit);
}
}  // namespace

bool IsArmyWeaponItem(uint16_t id) {
  return DonateRecordByte(id, DonateTypeAt) == 53;
}

void SetupDonateCells(TPx_GrBasic& form, TDonateCells& cells, int32_t left, int32_t top,
                      const std::function<void(int32_t)>& click) {
  // Cells are numbered from 1 like the bag slots, row by row: cell 7 is in column 1, row 1, at
  // left + 36 and top + 36. Entry 0 is not set up.
  for (int32_t i = 1; i <= 25; ++i) {
    TPx_DonateItem& cell = cells[size_t(i)];
    SetupItemCell(cell, i, left + 36 * ((i - 1) % 5), top + 36 * ((i - 1) / 5), 36);
    // The handler keeps its own copy of click, so the caller may pass a temporary.
    cell.OnLeftUp = [click, i] { click(i); };
    // The form is given the cell's address, so the cells must stay in place while the form uses
    // them.
    form.AddChild(&cell);
  }
}

// One byte per chosen slot, in rising order: slots 3 and 12 give the bytes 3 and 12. A marked cell
// without an item is left out.
std::string ChosenSlotBytes(const TDonateCells& cells) {
  std::string bytes;
  for (int32_t i = 1; i <= 25; ++i)
    if (cells[size_t(i)].Selected != 0 && cells[size_t(i)].ItemId != 0) bytes += char(uint8_t(i));
  return bytes;
}

void SetupDonateAmountEditor(TPx_GrBasic& form, TPx_Editor& editor, int32_t left, int32_t top,
                             int32_t width, int32_t height) {
  SetupEditorBox(editor, left, top, width, height);
  editor.SetMargins(5, 5, 5, 5);
  editor.TextColor = White;
  editor.InputKind = 1;
  editor.Alignment = 2;
  editor.MaxLength = 10;
  editor.LengthLimited = true;
  editor.SetText("0");
  form.AddChild(&editor);
}

void TPx_DonateItem::Draw() {
  if (Selected != 0) {
    const TPoint at = GetScreenPos();
    // Painted before the base class draws, so the highlight lies behind the item's picture.
    FillAlphaRect(TRect{at.X, at.Y, at.X + Width, at.Y + Height}, 0x00FF00, 80);
  }
  THx_ItemImage::Draw();
}

TPx_DonateForm::TPx_DonateForm() {
  Name = "Px_DonateForm";
  Setup("form_Donate", 378, 0, DonateWidth, DonateHeight);
  PixelHitTest = false;
  Visible = false;
  TitleIcon = PictureNamed("icon_Resource");
  GridIcon = PictureNamed("icon_ItemGrids");
  MoneyIcon = PictureNamed("icon_Resource1");
  WarehouseIcon = PictureNamed("icon_armyWareHouse");
  RowPanel = PictureNamed("panel16");
  // Centres a picture in a row 32 pixels high: a height of 20 gives 6. A missing picture gives 0.
  const auto offsetOf = [](int32_t picture) {
    return PicDB && picture >= 0 ? (32 - PicDB->GetHeight(picture)) / 2 : 0;
  };
  RowPanelOffset = offsetOf(RowPanel);
  for (size_t r = 0; r < RowIcons.size(); ++r) {
    RowIcons[r] = PictureNamed("icon_Resource" + std::to_string(r + 1));
    RowIconOffsets[r] = offsetOf(RowIcons[r]);
  }
  SetupCloseButton(*this, CloseButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupDonateCells(*this, Slots, 223, 60, [this](int32_t i) { SlotClick(i); });
  SetupFixedButton(*this, OkButton, "Btn_OK", (Width - 182) / 2, 282, 70, 25);
  OkButton.OnLeftUp = [this] { OkClick(); };
  SetupCloseButton(*this, CancelButton, "Btn_cancel", (Width - 182) / 2 + 112, 282, 70, 25);
  SetupDonateAmountEditor(*this, MoneyEditor, 247, 243, 128, 24);
  MoneyEditor.OnChange = [this] { MoneyChanged(); };
  SetTextColor(White);
}

void TPx_DonateForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  // Draw hands the mode to DrawArmyText, so it has to change together with the colour.
  TextMode = Colour == White ? 2 : 0;
  for (size_t i = 1; i < Slots.size(); ++i) Slots[i].SetTextColor(Colour);
}

// The first state that applies picks the message. Both Show and OkClick ask, because a fight, a
// trade or an event may begin while the form is open.
bool TPx_DonateForm::CanDonate() {
  const char* refusal = nullptr;
  if (EventManage && EventManage->EventRunning)
    refusal = "ในระหว่างการปฏิบัติภารกิจไม่สามารถบริจาค";
  else if (Player && Player->FightState != 0)
    refusal = "ในระหว่างการต่อสู้ไม่สามารถบริจาค";
  else if (Player && Player->StallOpen != 0)
    refusal = "ไม่สามารถบริจาคในระหว่างตั้งแผงไม่สามารถบริจาค";
  else if (Player && Player->MapNo == DonateJailMap)
    refusal = "ระหว่างขังคุกไม่สามารถบริจาค";
  else if (Hx_TradeMenu && Hx_TradeMenu->Visible)
    refusal = "ระหว่างผู้เล่นซื้อขายไม่สามารถบริจาค";
  else if (Hx_TradeFNpcMenu && Hx_TradeFNpcMenu->Visible)
    refusal = "ระหว่างผู้เล่นซื้อขายขุนพลไม่สามารถบริจาค";
  if (!refusal) return true;
  DonateNotice(refusal, 2000);
  return false;
}

bool TPx_DonateForm::Offered(const TThing& stack) {
  if (stack.Id == 0) return false;
  // Army weapons are accepted at this point; the tests below apply to the other items alone.
  if (IsArmyWeaponItem(stack.Id)) return true;
  const uint8_t type = DonateRecordByte(stack.Id, DonateTypeAt);
  return std::find(DonateNeverOffered.begin(), DonateNeverOffered.end(), stack.Id) ==
             DonateNeverOffered.end() &&
         DonateKindOffered(DonateRecordByte(stack.Id, DonateKindAt)) && type != 20 && type != 21 &&
         type != 22 && stack.ForSale == 0 && stack.InDelivery == 0;
}

void TPx_DonateForm::RefreshSlots() {
  // Runs in every frame while the form is visible. A slot whose stack is gone or no longer offered
  // loses its mark, so a later item in that slot does not start out chosen.
  for (int32_t i = 1; i <= 25; ++i) {
    TPx_DonateItem& cell = Slots[size_t(i)];
    if (Player && Offered(Player->Bag[size_t(i)])) {
      ShowStack(cell, Player->Bag[size_t(i)], i);
    } else {
      ShowNoStack(cell);
      cell.Selected = 0;
    }
  }
}

double TPx_DonateForm::Bonus(int32_t kind) const {
  if (!OrganManage || !Player) return 0.0;
  return OrganManage->DonationBonus(Player->OrganId, kind);
}

void TPx_DonateForm::SlotClick(int32_t n) {
  if (n < 1 || n > 25) return;
  Slots[size_t(n)].ToggleSelected();
  // The gains are added up again from all the cells, so unmarking an item needs no subtraction.
  ComputeItemGains();
}

void TPx_DonateForm::ComputeItemGains() {
  // Summed wide: a bag of siege carts is far below the limit, but the sum must not wrap.
  std::array<int64_t, 6> gains{};
  int64_t value = 0;
  for (int32_t i = 1; i <= 25; ++i) {
    const TPx_DonateItem& cell = Slots[size_t(i)];
    if (cell.Selected == 0 || cell.ItemId == 0) continue;
    const uint16_t id = uint16_t(cell.ItemId);
    const int64_t count = cell.Count;
    if (IsArmyWeaponItem(id)) {
      // The id carries the weapon kind: 53007 is kind 7. Kinds below 5 or beyond the cost table
      // add nothing.
      const int32_t kind = int32_t(id) - 53000;
      if (kind < 5 || kind > ArmyWeaponKinds) continue;
      const auto& costs = ArmyWeaponCosts[size_t(kind)];
      // A weapon counts for what it cost. The first cost goes to gains[5], which Draw adds to the
      // money row, and costs 2 to 5 go to gains 1 to 4.
      gains[5] += costs[1] * count;
      for (size_t k = 1; k <= 4; ++k) gains[k] += costs[k + 1] * count;
      continue;
    }
    // Three items with a value byte of 20 are worth 60. With kind 7 that goes to gains[1], and a
    // bonus of 0.1 makes it 66, while ItemValue stays at 60.
    const int64_t worth = int64_t(DonateRecordByte(id, DonateValueAt)) * count;
    value += worth;
    if (const int32_t g = DonateGainOfKind(DonateRecordByte(id, DonateKindAt)); g != 0)
      gains[size_t(g)] += worth;
  }
  // Bonus kinds are one ahead of the gains, because kind 1 is the money bonus used for gains[5]
  // below and in MoneyChanged.
  for (int32_t k = 1; k <= 4; ++k)
    if (gains[size_t(k)] != 0) gains[size_t(k)] += DonateBonusOf(gains[size_t(k)], Bonus(k + 1));
  gains[5] += DonateBonusOf(gains[5], Bonus(1));
  for (size_t k = 1; k <= 5; ++k) Gains[k] = int32_t(gains[k]);
  ItemValue = int32_t(value);
}

void TPx_DonateForm::MoneyChanged() {
  // Noted before the checks can return; otherwise Frame would find a difference each time and
  // repeat the notice for a refused amount.
  CheckedMoneyText = MoneyEditor.Text;
  const int64_t v = DonateMoneyOf(MoneyEditor.Text);
  if (v < 0) {
    Gains[0] = 0;
    return;
  }
  if (v > (Player ? Player->Money : 0)) return DonateNotice("ยอดเงินเกินแล้ว", 1200);
  // Held in 64 bits, so the sum with the typed amount cannot wrap before it meets the limit.
  const int64_t held = OrganManage ? OrganManage->Resources[1] : 0;
  if (held + v > DonateArmyMoneyLimit) return DonateNotice("ยอดเงินเกินขีดจำกัดแล้ว", 1200);
  // A tenth, rounded down: 1234 gives 123.
  MoneyMerit = int32_t(v / 10);
  // 1000 with a bonus of 0.05 shows as 1050; the amount sent is still 1000.
  Gains[0] = int32_t(v + DonateBonusOf(v, Bonus(1)));
  // Writes the number back in plain form, so 007 becomes 7. The next line notes the new text, or
  // Frame would take it for another edit.
  MoneyEditor.SetText(std::to_string(v));
  CheckedMoneyText = MoneyEditor.Text;
}

void TPx_DonateForm::OkClick() {
  if (!CanDonate()) return;
  const int64_t v = DonateMoneyOf(MoneyEditor.Text);
  // Checked again because the editor keeps an amount that MoneyChanged has refused, and the
  // player's money may have dropped since.
  if (v > (Player ? Player->Money : 0)) return DonateNotice("ยอดเงินเกินแล้ว", 1200);
  // Four bytes of money come first, then the slot bytes. Text that is no number counts as 0, so
  // items can be given without money.
  DonationString =
      TFConnect::LongToStr4(uint32_t(std::max<int64_t>(v, 0))) + ChosenSlotBytes(Slots);
  // The call passes only the two codes, so DonationString has to be filled before it and may be
  // cleared only afterwards.
  if (FConnect) FConnect->Send(39, 15);
  DonationString.clear();
  Hide();
}

void TPx_DonateForm::Show() {
  // A refused player gets the notice and the form stays closed.
  if (!CanDonate()) return;
  TPx_FixedForm::Show();
  RefreshSlots();
}

void TPx_DonateForm::Hide() {
  TPx_FixedForm::Hide();
  for (size_t i = 1; i < Slots.size(); ++i) {
    Slots[i].Selected = 0;
    Slots[i].ItemId = 0;
  }
  // The editor and CheckedMoneyText are reset as a pair, so the next Frame sees no edit.
  MoneyEditor.SetText("0");
  CheckedMoneyText = "0";
  Gains = {};
  CurrentMerit = 0;
  ItemValue = 0;
  MoneyMerit = 0;
}

void TPx_DonateForm::Frame(TPx_HInputDevice* Device) {
  // The cells are brought up to date before the base class runs its frame with the input device.
  if (Visible) RefreshSlots();
  // A deletion changes the money as much as a typed digit.
  if (Visible && MoneyEditor.Text != CheckedMoneyText) MoneyChanged();
  TPx_FixedForm::Frame(Device);
}

void TPx_DonateForm::Draw() {
  TPx_FixedForm::Draw();
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  PicDB->Draw(TitleIcon, at.X + 15, at.Y + 7, true);
  PicDB->Draw(WarehouseIcon, at.X + 25, at.Y + 46, true);
  PicDB->Draw(GridIcon, at.X + 219, at.Y + 56, true);
  if (MoneyIcon >= 0) {
    // The decoration's two halves frame the money editor.
    const int32_t w = PicDB->GetWidth(MoneyIcon), h = PicDB->GetHeight(MoneyIcon);
    PicDB->DrawRect(MoneyIcon, at.X + 222, at.Y + 245, TRect{0, 0, w / 2, h}, true);
    PicDB->DrawRect(MoneyIcon, at.X + 380, at.Y + 245, TRect{w / 2, 0, w, h}, true);
  }
  // The conditional makes a temporary, a copy of the resources or eight zeros, and the reference
  // keeps it alive until Draw ends.
  const std::array<int32_t, 8>& held =
      OrganManage ? OrganManage->Resources : std::array<int32_t, 8>{};
  for (int32_t r = 0; r < 5; ++r) {
    const int32_t y = at.Y + 80 + 32 * r;
    PicDB->Draw(RowIcons[size_t(r)], at.X + 25, y + RowIconOffsets[size_t(r)], true);
    PicDB->Draw(RowPanel, at.X + 75, y + RowPanelOffset, true);
    // Row 0 joins the typed money and the weapons' first cost: 1050 and 200 show as +1250. Row r
    // stands beside Resources[r + 1].
    const int64_t gain = r == 0 ? int64_t(Gains[0]) + Gains[5] : Gains[size_t(r)];
    DrawArmyText(at.X + 77, at.Y + 88 + 32 * r, TextMode, TextColor, 140,
                 std::to_string(held[size_t(r + 1)]) + "+" + std::to_string(gain));
  }
  // Items and money are cut to tenths separately: an ItemValue of 19 and an amount of 19 give 1 +
  // 1 = 2, not 3.
  DrawArmyText(at.X + 25, at.Y + 248, TextMode, TextColor, 200,
               cp874("คุณความดี:") + std::to_string(CurrentMerit) + "+" +
                   std::to_string(ItemValue / 10 + MoneyMerit));
}
