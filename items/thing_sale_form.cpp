/*
 * Runs the sell window from the bag as it stands: while the window is visible, Refresh copies the
 * 25 bag slots into the cells each frame and blanks those the current NPC does not take. A press
 * on a cell goes to CellDown, which fixes the selected slot and offers the whole stack as the
 * quantity. SellClick sends the typed quantity and a double click sends one piece, both through
 * RequestSlot and RequestQuantity, which are set before the message goes out. Nothing here changes
 * the bag; a sale shows once the player's bag has changed.
 */
#include "items/thing_sale_form.h"

#include <algorithm>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"
#include "world/events/event_manage.h"
#include "world/events/event_objects.h"
#include "world/player/player.h"

TThingSaleForm* ThingSaleForm = nullptr;

namespace {
constexpr int32_t SaleFormSize = 300;
constexpr uint8_t SaleFormUnsellable = 0x10;

// The categories the NPC talked to last buys; none when it buys everything.
const TRole* SaleFormBuyer() {
  if (!EventManage) return nullptr;
  const uint16_t role = EventManage->CurrentNpc;
  return role >= 1 && role <= RoleLimit ? EventManage->Roles[role].get() : nullptr;
}

// ExtraIds is read from entry 1 and entry 0 is passed over, so the count is capped at the size
// less one: a count of 30 over 21 entries reads 1 to 20.
bool SaleFormBuys(const TRole& buyer, uint16_t id) {
  if (!FItem || (FItem->GetRestrictions(id) & SaleFormUnsellable) != 0) return false;
  const uint8_t category = FItem->GetCategory(id);
  const size_t n = std::min<size_t>(buyer.ExtraCount, buyer.ExtraIds.size() - 1);
  for (size_t k = 1; k <= n; ++k)
    if (buyer.ExtraIds[k] == category) return true;
  return false;
}
}  // namespace

// The parent test keeps a cell of this class in another window from selling here.
void TYm_ItemImage::DblClick() {
  THx_ItemImage::DblClick();
  if (ThingSaleForm && Parent == ThingSaleForm) ThingSaleForm->SellOne();
}

TThingSaleForm::TThingSaleForm() {
  Name = "ThingSaleForm";
  Setup("Form_SaleQ_Item", (ScreenWidth - SaleFormSize) / 2, (ScreenHeight - SaleFormSize) / 2,
        SaleFormSize, SaleFormSize);
  PixelHitTest = false;
  Visible = false;
  for (int32_t i = 1; i <= 25; ++i) {
    auto* c = new TYm_ItemImage(this);
    // Five columns of 32-pixel cells, 36 pixels apart: slot 8 is column 2, row 1, at 133, 103.
    SetupItemCell(*c, i, 61 + 36 * ((i - 1) % 5), 67 + 36 * ((i - 1) / 5), 32, "1100");
    c->OnLeftDownTag = [this](int32_t slot) { CellDown(slot); };
    Cells[size_t(i)] = c;
  }
  QuantityEditor = MakeAmountEditor(this, 75, 262, 68, 16, 2);
  QuantityEditor->SetText("1");
  UpButton = MakeUnfocusedButton(this, "arrow_up1", 58, 259, 9, 10);
  UpButton->OnLeftUp = [this] { QuantityUp(); };
  DownButton = MakeUnfocusedButton(this, "arrow_dw1", 58, 272, 9, 10);
  DownButton->OnLeftUp = [this] { QuantityDown(); };
  SellButton = MakeUnfocusedButton(this, "btn_Sale", 154, 258, 34, 25);
  SellButton->OnLeftUp = [this] { SellClick(); };
  CloseButton = MakeUnfocusedButton(this, "btn_Close", 206, Height - 25 - 17, 70, 25, true);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { CloseClick(); };
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", 277, 5, 17, 17, true);
  CloseSmall->OnLeftUp = [this] { CloseClick(); };
}

// An amount too large is refused rather than cut down: with 20 in the stack, 20 gives 20 and 21
// gives 0.
int32_t TThingSaleForm::ValidQuantity() const {
  if (SelectedSlot > 25 || !Player) return 0;
  const int32_t count = Player->Bag[SelectedSlot].Count;
  const int64_t n = DigitsValue(QuantityEditor->Text, 99);
  return n >= 1 && n <= count ? int32_t(n) : 0;
}

// An unusable amount starts again from 0: with 20 in the stack, 25 becomes 1, 7 becomes 8 and 20
// stays 20.
void TThingSaleForm::QuantityUp() {
  if (ValidQuantity() == 0) QuantityEditor->SetText("0");
  const int32_t count = Player && SelectedSlot <= 25 ? Player->Bag[SelectedSlot].Count : 0;
  QuantityEditor->SetText(std::to_string(std::min(ValidQuantity() + 1, count)));
}

void TThingSaleForm::QuantityDown() {
  const int32_t n = ValidQuantity();
  QuantityEditor->SetText(std::to_string(std::max(n - 1, 0)));
}

void TThingSaleForm::SellClick() {
  if (SelectedSlot == 0 || SelectedSlot > 25 || !Player || Player->Bag[SelectedSlot].Id == 0)
    return;
  // A quantity of 0 stops the sale here, so a mistyped amount sends nothing.
  RequestQuantity = uint16_t(ValidQuantity());
  if (RequestQuantity == 0) return;
  RequestSlot = SelectedSlot;
  if (FConnect) FConnect->Send(27, 2);
}

void TThingSaleForm::SellOne() {
  if (SelectedSlot == 0 || SelectedSlot > 25 || !Player || Player->Bag[SelectedSlot].Id == 0)
    return;
  RequestQuantity = 1;
  RequestSlot = SelectedSlot;
  if (FConnect) FConnect->Send(27, 2);
}

void TThingSaleForm::CloseClick() {
  Hide();
  RequestSlot = 0;
  RequestQuantity = 0;
  EndNpcService();
}

void TThingSaleForm::CellDown(int32_t slot) {
  if (slot < 1 || slot > 25 || !Player || Player->Bag[size_t(slot)].Id == 0) return;
  SelectedSlot = uint8_t(slot);
  QuantityEditor->SetText(std::to_string(Player->Bag[size_t(slot)].Count));
}

void TThingSaleForm::Hide() {
  TPx_FixedForm::Hide();
  SelectedSlot = 0;
  QuantityEditor->SetText("1");
}

// Cells[0] is null, so the loop starts at 1.
void TThingSaleForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  for (size_t i = 1; i < 26; ++i) Cells[i]->TextColor = Colour;
}

// A stack the NPC does not buy shows as an empty cell; a cell without a picture cannot stay
// selected.
void TThingSaleForm::Refresh() {
  const TRole* buyer = SaleFormBuyer();
  // Without a buyer, or with one that names no categories, the filter is off and each stack shows.
  const bool choosy = buyer && buyer->ExtraCount > 0;
  for (size_t i = 1; i < 26; ++i) {
    const TThing& s = Player->Bag[i];
    TYm_ItemImage& c = *Cells[i];
    if (choosy && !SaleFormBuys(*buyer, s.Id)) {
      ShowNoStack(c);
    } else {
      c.SourceSlot = int32_t(i);
      c.Count = s.Count;
      c.ItemId = s.Id;
      c.Attributes[0] = s.Wear;
      c.Attributes[3] = s.Resistance;
      c.PictureIndex = s.Id != 0 ? s.GetPictureIndex() : -1;
      if (choosy) {
        c.Attributes[4] = s.GrowthLevel;
        c.Extra = s.GrowthPoints;
      }
    }
    if (s.Id == 0 || c.PictureIndex == -1) {
      c.SetHint(std::string());
      if (SelectedSlot == i) SelectedSlot = 0;
    } else {
      std::string name;
      s.GetItemName(name);
      c.SetHint(name + " " + std::to_string(FItem ? FItem->GetSalePrice(s.Id) : 0) + cp874("ตำลึง"));
    }
  }
}

void TThingSaleForm::Frame(TPx_HInputDevice* Device) {
  // Refresh reads Player without a test of its own, so the test has to stay here.
  if (Visible && Player) Refresh();
  TPx_FixedForm::Frame(Device);
}

void TThingSaleForm::Draw() {
  TPx_FixedForm::Draw();
  if (SelectedSlot < 1 || SelectedSlot > 25) return;
  // Drawn after the form so that the tint lies over the cell; 32 is the cell size from the
  // constructor.
  const TPoint at = Cells[SelectedSlot]->GetScreenPos();
  FillAlphaRect(TRect{at.X, at.Y, at.X + 32, at.Y + 32}, 0xC10101, 60);
}
