/*
 * Builds the web sale list, fills it from the server's reply and sends back what the player ticks.
 * RevList empties the cells, stores the money and the records and shows the window; the player
 * then ticks boxes and sets an amount, and GetClick packs both into GetBody and sends 23/43.
 * ItemCells and CheckCells run in parallel: one index means the same item in both and is also the
 * cell number in the messages. A request needs Player->WebSaleState at 0 and sets it to 3.
 */
#include "items/sale_net_menu.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_SaleNetMenu* Hx_SaleNetMenu = nullptr;

namespace {
constexpr int64_t WebAmountArrowLimit = 9999999;
constexpr uint8_t WebLevelCap = 20;

// Five cells stand in a row, 35 pixels apart, with the rows 59 apart. Cell 7 has k = 6 and lands
// in the second column of the second row, at 65, top + 59. Cell 0 is made as well, so that no
// array entry stays null, but hidden on cell 1's place.
template <class TCell>
void WebCells(THx_SaleNetMenu* form, std::array<TCell*, 11>& cells, int32_t top, int32_t size,
              const char* picture) {
  for (int32_t i = 0; i < 11; ++i) {
    auto* c = new TCell(form);
    const int32_t k = i == 0 ? 0 : i - 1;
    SetupItemCell(*c, i, 30 + 35 * (k % 5), top + 59 * (k / 5), size, picture);
    c->Visible = i != 0;
    cells[size_t(i)] = c;
  }
}
}  // namespace

void THx_CheckImage::SetState(uint8_t state) {
  State = state;
  // The box loses its own picture here; Frame draws the mark of these states over the item cell.
  if (state == 2 || state == 3)
    PictureIndex = -1;
  else
    PictureIndex = PictureNamed(state == 1 ? "icon_Check" : "icon_unCheck");
}

void THx_CheckImage::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  THx_ItemImage::LeftDown(Shift, X, Y);
  const auto* menu = dynamic_cast<const THx_SaleNetMenu*>(Parent);
  // The Tag range has to be tested before Tag indexes ItemCells. A box under an empty item cell
  // cannot be ticked.
  if (State == 2 || !menu || Tag < 1 || Tag > 10 || menu->ItemCells[size_t(Tag)]->ItemId == 0)
    return;
  SetState(State == 1 ? 0 : 1);
}

THx_SaleNetMenu::THx_SaleNetMenu() {
  Name = "SaleNetMenu";
  SetupStrip(*this, "Form_SaleNet", 191, 78, 234, 387);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 23, 5, 17, 17);
  CloseSmall->OnLeftUp = [this] { Hide(); };
  CloseButton = MakeUnfocusedButton(this, "btn_Close", 133, 344, 70, 25);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { Hide(); };
  AmountUp = MakeUnfocusedButton(this, "arrow_up1", 61, 119, 9, 10);
  AmountUp->OnLeftUp = [this] { StepAmount(1); };
  AmountDown = MakeUnfocusedButton(this, "arrow_dw1", 61, 133, 9, 10);
  AmountDown->OnLeftUp = [this] { StepAmount(-1); };
  AmountEditor = MakeAmountEditor(this, 73, 118, 96, 24, 7);
  GetButton = MakeUnfocusedButton(this, "icon_Get", 32, 344, 70, 25);
  GetButton->OnLeftUp = [this] { GetClick(); };
  WebCells(this, ItemCells, 212, 32, "");
  WebCells(this, CheckCells, 244, 23, "icon_unCheck");
  ForSalePicture = PictureNamed("icon_ForSale");
  CompetePicture = PictureNamed("icon_Compete");
}

// The arrows stop short of the limit and of 0: up reaches 9,999,998, down 1, and 0 stays 0.
void THx_SaleNetMenu::StepAmount(int32_t step) {
  if (AmountEditor->Text.empty()) AmountEditor->SetText("0");
  // Text that DigitsValue refuses counts as 0, so the up arrow then gives 1.
  const int64_t n = std::max<int64_t>(DigitsValue(AmountEditor->Text, WebAmountArrowLimit), 0);
  const int64_t next = n + step;
  if (next < WebAmountArrowLimit && next >= 1) AmountEditor->SetText(std::to_string(next));
}

void THx_SaleNetMenu::GetClick() {
  if (!Player || Player->WebSaleState != 0) return;
  if (AmountEditor->Text.empty()) AmountEditor->SetText("0");
  const int64_t amount = std::max<int64_t>(DigitsValue(AmountEditor->Text, UINT32_MAX), 0);
  // The amount takes the first four bytes and each ticked cell adds one byte with its number:
  // cells 2 and 7 ticked make a body of six bytes ending in 2, 7. Send gets only the two codes, so
  // the body must be complete before it.
  GetBody = TFConnect::LongToStr4(uint32_t(amount));
  for (size_t i = 1; i < CheckCells.size(); ++i) {
    if (CheckCells[i]->State != 1) continue;
    GetBody += char(i);
    CheckCells[i]->SetState(0);
  }
  Player->WebSaleState = 3;
  if (FConnect) FConnect->Send(23, 43);
  AmountEditor->SetText("0");
}

// A record naming a cell outside 1..10 is passed over.
void THx_SaleNetMenu::RevList(const std::string& data) {
  for (size_t i = 1; i < ItemCells.size(); ++i) {
    ShowNoStack(*ItemCells[i]);
    CheckCells[i]->SetState(0);
  }
  TBodyReader in = BodyAt(data, 2);
  WebAmount = in.U32();
  // Bytes after the last whole record are left unread: 30 bytes give two records.
  const size_t records = in.Remaining() / RecordSize;
  for (size_t r = 0; r < records; ++r) {
    const uint8_t n = in.U8();
    const uint16_t id = in.U16();
    const uint8_t count = in.U8();
    std::array<uint8_t, 4> a{};
    for (uint8_t& b : a) b = in.U8();
    const uint32_t extra = in.U32();
    const uint8_t state = in.U8();
    // This test comes after all 13 bytes are read, so that a record passed over still leaves the
    // reader at the start of the next one.
    if (n < 1 || n > 10) continue;
    THx_WebImage& cell = *ItemCells[n];
    if (id != 0) {
      cell.ItemId = id;
      cell.PictureIndex = FItem ? FItem->GetPictureIndex(id) : -1;
      cell.SetHint(FItem ? FItem->GetName(id) : std::string());
      cell.Count = count;
      const uint8_t level =
          std::min<uint8_t>(TCalculator::SkillLevelFromPoints(id, 0, extra), WebLevelCap);
      cell.Attributes = {a[0], a[1], a[2], a[3], level};
      cell.Extra = extra;
    }
    // The state is set even for an item id of 0. Values other than 2 and 3 become 0, so a reply
    // never ticks a box.
    CheckCells[n]->SetState(state == 2 || state == 3 ? state : 0);
  }
  Show();
}

void THx_SaleNetMenu::Draw() {
  TPx_Form::Draw();
  if (!TextRenderer) return;
  const std::string text = std::to_string(WebAmount);
  const TPoint at = GetScreenPos();
  // Right-aligns the money by counting 8 pixels a digit: 1234 starts 134 pixels from the window's
  // left edge.
  TPoint end;
  TextRenderer->TextOut(at.X + 166 - 8 * int32_t(text.size()), at.Y + 90, 0, TextColor, 0, 200, 15,
                        text, nullptr, 0, end);
}

void THx_SaleNetMenu::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  if (!Visible || !PicDB) return;
  for (size_t i = 1; i < CheckCells.size(); ++i) {
    const uint8_t state = CheckCells[i]->State;
    const int32_t mark = state == 2 ? ForSalePicture : state == 3 ? CompetePicture : -1;
    if (mark == -1) continue;
    const TPoint at = ItemCells[i]->GetScreenPos();
    PicDB->Draw(mark, at.X, at.Y, true);
  }
}

void THx_SaleNetMenu::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  for (size_t i = 1; i < ItemCells.size(); ++i)
    ItemCells[i]->TextColor = CheckCells[i]->TextColor = Colour;
}
