/*
 * Composes an item's short description from fixed positions in its raw record and adds the item to
 * a list as a row with picture, name, description and price. Up to two effect bonuses come first,
 * or a word for the category when they yield no text; an element from 1 to 4 replaces what was
 * gathered, and a level limit is put at the end. The description and price columns are pushed by
 * hand and must grow together with the rows.
 */
#include "items/item_description.h"

#include "items/bi_img_list.h"
#include "items/item_table.h"
#include "platform/codepage.h"

namespace {
// Item.Dat fields of the description.
constexpr size_t DescEffectKindAt[2] = {32, 34}, DescEffectValueAt[2] = {38, 42},
                 DescElementAt = 98, DescLevelLimitAt = 83, DescCategoryAt = 21;

struct TEffectLabel {
  uint16_t Kind;
  const char* Plus;  // for a bonus of 0 or more; the number's own sign follows the other
  const char* Minus;
};
// A kind that is not listed here adds no text, so an item with only such effects is described by
// its category.
constexpr TEffectLabel EffectLabels[] = {
    {25, "HP+", "HP"},
    {26, "SP+", "SP"},
    {207, "HP สูงสุด+", "HP สูงสุด"},
    {208, "SP สูงสุด+", "SP สูงสุด"},
    {210, "โจมตี+", "โจมตี"},
    {211, "ป้องกัน+", "ป้องกัน"},
    {212, "ปัญญา+", "ปัญญา"},
    {214, "ความว่องไว+", "ความว่องไว"},
};

// Categories 37 and 38 fall between the two ranges and get the last, general word.
const char* CategoryWord(uint8_t category) {
  if (category == 39) return "เครื่องมือขุดแร่";
  if ((category >= 23 && category <= 36) || (category >= 40 && category <= 44))
    return "หลอมรวมวัตถุดิบ";
  if (category == 16) return "อุปกรณ์โจมตี";
  return "สิ่งของพิเศษ";
}

// The low byte comes first: 0x2C, 0x01 reads as 300.
uint16_t RecordU16(const TItemRecord& r, size_t at) {
  return uint16_t(r[at] | r[at + 1] << 8);
}

// Each byte is widened to unsigned before the shift, because a top byte of 0x80 or more would
// overflow a signed int; such a value comes out negative.
int32_t RecordI32(const TItemRecord& r, size_t at) {
  return int32_t(uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
                 uint32_t(r[at + 3]) << 24);
}
}  // namespace

std::string ItemDescription(uint16_t itemId) {
  const TItemRecord* r = FItem ? FItem->Record(itemId) : nullptr;
  if (!r) return std::string();
  std::string text;
  for (size_t k = 0; k < 2; ++k) {
    const uint16_t kind = RecordU16(*r, DescEffectKindAt[k]);
    const int32_t value = RecordI32(*r, DescEffectValueAt[k]);
    if (kind == 0 || value == 0) continue;
    // Bonuses are stored with 100 added: 150 reads as HP+50, and 70 as HP-30 with the sign
    // supplied by the number. The subtraction is done in 64 bits so that the lowest stored values
    // cannot overflow.
    const int64_t bonus = int64_t(value) - 100;
    for (const TEffectLabel& l : EffectLabels)
      if (l.Kind == kind)
        text += cp874(bonus >= 0 ? l.Plus : l.Minus) + std::to_string(bonus) + " ";
  }
  if (text.empty()) text = cp874(CategoryWord((*r)[DescCategoryAt])) + " ";
  // Every element reads as earth, as the shop has always shown it.
  const uint8_t element = (*r)[DescElementAt];
  if (element >= 1 && element <= 4) text = cp874("คุณสมบัติ:") + cp874("ดิน") + " ";
  const uint8_t limit = (*r)[DescLevelLimitAt];
  if (limit > 0) text += cp874("จำกัด Lv:") + std::to_string(limit);
  return text;
}

void AddItemDescriptionRow(TQe_BiImgList& list, uint16_t itemId) {
  if (itemId == 0) return;
  const std::string name = FItem ? FItem->GetName(itemId) : std::string();
  const int32_t before = list.GetCount();
  list.AddWithPicture(name, std::to_string(FItem ? FItem->GetPictureNumber(itemId) : 0));
  // A nameless item adds no line, and so no columns that would fall out of step.
  if (list.GetCount() == before) return;
  list.Column2.push_back(ItemDescription(itemId));
  // Goods without a price show 0 here, and the shop window refuses to select them.
  list.Column4.push_back(std::to_string(FItem ? FItem->GetPrice(itemId) : 0));
}
