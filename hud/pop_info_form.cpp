/*
 * Turns one item cell into a column of text lines and shows them in a pop-up beside that cell.
 * BuildItemLines reads the item's fixed data by byte offset from its table record and the per-copy
 * values from the cell, appends the lines top to bottom, and ends with Place, which sizes,
 * positions and shows the form. Draw paints Lines as they stand; LineColour finds the set block by
 * counting back from the end, so that block must stay last. LastCell stops a repeated call for the
 * same cell from rebuilding until Hide clears it.
 */
#include "hud/pop_info_form.h"

#include <algorithm>
#include <cstdio>

#include "core/text_tables.h"
#include "fight/calculator.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "items/suit_table.h"
#include "items/thing_manage.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/item_image.h"
#include "world/characters/human.h"

TPx_PopInfoForm* Px_PopInfoForm = nullptr;

namespace {
constexpr int32_t PopWidth = 170;
// The last level an item grows to.
constexpr uint8_t LastGrowthLevel = 20;

struct TBonusLabel {
  uint16_t Code;
  const char* Label;
};
constexpr TBonusLabel BonusLabels[] = {
    {25, "HP: "},         {26, "SP: "},          {64, "ความซื่อสัตย์: "}, {207, "HP สูงสุด: "},
    {208, "SP สูงสุด: "},   {210, "พลังโจมตี: "},    {211, "พลังป้องกัน: "}, {212, "ปัญญา: "},
    {214, "ความว่องไว: "}, {217, "ความเร็วเรือ: "}, {218, "พลังกาย: "},   {219, "พลังงาน: "}};

struct TSetFormat {
  uint8_t Code;
  const char* Format;
};
constexpr TSetFormat SetFormats[] = {{207, "%d ชิ้น: HP+%d"},       {208, "%d ชิ้น: SP+%d"},
                                     {210, "%d ชิ้น: พลังโจมตี +%d"}, {211, "%d ชิ้น: พลังป้องกัน+%d"},
                                     {212, "%d ชิ้น: พลังปัญญา+%d"},  {214, "%d ชิ้น: ความว่องไว+%d"},
                                     {218, "%d ชิ้น: พลังกาย +%d"},  {219, "%d ชิ้น: พลังงาน+%d"}};

uint16_t RecordU16(const TItemRecord& r, size_t at) {
  return uint16_t(r[at] | (r[at + 1] << 8));
}

// The bytes are widened to unsigned before shifting, so a top byte of 0x80 or more is not shifted
// into the sign bit of an int; FF FF FF FF gives -1.
int32_t RecordI32(const TItemRecord& r, size_t at) {
  return int32_t(uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
                 uint32_t(r[at + 3]) << 24);
}

// "+v" for a positive value, "v" with its sign for a negative one, nothing for 0.
std::string Signed(int32_t v) {
  if (v > 0) return "+" + std::to_string(v);
  if (v < 0) return std::to_string(v);
  return std::string();
}

// A format may use fewer placeholders than the three numbers passed, since printf ignores surplus
// arguments; text beyond 159 bytes is cut off.
std::string Printed(const char* utf8Format, int32_t a, int32_t b, int32_t c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, cp874(utf8Format).c_str(), a, b, c);
  return text;
}

// A higher wear value means a worse state. The test for exactly 100 must come before the one for
// below 150, because 100 reads as used on either item check while 120 does so only for
// IsSpentOnceUsed. From 150 the id no longer matters: 150 to 199 is fair, 200 to 249 defective,
// 250 and up broken.
std::string ConditionLine(uint16_t id, uint8_t wear) {
  const char* good = "สภาพ:  ดี";
  const char* used = "สภาพ:  ใช้ไปแล้ว";
  if (wear == 0) return cp874(good);
  if (wear == 100)
    return cp874(TThingManage::IsSpentAtHundred(id) || TThingManage::IsSpentOnceUsed(id) ? used
                                                                                         : good);
  if (wear < 150) return cp874(TThingManage::IsSpentOnceUsed(id) ? used : good);
  if (wear < 200) return cp874("สภาพ:  พอใช้");
  if (wear < 250) return cp874("สภาพ:  บกพร่อง");
  return cp874("สภาพ:  เสียแล้ว");
}
}  // namespace

TPx_PopInfoForm::TPx_PopInfoForm() {
  Name = "PopInfoForm";
  Setup("panel4", 0, 0, 200, 150, true, 0, 0, 50, 50);
  SetMargins(15, 15, 15, 15);
  SetHint(cp874("ข้อมูลสิ่งของ"));
  Visible = false;
  CanFocus = false;
}

// Flips to the cell's left side, with a gap of 2, when the right side would pass ScreenSpan, and
// pulls up a pop-up that would cross 600: with Top 500 and height 160 it starts at 440.
void TPx_PopInfoForm::Place(const TPx_ItemImage& cell, int32_t height) {
  const TPoint at = cell.GetScreenPos();
  Width = PopWidth;
  Height = height;
  Left = at.X + cell.Width;
  if (Left + Width > ScreenSpan) Left = at.X - PopWidth - 2;
  Top = at.Y;
  if (Top + Height > 600) Top = 600 - Height;
  Show();
}

void TPx_PopInfoForm::BuildItemLines(const TPx_ItemImage* cell) {
  if (!cell || cell == LastCell) return;
  const uint16_t id = uint16_t(cell->ItemId);
  if (id == 0) {
    Hide();
    return;
  }
  const TItemRecord* record = FItem ? FItem->Record(id) : nullptr;
  if (!record || FItem->IndexOf(id) == 0) return;
  const TItemRecord& r = *record;
  LastCell = cell;
  Lines.clear();
  const auto* hx = dynamic_cast<const THx_ItemImage*>(cell);
  // A cell that is not a THx_ItemImage counts as all zeros: wear 0, growth level 0, no added
  // element and no resistance.
  const std::array<uint8_t, 5> attr = hx ? hx->Attributes : std::array<uint8_t, 5>{};
  const uint8_t wear = attr[0], bonusElement = attr[1], bonusValue = attr[2], resistance = attr[3],
                growthLevel = attr[4];
  Lines.push_back("[ " + FItem->GetName(id) + " ]");
  for (size_t b = 0; b < 2; ++b) {
    const uint16_t code = RecordU16(r, 32 + 2 * b);
    const int32_t stored = RecordI32(r, 38 + 4 * b);
    // Bonuses are stored with 100 added, so 115 prints +15 and 90 prints -10; 0 and 100 both mean
    // no bonus. A code missing from BonusLabels prints nothing.
    if (stored == 0 || stored == 100) continue;
    for (const TBonusLabel& l : BonusLabels)
      if (l.Code == code) Lines.push_back(cp874(l.Label) + Signed(stored - 100));
  }
  const uint8_t element = r[98];
  if (element != 0 || growthLevel >= 1) {
    // The growth level adds to the stored property: 110 at level 3 prints +13. Element numbers
    // from 7 up take name 6.
    const int32_t property = r[99] == 0 || r[99] == 100 ? 0 : r[99] - 100;
    Lines.push_back(cp874("คุณสมบัติ: ") + ElementNames[element < 7 ? element : 6] + " " +
                    Signed(property + growthLevel));
  }
  if (bonusElement >= 1 && bonusElement <= 5)
    Lines.push_back(cp874("คุณสมบัติอื่น:") + ElementNames[bonusElement] + " " +
                    (bonusValue == 0 || bonusValue == 100 ? std::string()
                     : bonusValue > 100                   ? "+" + std::to_string(bonusValue - 100)
                                        : std::to_string(int32_t(bonusValue) - 100)));
  const uint8_t low = r[TFItem::RequiredLevelAt], high = r[36], use = r[TFItem::UseKindAt];
  const bool range = (use == 60 || use == 92 || use == 93) && high > 0;
  if (low != 0 || range)
    Lines.push_back(cp874("จำกัดระดับ: ") + std::to_string(low != 0 ? low : 1) +
                    (range ? " - " + std::to_string(high) : std::string()));
  const uint8_t kind = r[TFItem::KindAt];
  if (kind >= 1 && kind <= 6) Lines.push_back(ConditionLine(id, wear));
  if (resistance != 0) {
    std::string name;
    TThingManage::ResistanceName(resistance, name);
    Lines.push_back(cp874("ต่อต้าน:") + name);
  }
  if (r[105] == 1) Lines.push_back(cp874("สำหรับจุติใหม่"));
  const uint8_t category = r[TFItem::CategoryAt];
  if (category == 57 || category == 62) {
    Lines.push_back(cp874("ระดับเติบโตพลังวิญญาณ"));
    // The points gathered toward the next level and that level's cost; a grown-out item shows
    // the points of its last level on both sides.
    const int64_t reached = TCalculator::SkillPointsToLevel(id, growthLevel);
    const int64_t points = hx ? int64_t(hx->Extra) : 0;
    Lines.push_back(growthLevel < LastGrowthLevel
                        ? std::to_string(points - reached) + "/" +
                              std::to_string(TCalculator::SkillLevelCost(FItem->GetGrowthGrade(id),
                                                                         uint16_t(growthLevel + 1)))
                        : std::to_string(reached) + "/" + std::to_string(reached));
  }
  if (r[TFItem::RestrictionsAt] & 0x02) Lines.push_back(cp874("(ซื้อขายไม่ได้)"));
  if (r[TFItem::TradeFlagsAt] & 0x01) Lines.push_back(cp874("(จำกัดค้าขายเฉพาะในกองทัพ)"));
  if (category != 14 && (use == 41 || use == 42))
    Lines.push_back(Printed(use == 41 ? "ความว่องไวเพิ่ม: %d%%" : "พลังโจมตีเพิ่ม: %d%%",
                            RecordU16(r, TFItem::LinkIdAt), 0));
  const size_t descLength = r[115];
  Lines.emplace_back(reinterpret_cast<const char*>(r.data() + 116),
                     std::min<size_t>(descLength, r.size() - 116));
  // Estimates the extra rows the description wraps to: a length of 50 gives 48 * 8 / 130 = 2,
  // followed by three empty lines that keep the set block below the text. Division truncates
  // toward zero, so lengths 0 and 1 give 0, not a negative count.
  const int32_t extra = (int32_t(descLength) - 2) * 8 / 130;
  for (int32_t k = 0; k < std::max(extra + 1, 1); ++k) Lines.emplace_back();
  ActiveSetEntries = -1;
  const uint16_t set = RecordU16(r, 112);
  if (set != 0 && FSuit && set <= FSuit->Records.RowCount) {
    int32_t worn = 0;
    const THuman* wearer = Px_EquipForm2 ? Px_EquipForm2->ShownHuman : nullptr;
    // Worn pieces are counted only when the cell is a THx_EquipImage and a character is shown;
    // otherwise the count stays 0 and no bonus is active.
    if (dynamic_cast<const THx_EquipImage*>(cell) && wearer)
      for (size_t s = 1; s < 7; ++s) {
        const TItemRecord* w = FItem->Record(wearer->Equipment[s].ItemId);
        if (wearer->Equipment[s].ItemId != 0 && w && RecordU16(*w, 112) == set) ++worn;
      }
    Lines.push_back("[" + FSuit->GetName(set) + "]" + cp874("ชุดเซ็ต") + " (" + std::to_string(worn) +
                    "/" + std::to_string(FSuit->GetPieceCount(set)) + ")");
    ActiveSetEntries = 0;
    SetEntries = 0;
    for (size_t n = 1; n <= 3; ++n) {
      const TSuitBonus b = FSuit->GetBonus(set, n);
      if (b.Pieces == 0) break;
      ++SetEntries;
      // LineColour highlights the first ActiveSetEntries rows, so the table must list bonuses by
      // rising piece count: with 4 worn and bonuses at 2, 4 and 6, the first two are active.
      if (b.Pieces <= worn) ++ActiveSetEntries;
      const int32_t value = int32_t(b.Value) - 100;
      std::string line;
      if (b.Kind != 0) {
        line = Printed("%d ชิ้น: %d+%d", b.Pieces, b.Kind, value);
        for (const TSetFormat& f : SetFormats)
          if (f.Code == b.Kind) line = Printed(f.Format, b.Pieces, value);
      }
      // A bonus of kind 0 still adds its empty line, because SetEntries has counted it and the
      // title row is found from that count.
      Lines.push_back(line);
    }
  }
  Place(*cell, int32_t(Lines.size()) * 20 + 20 + extra * 20);
}

uint16_t TPx_PopInfoForm::LineColour(size_t i) const {
  if (ActiveSetEntries < 0) return 0xFFE0;
  // With 12 lines and 3 entries the title is row 8; with 2 active, rows 8 to 10 are cyan and row
  // 11 gets the dimmer shade.
  const size_t title = Lines.size() - size_t(SetEntries) - 1;
  if (i < title) return 0xFFE0;
  if (i <= title + size_t(ActiveSetEntries)) return 0x07FF;
  return 0x0575;
}

int32_t TPx_PopInfoForm::LineWrap(size_t i) const {
  // Tied to the highlight colour: changing 0x07FF in LineColour alone would drop these rows to the
  // narrower wrap.
  return LineColour(i) == 0x07FF ? 200 : 150;
}

void TPx_PopInfoForm::Draw() {
  TPx_Form::Draw();
  if (!TextRenderer) return;
  const TPoint at = GetScreenPos();
  for (size_t i = 0; i < Lines.size(); ++i) {
    TPoint end;
    TextRenderer->TextOut(at.X + 10, at.Y + 10 + 20 * int32_t(i), 2, LineColour(i), TextBackColor,
                          LineWrap(i), 20, Lines[i], nullptr, 0, end);
  }
}

void TPx_PopInfoForm::Hide() {
  TPx_Form::Hide();
  Lines.clear();
  LastCell = nullptr;
}
