/*
 * Shows the contents of one bag as a grid of item cells with names and counts. ShowBag reads the
 * bag's record, sizes the window to the number of entries and stores the item ids in the cells.
 * Draw reads the record again through the id kept in BagCell and writes the text, so ShowBag has
 * to run first. Both rely on EntryPlace, which keeps each text beside its icon.
 */
#include "games/bliss_bag_list.h"

#include <algorithm>
#include <string>

#include "items/item_table.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/gr_basic.h"
#include "ui/window_parts.h"

TTq_BlissBagList* Tq_BlissBagList = nullptr;

namespace {
constexpr int32_t BlissCellSize = 30;
constexpr int32_t BlissColumnWidth = 230;
constexpr int32_t BlissFullHeight = 530;
constexpr int32_t BlissRowHeight = 40;
constexpr int32_t BlissCharWidth = 8;
constexpr int32_t BlissLineHeight = 20;

// Entries are six bytes long and start at byte 10, with the id low byte first and the count at the
// third byte. Entry 2 has its id at 16 and 17 and its count at 18. The index starts at 1; 0 would
// wrap in the unsigned arithmetic.
uint16_t BlissEntryId(const TFBlissBag::TRecord& r, int32_t i) {
  const size_t at = 10 + 6 * size_t(i - 1);
  return uint16_t(r[at] | r[at + 1] << 8);
}

uint8_t BlissEntryCount(const TFBlissBag::TRecord& r, int32_t i) {
  return r[12 + 6 * size_t(i - 1)];
}

std::string BlissItemName(uint16_t id) {
  return FItem ? FItem->GetName(id) : std::string();
}

int32_t BlissPicture(uint16_t id) {
  return FItem ? FItem->GetPictureIndex(id) : -1;
}

// A line of the window's text at (x, y) inside it, as wide as its characters.
void BlissLine(const TPx_Form& form, int32_t x, int32_t y, const std::string& text) {
  const TPoint at = form.GetScreenPos();
  // The width counts bytes, which equals characters for cp874 text, a code page with one byte per
  // character.
  DrawWidgetText(at.X + x, at.Y + y, form.TextColor, 0, BlissCharWidth * int32_t(text.size()),
                 BlissLineHeight, text);
}

void BlissShowCell(THx_ItemImage& cell, uint16_t id) {
  cell.ItemId = id;
  cell.PictureIndex = BlissPicture(id);
}

void BlissSetupCell(TPx_Form& form, THx_ItemImage& cell, int32_t tag, TPoint at) {
  SetupItemCell(cell, tag, at.X, at.Y, BlissCellSize);
  cell.HighlightColor = 0xFFFFFF;
  cell.HighlightAlpha = 0;
  form.AddChild(&cell);
}
}  // namespace

TTq_BlissBagList::TTq_BlissBagList() {
  Name = "Tq_BlissBagList";
  Setup("form_module", 290, 150, 240, BlissFullHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  BlissSetupCell(*this, BagCell, 0, {10, 30});
  for (int32_t i = 1; i <= MaxEntries; ++i) {
    BlissSetupCell(*this, EntryCells[size_t(i)], i, EntryPlace(i));
    EntryCells[size_t(i)].Visible = false;
  }
  CloseButton = MakeCloseButton(this, "btn_Close", 0, 0, 70, 25, [this] { Hide(); });
  CloseButton->SetHint("[ESC]");
  SmallCloseButton = MakeCloseButton(this, "btn_close_s", 0, 0, 17, 17, [this] { Hide(); });
  PlaceCloseButtons();
}

// Fills a column downwards before starting the next: entry 1 lies at (10, 80), entry 11 at (230,
// 80) and entry 25 at (450, 240).
TPoint TTq_BlissBagList::EntryPlace(int32_t i) {
  const int32_t c = (i - 1) / EntriesPerColumn, r = (i - 1) % EntriesPerColumn;
  return {10 + 220 * c, 80 + BlissRowHeight * r};
}

TFBlissBag::TRecord TTq_BlissBagList::RecordOf(uint16_t Id) {
  TFBlissBag::TRecord r{};
  // An id that is no bag gets the empty record, not the table's header.
  if (FBlissBag && FBlissBag->IndexOf(Id) != 0) FBlissBag->GetRecord(Id, r);
  return r;
}

void TTq_BlissBagList::PlaceCloseButtons() {
  SmallCloseButton->Left = Width - 23;
  SmallCloseButton->Top = 5;
  CloseButton->Left = Width - 120;
  CloseButton->Top = Height - 44;
}

void TTq_BlissBagList::ShowBag(uint16_t Id) {
  BagCell.Visible = true;
  BlissShowCell(BagCell, Id);
  const TFBlissBag::TRecord r = RecordOf(Id);
  const int32_t n = r[2];
  // Up to ten entries keep one column of 240; beyond that the columns are rounded up, so 12
  // entries give 2 * 230 = 460.
  const int32_t width = n <= EntriesPerColumn
                            ? 240
                            : (n + EntriesPerColumn - 1) / EntriesPerColumn * BlissColumnWidth;
  // Each row missing from a single column takes 40 off the height: 7 entries give 530 - 3 * 40 =
  // 410.
  const int32_t height = n < EntriesPerColumn
                             ? BlissFullHeight - BlissRowHeight * (EntriesPerColumn - n)
                             : BlissFullHeight;
  SetSize(width, height);
  // The buttons are placed from Width and Height, so this must follow SetSize.
  PlaceCloseButtons();
  // Every cell, not only the first n: a hole in the list stays hidden.
  for (int32_t i = 1; i <= MaxEntries; ++i) {
    THx_ItemImage& cell = EntryCells[size_t(i)];
    const uint16_t id = BlissEntryId(r, i);
    cell.Visible = id != 0;
    BlissShowCell(cell, id);
  }
}

void TTq_BlissBagList::Draw() {
  TPx_Form::Draw();
  const uint16_t bag = uint16_t(BagCell.ItemId);
  BlissLine(*this, 43, 40, BlissItemName(bag) + " " + cp874("ตารางอุปกรณ์"));
  const TFBlissBag::TRecord r = RecordOf(bag);
  BlissLine(*this, 43, 60, cp874("สามารถรับสิ่งของได้ ") + std::to_string(r[3]) + cp874(" ชนิด "));
  // The count byte could exceed 30, which would index past the last entry cell.
  const int32_t n = std::min<int32_t>(r[2], MaxEntries);
  for (int32_t i = 1; i <= n; ++i) {
    const TPoint cell = EntryPlace(i);
    BlissLine(*this, cell.X + 33, cell.Y + 10,
              BlissItemName(uint16_t(EntryCells[size_t(i)].ItemId)) + "*" +
                  std::to_string(BlissEntryCount(r, i)));
  }
}
