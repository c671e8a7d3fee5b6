/*
 * Runs the window that moves money and items between the player's bag and the web sale store. A
 * click on a cell only toggles its mark; the transfer buttons gather the marked slots into
 * PendingSlots and send a request. Nothing is moved locally: Frame copies the stacks from Player
 * into the cells again and again, so a change shows once Player holds it. Requests pass through
 * MayTransfer, which refuses while Player's WebSaleState is not 0.
 */
#include "items/sale_menu.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/startup_windows.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "items/sale_net_menu.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_SaleMenu* Hx_SaleMenu = nullptr;

namespace {
constexpr uint32_t SaleMarkColour = 0x00FF00;  // pure green
constexpr uint8_t SaleMarkAlpha = 80;
constexpr uint8_t SaleForbiddenFlags = 0x01 | 0x02 | 0x20, SaleArmyCategory = 53;
constexpr int64_t SaleStoreMoneyLimit = 2000000000, SaleBagMoneyLimit = 9999999;

void SaleMark(const THx_ItemImage& cell) {
  const TPoint at = cell.GetScreenPos();
  FillAlphaRect(TRect{at.X, at.Y, at.X + 32, at.Y + 32}, SaleMarkColour, SaleMarkAlpha);
}

// Ids 20748 to 20750 are refused even without the item table. For others one of the three flag
// bits or the category is enough; with no table loaded they pass.
bool SaleForbidden(uint16_t id) {
  if (id >= 20748 && id <= 20750) return true;
  return FItem && ((FItem->GetRestrictions(id) & SaleForbiddenFlags) != 0 ||
                   FItem->GetCategory(id) == SaleArmyCategory);
}

// Money right-aligned to end `right` pixels from the window's left edge, 8 pixels a character.
void SaleMoneyText(const TPx_GrBasic& form, int32_t right, uint32_t money) {
  if (!TextRenderer) return;
  const std::string text = std::to_string(money);
  const TPoint at = form.GetScreenPos();
  TPoint end;
  // Five digits with a right edge of 382 start at 382 - 8 * 5 = 342. The sum holds only while the
  // font is 8 pixels a character.
  TextRenderer->TextOut(at.X + right - 8 * int32_t(text.size()), at.Y + 90, 0, form.TextColor, 0,
                        200, 15, text, nullptr, 0, end);
}

// An arrow of a money editor: `empty` is what an empty editor does first ("0" or nothing).
void SaleArrow(TPx_Editor& editor, int64_t step, int64_t limit, bool emptyDoesNothing) {
  if (editor.Text.empty()) {
    if (emptyDoesNothing) return;
    editor.SetText("0");
  }
  // A negative reading counts as 0, and the clamp holds the ends: 9999999 plus 1 stays 9999999 in
  // the bag editor, and 0 minus 1 stays 0.
  const int64_t n = std::max<int64_t>(DigitsValue(editor.Text, SaleStoreMoneyLimit), 0);
  editor.SetText(std::to_string(std::clamp<int64_t>(n + step, 0, limit)));
}

template <class TCell, size_t N>
void SaleCells(THx_SaleMenu* form, std::array<TCell*, N>& cells, int32_t left, int32_t top,
               int32_t rowPitch) {
  for (int32_t i = 0; i < int32_t(N); ++i) {
    auto* c = new TCell(form);
    // Cells are numbered from 1 to match the slots, five to a row. Cell 7 has k = 6, so it lands
    // in column 1 of row 1. Cell 0 shares the place of cell 1 but stays invisible.
    const int32_t k = i == 0 ? 0 : i - 1;
    SetupItemCell(*c, i, left + 36 * (k % 5), top + rowPitch * (k / 5), 36);
    c->Kind = 1;
    c->Visible = i != 0;
    cells[size_t(i)] = c;
  }
}
}  // namespace

void THx_SaleMarkedCell::Draw() {
  THx_ItemImage::Draw();
  if (Marked != 0) SaleMark(*this);
}

// The sale window's cells start no drag: a stack leaves the bag only through the server.
void THx_SaleBody::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  THx_ItemImage::LeftDown(Shift, X, Y);
  // Tag is the bag slot, and the range test must come before it is used as an index.
  if (!Player || Tag < 1 || Tag > 25) return;
  const uint16_t id = Player->Bag[size_t(Tag)].Id;
  if (id == 0) return;
  // A forbidden item is refused before it can be marked, so SendMarked does not need to test for
  // it.
  if (SaleForbidden(id)) return ServiceNotice("สิ่งของนี้ห้ามขาย");
  Marked ^= 1;
}

void THx_SaleItem::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  THx_ItemImage::LeftDown(Shift, X, Y);
  // Store cells have slots 1 to 10 and no SaleForbidden test, unlike the bag cells.
  if (Player && Tag >= 1 && Tag <= 10 && Player->WebSaleItems[size_t(Tag)].Id != 0) Marked ^= 1;
}

THx_SaleMenu::THx_SaleMenu() {
  Name = "SaleMenu";
  SetupStrip(*this, "Form_Sale", 191, 78, 441, 474);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 23, 5, 17, 17);
  CloseSmall->OnLeftUp = [this] { CloseClick(); };
  CloseButton = MakeUnfocusedButton(this, "btn_Close", (Width - 62) / 2, Height - 44, 70, 25);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { CloseClick(); };
  MoneyToStore = MakeUnfocusedButton(this, "btn_Bank_Gold_L", 208, 86, 27, 22);
  MoneyToStore->OnLeftUp = [this] { MoneyToStoreClick(); };
  MoneyToBag = MakeUnfocusedButton(this, "btn_Bank_Gold_R", 208, 119, 27, 22);
  MoneyToBag->OnLeftUp = [this] { MoneyToBagClick(); };
  ItemsToStore = MakeUnfocusedButton(this, "btn_Bank_Gold_L", 208, 221, 27, 22);
  ItemsToStore->OnLeftUp = [this] { ItemsToStoreClick(); };
  ItemsToBag = MakeUnfocusedButton(this, "btn_Bank_Gold_R", 208, 256, 27, 22);
  ItemsToBag->OnLeftUp = [this] { ItemsToBagClick(); };
  WebSalePage = MakeUnfocusedButton(this, "icon_SaleLink", 33, 375, 70, 25);
  WebSalePage->OnLeftUp = [this] { WebSalePageClick(); };
  WebSaleList = MakeUnfocusedButton(this, "icon_SaleManage", 132, 375, 70, 25);
  WebSaleList->OnLeftUp = [this] { WebSaleListClick(); };
  SendToWebSale = MakeUnfocusedButton(this, "icon_SendSale", 82, 319, 70, 25);
  SendToWebSale->OnLeftUp = [this] { SendToWebSaleClick(); };
  StoreMoneyEditor = MakeAmountEditor(this, 73, 118, 95, 24, 7);
  BagMoneyEditor = MakeAmountEditor(this, 290, 118, 95, 24, 7);
  StoreMoneyUp = MakeUnfocusedButton(this, "arrow_up1", 61, 120, 9, 10);
  StoreMoneyUp->OnLeftUp = [this] { SaleArrow(*StoreMoneyEditor, 1, SaleStoreMoneyLimit, false); };
  StoreMoneyDown = MakeUnfocusedButton(this, "arrow_dw1", 61, 134, 9, 10);
  StoreMoneyDown->OnLeftUp = [this] {
    SaleArrow(*StoreMoneyEditor, -1, SaleStoreMoneyLimit, true);
  };
  BagMoneyUp = MakeUnfocusedButton(this, "arrow_up1", 278, 119, 9, 10);
  BagMoneyUp->OnLeftUp = [this] { SaleArrow(*BagMoneyEditor, 1, SaleBagMoneyLimit, false); };
  BagMoneyDown = MakeUnfocusedButton(this, "arrow_dw1", 278, 133, 9, 10);
  BagMoneyDown->OnLeftUp = [this] { SaleArrow(*BagMoneyEditor, -1, SaleBagMoneyLimit, false); };
  SaleCells(this, BagCells, 242, 196, 36);
  SaleCells(this, StoreCells, 24, 216, 35);
}

// The level refusal shows a notice, while a busy WebSaleState refuses silently. A true answer also
// proves that Player is set, which callers rely on when they write to it.
bool THx_SaleMenu::MayTransfer() const {
  if (!Player) return false;
  if (Player->Level < LevelNeeded) {
    ServiceNotice("ยังไม่ถึงระดับ20 ไม่สามารถใช้Functionนี้");
    return false;
  }
  return Player->WebSaleState == 0;
}

// Writes "0" into an empty editor as a side effect. The cap of UINT32_MAX keeps the cast from
// cutting the number.
uint32_t THx_SaleMenu::EditorAmount(TPx_Editor& editor) {
  if (editor.Text.empty()) editor.SetText("0");
  return uint32_t(std::max<int64_t>(DigitsValue(editor.Text, UINT32_MAX), 0));
}

// Money bound for the store is typed in the bag's editor, and the other way round in
// MoneyToBagClick. The amount is not an argument of Send, so the editor is reset only after the
// call.
void THx_SaleMenu::MoneyToStoreClick() {
  if (!MayTransfer() || EditorAmount(*BagMoneyEditor) == 0) return;
  if (FConnect) FConnect->Send(26, 3);
  BagMoneyEditor->SetText("0");
}

void THx_SaleMenu::MoneyToBagClick() {
  if (!MayTransfer() || EditorAmount(*StoreMoneyEditor) == 0) return;
  if (FConnect) FConnect->Send(26, 4);
  StoreMoneyEditor->SetText("0");
}

template <class TCell, size_t N>
void THx_SaleMenu::SendMarked(const std::array<TCell*, N>& cells, uint8_t subCode) {
  if (!MayTransfer()) return;
  // The list is rebuilt on each click. Every marked slot adds one raw byte, not a digit: marks on
  // 2 and 7 give the bytes 2 and 7. It has to be complete before Send, which is passed only the
  // codes.
  PendingSlots.clear();
  for (size_t i = 1; i < N; ++i)
    if (cells[i]->Marked != 0) PendingSlots += char(i);
  if (!PendingSlots.empty() && FConnect) FConnect->Send(23, subCode);
}

void THx_SaleMenu::ItemsToStoreClick() {
  SendMarked(BagCells, 40);
}

void THx_SaleMenu::ItemsToBagClick() {
  SendMarked(StoreCells, 41);
}

void THx_SaleMenu::WebSaleListClick() {
  if (!MayTransfer()) return;
  // State 2 here, or 1 in SendToWebSaleClick, makes MayTransfer refuse further requests until
  // WebSaleState is 0 again.
  Player->WebSaleState = 2;
  if (FConnect) FConnect->Send(23, 42);
}

void THx_SaleMenu::SendToWebSaleClick() {
  if (!MayTransfer()) return;
  Player->WebSaleState = 1;
  if (FConnect) FConnect->Send(23, 44);
}

// Does not ask MayTransfer, so the page opens at any level and also while a request is pending.
void THx_SaleMenu::WebSalePageClick() {
  if (!Form2) return;
  Form2->ShowSaleNet();
  Form2->Show();
}

void THx_SaleMenu::CloseClick() {
  if (Hx_SaleNetMenu) Hx_SaleNetMenu->Hide();
  Hide();
  EndNpcService();
}

// The byte read at position 2 picks the notice; values other than 1 to 4 show nothing.
void THx_SaleMenu::RevWebSale(const std::string& data) {
  switch (BodyAt(data, 2).U8()) {
    case 1:
      return ServiceNotice("ไม่สามารถติดต่อกับเว็บได้");
    case 2:
      return ServiceNotice("เกินขีดจำกัดที่ ID จะแลกได้");
    case 3:
      return ServiceNotice("ถึงขีดจำกัดการแลกของสำหรับ Server นี้แล้ว ");
    case 4:
      return ServiceNotice("Serverกำลังยุ่ง ไม่สามารถซื้อขายชั่วคราว");
    default:
      return;
  }
}

// The cells keep their own colour and need it passed on. The money texts read the form's TextColor
// when drawn.
void THx_SaleMenu::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  for (size_t i = 1; i < BagCells.size(); ++i) BagCells[i]->TextColor = Colour;
  for (size_t i = 1; i < StoreCells.size(); ++i) StoreCells[i]->TextColor = Colour;
}

void THx_SaleMenu::Frame(TPx_HInputDevice* Device) {
  if (Visible && Player) {
    for (size_t i = 1; i < BagCells.size(); ++i) {
      ShowStack(*BagCells[i], Player->Bag[i], int32_t(i));
      // Drops the mark of an emptied slot, so that SendMarked does not send a slot with nothing in
      // it.
      if (Player->Bag[i].Count == 0) BagCells[i]->Marked = 0;
    }
    for (size_t i = 1; i < StoreCells.size(); ++i) {
      ShowStack(*StoreCells[i], Player->WebSaleItems[i], int32_t(i));
      if (Player->WebSaleItems[i].Count == 0) StoreCells[i]->Marked = 0;
    }
  }
  TPx_Form::Frame(Device);
}

void THx_SaleMenu::Draw() {
  TPx_Form::Draw();
  if (!Player) return;
  // Drawn after the base form so that the amounts lie on top of it: the bag's money ends at 382,
  // the store's at 166.
  SaleMoneyText(*this, 382, uint32_t(Player->Money));
  SaleMoneyText(*this, 166, uint32_t(Player->SaleMoney));
}
