/*
 * Shows the egg prizes five to a page. ShowPage asks EggPageStart where a page begins and fills
 * Cells and Counts from there; Draw paints from these without reading the prize table again. Show
 * and TurnPage set Page before they call ShowPage, which lowers it again when nothing begins on
 * that page.
 */
#include "games/roll_egg_ann_menu.h"

#include <string>

#include "core/frame_globals.h"
#include "items/item_table.h"
#include "items/roll_egg_table.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "ui/gr_basic.h"
#include "ui/window_parts.h"

THx_RollEggAnnMenu* Hx_RollEggAnnMenu = nullptr;

namespace {
constexpr int32_t EggWidth = 228, EggHeight = 286;
constexpr int32_t EggRowStep = 36;
constexpr uint16_t EggNameColour = 64512;

struct TEggPageStart {
  size_t kind = 0;  // 0: no such page
  size_t entry = 0;
};

// Where page p begins: every kind opens a new page, five used entries a page, and a kind
// without entries still takes a page number, on which nothing begins.
TEggPageStart EggPageStart(uint8_t p) {
  // Pages are counted while walking the table. With 7 used entries in kind 1 and 3 in kind 2, page
  // 1 starts at the first used entry, page 2 at the sixth and page 3 at the first of kind 2.
  int32_t page = 1;
  for (size_t k = 1; k <= RollEggGroups; ++k) {
    int32_t onPage = 0;
    for (size_t e = 1; e <= RollEggEntries; ++e) {
      if (RollEggPrizes[k][e].ItemId == 0) continue;
      // The page turns only when a sixth used entry turns up, so a kind with exactly five takes
      // one page, not two.
      if (onPage == THx_RollEggAnnMenu::CellCount) {
        ++page;
        onPage = 0;
      }
      if (onPage == 0 && page == p) return {k, e};
      ++onPage;
    }
    ++page;
  }
  return {};
}

int32_t EggItemPicture(uint16_t id) {
  if (!PicDB || !FItem) return -1;
  return PicDB->GetIndex(std::to_string(FItem->GetPictureNumber(id)));
}
}  // namespace

THx_RollEggAnnMenu::THx_RollEggAnnMenu() {
  Name = "Hx_RollEggAnnMenu";
  Setup("Form_RollEgg", (ScreenWidth - EggWidth) / 2, (ScreenHeight - EggHeight) / 2, EggWidth,
        EggHeight);
  Visible = false;
  SmallCloseButton =
      MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, [this] { Hide(); });
  CloseButton = MakeCloseButton(this, "btn_Close", 136, Height - 44, 70, 25, [this] { Hide(); });
  CloseButton->SetHint("[ESC]");
  LeftArrow = MakeUnfocusedButton(this, "Arrow_L2", 21, 248, 19, 27);
  LeftArrow->Tag = 2;
  RightArrow = MakeUnfocusedButton(this, "Arrow_R2", 89, 248, 19, 27);
  RightArrow->Tag = 1;
  for (TPx_FixedButton* arrow : {LeftArrow, RightArrow})
    arrow->OnLeftUpTag = [this](int32_t d) { TurnPage(d); };
  for (int32_t j = 1; j <= CellCount; ++j) {
    THx_ItemImage& cell = Cells[size_t(j)];
    SetupItemCell(cell, j, 27, 57 + EggRowStep * (j - 1), 32, "1001");
    AddChild(&cell);
  }
}

void THx_RollEggAnnMenu::Show() {
  TPx_Form::Show();
  Page = 1;
  ShowPage(1);
}

void THx_RollEggAnnMenu::TurnPage(int32_t direction) {
  // The limit keeps the 8-bit Page from wrapping to 0. ShowPage undoes a step past the end.
  if (direction == 1 && Page < 255) ++Page;
  if (direction == 2 && Page > 1) --Page;
  ShowPage(Page);
}

void THx_RollEggAnnMenu::ShowPage(uint8_t p) {
  // Emptied first, since a short page fills only some cells and Draw skips those whose ItemId is
  // 0.
  for (int32_t j = 1; j <= CellCount; ++j) {
    Cells[size_t(j)].ItemId = 0;
    Cells[size_t(j)].PictureIndex = -1;
    Counts[size_t(j)] = 0;
  }
  const TEggPageStart start = EggPageStart(p);
  if (start.kind == 0) {
    // Past the last page the last one stays; an empty table leaves page 1 empty.
    if (p <= 1) return;
    // With 4 pages, a turn to 5 finds no start, sets Page to 4 and shows that. The number falls
    // with each call, so the recursion ends at page 1 at the latest.
    Page = uint8_t(p - 1);
    return ShowPage(Page);
  }
  EggIcon = PicDB ? PicDB->GetIndex("Icon_Egg" + std::to_string(start.kind)) : -1;
  for (int32_t j = 1; j <= CellCount; ++j) {
    const size_t e = start.entry + size_t(j - 1);
    // A kind's last page may have fewer than five entries left; stopping here keeps the index
    // inside the kind's row.
    if (e > RollEggEntries) break;
    const TRollEggPrize& prize = RollEggPrizes[start.kind][e];
    if (prize.ItemId == 0) break;
    Cells[size_t(j)].ItemId = prize.ItemId;
    Cells[size_t(j)].PictureIndex = EggItemPicture(prize.ItemId);
    Counts[size_t(j)] = prize.Count;
  }
}

void THx_RollEggAnnMenu::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB && EggIcon >= 0) PicDB->Draw(EggIcon, at.X + 22, at.Y + 35, true);
  for (int32_t j = 1; j <= CellCount; ++j) {
    const uint16_t id = uint16_t(Cells[size_t(j)].ItemId);
    if (id == 0) continue;
    const int32_t y = at.Y + 70 + EggRowStep * (j - 1);
    DrawWidgetText(at.X + 70, y, EggNameColour, 0, 100, 20, FItem ? FItem->GetName(id) : "");
    DrawNumber(at.X + 185, y, Counts[size_t(j)], 5, 2, true, false);
  }
  DrawNumber(at.X + 71, at.Y + 251, Page, 5, 2, true, false);
}
