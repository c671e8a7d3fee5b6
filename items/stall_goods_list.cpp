/*
 * Keeps the goods of a stall as parallel text lists and draws the rows in view. AddBmpStr and
 * Clear change the base list and the three text lists together, so one index names the same goods
 * in all of them. Draw takes the texts from these lists but the cell's item from Hx_BuyVenderMenu,
 * so a line's index must also be the index of its goods there.
 */
#include "items/stall_goods_list.h"

#include "items/buy_vender_menu.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "ui/window_parts.h"

namespace {
constexpr int32_t GoodsRowHeight = 34;
constexpr int32_t GoodsPriceEnd = 398;
}  // namespace

THx_SelectText::THx_SelectText(TPx_GrBasic* AParent) : TPx_SelectText(AParent) {
  Name = "StallGoodsList";
  for (size_t i = 0; i < Cells.size(); ++i) {
    auto* c = new THx_ItemImage(this);
    // Cell i serves row i - 1: the tops are -1, 33, 67 and 101 for cells 1 to 4, and cell 0 stays
    // hidden at -35.
    SetupStrip(*c, "", 0, i == 0 ? -35 : GoodsRowHeight * (int32_t(i) - 1) - 1, GoodsRowHeight,
               GoodsRowHeight);
    c->Visible = i != 0;
    // The goods are the seller's: nothing is dragged out of the list.
    c->DragEnabled = false;
    Cells[i] = c;
  }
}

void THx_SelectText::AddBmpStr(const std::string& name, const std::string& description,
                               int32_t price) {
  // The line is a space because Draw takes an empty line for a row without goods.
  Add(" ");
  nameStr.push_back(name);
  InfoStr.push_back(description);
  PriceStr.push_back(std::to_string(price));
}

void THx_SelectText::Clear() {
  TPx_SelectText::Clear();
  nameStr.clear();
  PriceStr.clear();
  InfoStr.clear();
  for (THx_ItemImage* c : Cells) {
    c->ItemId = 0;
    c->Count = 0;
    c->PictureIndex = -1;
  }
}

void THx_SelectText::Draw() {
  TPx_SelectText::Draw();
  const TPoint at = GetScreenPos();
  const int32_t style = WhiteText ? 2 : 0;
  const int32_t rows = Height / GoodsRowHeight;
  for (int32_t r = 0; r < rows && r + 1 < int32_t(Cells.size()); ++r) {
    THx_ItemImage& cell = *Cells[size_t(r + 1)];
    const int32_t t = TopIndex + r;
    const THx_BuyVenderMenu::TGoods* g = Hx_BuyVenderMenu ? Hx_BuyVenderMenu->Goods(t) : nullptr;
    // A row without goods has its cell emptied, or the item shown there before a scroll would
    // stay.
    if (t >= GetCount() || GetLine(t).empty() || size_t(t) >= nameStr.size() || !g) {
      cell.ItemId = 0;
      cell.Count = 0;
      cell.PictureIndex = -1;
      continue;
    }
    cell.ItemId = g->ItemId;
    cell.Count = g->Count;
    cell.Attributes = {g->A1, g->A2, g->A3, g->A4, g->A5};
    cell.Extra = g->Points;
    cell.PictureIndex =
        PicDB && FItem ? PicDB->GetIndex(std::to_string(FItem->GetPictureNumber(g->ItemId))) : -1;
    cell.TextColor = TextColor;
    if (!TextRenderer) continue;
    const int32_t y = at.Y + GoodsRowHeight * r;
    TPoint end;
    const std::string& price = PriceStr[size_t(t)];
    TextRenderer->TextOut(at.X + 34, y, style, TextColor, 0, 80, 15, nameStr[size_t(t)], nullptr, 0,
                          end);
    TextRenderer->TextOut(at.X + 122, y, style, TextColor, 0, 200, 15, InfoStr[size_t(t)], nullptr,
                          0, end);
    // The price is right-aligned at eight pixels a character: 1500 starts at 398 - 32 = 366.
    TextRenderer->TextOut(at.X + GoodsPriceEnd - 8 * int32_t(price.size()), y + 8, style, TextColor,
                          0, 200, 15, price, nullptr, 0, end);
  }
}
