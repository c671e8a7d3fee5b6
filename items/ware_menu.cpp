/*
 * Keeps two rows of item cells in step with the player's warehouse and bag, and turns the player's
 * marks into one move request. The constructor builds the cells and buttons; Frame copies both
 * arrays into the cells while the window is visible. A click flips a cell's mark, and an arrow
 * hands its row to MoveMarked, which sends the marked slots and clears the marks of both sides.
 * Nothing here moves an item itself.
 */
#include "items/ware_menu.h"

#include "core/protocol.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "ui/button.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_WareMenu* Hx_WareMenu = nullptr;

namespace {
constexpr uint8_t WareRowKind = 8, WareBagKind = 9, WareNoStoreFlag = 0x20;

// Five cells to a row, 36 pixels apart: cell 7 gives k = 6, so column 1 of row 1, at left + 36,
// 97. Cell 0 shares cell 1's place but is hidden, so array index and slot number stay equal.
THx_WareImage* WareCell(THx_WareMenu* form, uint8_t kind, int32_t i, int32_t left) {
  auto* c = new THx_WareImage(form);
  const int32_t k = i == 0 ? 0 : i - 1;
  SetupItemCell(*c, i, left + 36 * (k % 5), 61 + 36 * (k / 5), 36);
  c->Kind = kind;
  c->Visible = i != 0;
  return c;
}
}  // namespace

void THx_WareImage::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftDown(Shift, X, Y);
  // The Tag range is tested before it indexes the bag. Warehouse cells skip this check, since the
  // flag only bars storing.
  if (Kind == WareBagKind && Player && FItem && Tag >= 1 && Tag <= 25 &&
      (FItem->GetRestrictions(Player->Bag[size_t(Tag)].Id) & WareNoStoreFlag) != 0) {
    ServiceNotice("สิ่งของนี้ไม่สามารถเก็บวางที่คลังเมือง", 1200);
    return;
  }
  Marked = Marked != 0 ? 0 : 1;
}

void THx_WareImage::Draw() {
  THx_ItemImage::Draw();
  if (Marked == 0) return;
  const TPoint at = GetScreenPos();
  FillAlphaRect(TRect{at.X, at.Y, at.X + 32, at.Y + 32}, 0x016CFF, 120);
}

THx_WareMenu::THx_WareMenu() {
  Name = "WareMenu";
  SetupStrip(*this, "Form_Warehouse", 360, 450, 441, 299);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  for (int32_t i = 0; i < 26; ++i) {
    WareCells[size_t(i)] = WareCell(this, WareRowKind, i, 22);
    BagCells[size_t(i)] = WareCell(this, WareBagKind, i, 242);
  }
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 23, 5, 17, 17, true);
  CloseSmall->OnLeftUp = [this] { CloseClick(); };
  CloseButton =
      MakeUnfocusedButton(this, "btn_Close", (Width - 66) / 2 + 1, Height - 44, 70, 25, true);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { CloseClick(); };
  StoreButton = MakeUnfocusedButton(this, "btn_Bank_Gold_L", 206, 99, 27, 22);
  StoreButton->OnLeftUp = [this] { StoreClick(); };
  TakeButton = MakeUnfocusedButton(this, "btn_Bank_Gold_R", 207, 180, 27, 22);
  TakeButton->OnLeftUp = [this] { TakeClick(); };
}

void THx_WareMenu::ClearMarks() {
  for (size_t i = 0; i < 26; ++i) WareCells[i]->Marked = BagCells[i]->Marked = 0;
}

void THx_WareMenu::Show() {
  TPx_Form::Show();
  ClearMarks();
}

void THx_WareMenu::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  for (size_t i = 0; i < 26; ++i) WareCells[i]->TextColor = BagCells[i]->TextColor = Colour;
}

void THx_WareMenu::Frame(TPx_HInputDevice* Device) {
  if (Visible && Player) {
    for (size_t i = 1; i < 26; ++i) {
      for (auto [cell, stack] : {std::pair{BagCells[i], &Player->Bag[i]},
                                 std::pair{WareCells[i], &Player->Warehouse[i]}}) {
        ShowStack(*cell, *stack, int32_t(i));
        // An emptied slot loses its mark, so an item that lands there later does not start out
        // marked.
        if (stack->Count == 0) cell->Marked = 0;
      }
    }
  }
  TPx_Form::Frame(Device);
}

void THx_WareMenu::MoveMarked(const std::array<THx_WareImage*, 26>& row, uint8_t subCode) {
  // Marks on slots 3 and 7 give the two bytes 3 and 7. Send gets only the codes, so the list must
  // stay in PendingSlots until it returns.
  PendingSlots.clear();
  for (size_t i = 1; i < 26; ++i) {
    const TThing& stack = subCode == 34 ? Player->Bag[i] : Player->Warehouse[i];
    if (row[i]->Marked != 0 && stack.Id != 0) PendingSlots += char(i);
  }
  if (!PendingSlots.empty() && FConnect) FConnect->Send(23, subCode);
  PendingSlots.clear();
  ClearMarks();
}

void THx_WareMenu::StoreClick() {
  if (Player) MoveMarked(BagCells, 34);
}

void THx_WareMenu::TakeClick() {
  if (Player) MoveMarked(WareCells, 35);
}

void THx_WareMenu::CloseClick() {
  Hide();
  EndNpcService();
}
