/*
 * Runs a window that tries out item mixing on the item and compound tables. A click on the button
 * reads three pairs of id and count, has CheckMixMaterials turn down bad input, lists the recipes
 * and then calls MixMaterials. That method turns the materials' kinds and proportions into a
 * product category, and the category and a rolled level into one item. Both methods return 0 for
 * success or a code that CheckText or MixText puts into words. Record 0 stands for no item, so the
 * table walks start at 1.
 */
#include "ui/mix_item.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/compound_table.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

Tgw_MixItem* gw_MixItemForm = nullptr;

namespace {
// Byte offsets of the fields within an item record.
constexpr size_t CategoryAt = TFItem::CategoryAt, IdAt = TFItem::IdAt, MaterialKindAt = 46,
                 LevelAt = 47;
constexpr int32_t FirstMaterialId = 10001;
constexpr int32_t LastMaterialId = 50000;
constexpr size_t MostCandidates = 10;
constexpr uint8_t MostRatio = 5;
constexpr uint16_t LastCountedCategory = 14;  // categories 1..14 are made one at a time

bool NeverMixed(uint16_t category) {
  return category >= 20 && category <= 22;
}

// num / den to the nearest integer, a half to the even neighbour.
int32_t RoundHalfEven(int32_t num, int32_t den) {
  // Expects num of 0 or more and den above 0. 13 / 2 gives 6 with a tie and stays at the even 6; 3
  // / 2 gives 1 with a tie and goes up to 2.
  const int32_t q = num / den, r = num % den;
  if (2 * r > den || (2 * r == den && q % 2 != 0)) return q + 1;
  return q;
}

// One of the candidates, by a roll 0..99 in equal bands of 100 / count.
template <class T>
T Pick(const std::vector<T>& candidates) {
  // Needs at least one candidate. Three give a step of 33, so a roll of 99 would reach index 3 and
  // is held at 2; the last band takes up whatever the rounding leaves.
  const int32_t n = int32_t(candidates.size());
  const int32_t roll = Random(100);
  const int32_t step = RoundHalfEven(100, n);
  int32_t index = roll / step;
  if (index > n - 1) index = n - 1;
  return candidates[size_t(index)];
}

// Item ids are 16 bits: a wider id is looked up by its low 16 bits.
uint16_t RecordOf(int32_t id) {
  if (!FItem || id == 0) return 0;
  return FItem->IndexOf(uint16_t(id));
}

uint8_t ItemByte(uint16_t record, size_t at) {
  return FItem ? FItem->Records.Byte(record, at) : 0;
}

TPx_Editor* MakeEditor(TPx_GrBasic* parent, int32_t left, int32_t top, const char* text) {
  auto* editor = new TPx_Editor(parent);
  editor->Setup("editorBG", left, top, 60, 20, true, 0, 0, 50, 20);
  editor->SetTextColor(65535);
  editor->SetText(text);
  return editor;
}

TPx_SelectText* MakeList(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                         int32_t height) {
  auto* list = new TPx_SelectText(parent);
  list->SetBounds(left, top, width, height);
  list->SetTextColor(64512);
  return list;
}

std::string CheckText(int32_t code) {
  switch (code) {
    case 1:
      return cp950(": 物品數不足,最少二個");
    case 2:
      return cp950(": 物品資料庫索引錯誤,不存在的物品");
    default:
      return cp950(": 要合成的物品,類別錯誤");
  }
}

std::string MixText(int32_t code) {
  return code == 2 ? cp950(": 合成資料庫錯誤,合成出不允許的類別")
                   : cp950(": 物品資料庫找不到合成後物品");
}
}  // namespace

Tgw_MixItem::Tgw_MixItem() {
  Setup("form_module", 221, 130, 300, 370, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Name = "Tgw_MixItem";
  CloseButton = new TPx_FixedButton(this);
  CloseButton->Setup("btn_Close_s", Width - 25, 5, 17, 17, true, 0, 0, 17, 17);
  CloseButton->CanFocus = false;
  CloseButton->OnLeftUp = [this] { Hide(); };
  // The columns start with a ready example mix, one of each id. Column i of both rows becomes
  // materials[i] in MixClick.
  const char* ids[] = {"10001", "17001", "10001"};
  for (size_t i = 0; i < 3; ++i) {
    IdEdits[i] = MakeEditor(this, 10 + 70 * int32_t(i), 35, ids[i]);
    CountEdits[i] = MakeEditor(this, 10 + 70 * int32_t(i), 55, "1");
  }
  ReportList = MakeList(this, 10, 85, 160, 280);
  ResultList = MakeList(this, 190, 85, 100, 100);
  ReportScrollBar = new TPx_ScrollButton(this);
  ReportScrollBar->Setup("rail_H4", 170, 80, 9, 285, true, 0, 0, 13, 152);
  ReportScrollBar->SetPicture("bar_H4", 0, 0, 9, 100);
  ReportScrollBar->SetEndSizes(9, 9);
  ReportScrollBar->CanFocus = false;
  ReportScrollBar->Reset();
  ReportList->SetScrollBar(ReportScrollBar);
  MixButton = new TPx_Button(this);
  MixButton->Setup("btn_module", 215, 35, 50, 20, true, 0, 0, 70, 25);
  MixButton->SetMargins(10, 10, 10, 10);
  MixButton->SetTextColor(65535);
  MixButton->SetCaption(cp950("合成"));
  MixButton->OnLeftUp = [this] { MixClick(); };
}

// The checks run in a fixed order and the first failure decides the code: 1 for fewer than two
// filled entries, 2 for an id out of range or not in the table, 3 for a category that is not
// mixed. The same item in two entries counts as two.
int32_t Tgw_MixItem::CheckMixMaterials(const TMixMaterials& materials) {
  int32_t present = 0;
  for (const TMixMaterial& m : materials)
    if (m.Id > 0 && m.Count > 0) ++present;
  if (present < 2) return 1;
  for (const TMixMaterial& m : materials)
    if (m.Id > 0 && (m.Id < FirstMaterialId || m.Id > LastMaterialId)) return 2;
  for (const TMixMaterial& m : materials) {
    if (m.Id <= 0) continue;
    const uint16_t record = RecordOf(m.Id);
    if (record == 0 || !FItem || record > FItem->Records.RowCount) return 2;
  }
  for (const TMixMaterial& m : materials)
    if (m.Id > 0 && NeverMixed(ItemByte(RecordOf(m.Id), CategoryAt))) return 3;
  return 0;
}

// Writes result only when it returns 0. The item is drawn at random, so equal materials can give
// different products.
int32_t Tgw_MixItem::MixMaterials(const TMixMaterials& materials, TMixResult& result) {
  std::array<uint16_t, 3> records{};
  std::array<uint8_t, 3> kinds{};
  std::array<uint8_t, 3> counts{};
  int32_t present = 3;
  uint8_t levelSum = 0;
  for (size_t i = 0; i < 3; ++i) {
    counts[i] = materials[i].Count;
    if (materials[i].Id == 0) {
      // A count typed beside an empty id must not enter the key or the proportions.
      counts[i] = 0;
      --present;
    } else {
      records[i] = RecordOf(materials[i].Id);
    }
    if (records[i] != 0) {
      kinds[i] = ItemByte(records[i], MaterialKindAt);
      levelSum = uint8_t(levelSum + ItemByte(records[i], LevelAt));
    }
  }
  // Three empty entries average nothing rather than dividing by none.
  int32_t average = present > 0 ? RoundHalfEven(levelSum, present) : 0;
  if (average == 0) average = 1;
  // Rolls 1 to average + 1, so a product can be one level above the average: levels 5 and 8
  // average 6 and give 1 to 7. A roll of 11 is cut to 10.
  int32_t level = Random(average + 1) + 1;
  if (level == 11) level = 10;

  const TCompoundKey key = TFCompound::MakeKey(kinds, counts);
  // From here on the key's own counts are used, in the same order as the recipe's Counts they are
  // compared with.
  uint8_t smallest = 0;
  for (uint8_t c : key.Counts)
    if (c != 0 && (smallest == 0 || c < smallest)) smallest = c;
  // Proportions are whole multiples of the smallest count, capped at 5: counts 2, 4 and 15 give 1,
  // 2 and 5.
  std::array<uint8_t, 3> ratio{};
  for (size_t t = 0; t < 3; ++t)
    if (smallest != 0) ratio[t] = uint8_t(std::min<int32_t>(key.Counts[t] / smallest, MostRatio));

  std::vector<uint16_t> candidates;
  const size_t entries = FCompound ? FCompound->Keys.size() : 0;
  for (size_t e = 1; e < entries; ++e) {
    const TCompoundKey& recipe = FCompound->Keys[e];
    // Stopping here relies on Keys being sorted by ascending Key.
    if (recipe.Key > key.Key) break;
    if (recipe.Key != key.Key) continue;
    // An absent material sorts first, with ratio 0; any other material must be there in at
    // least the recipe's share.
    bool matches = true;
    for (size_t t = 0; t < 3 && matches; ++t) {
      if (t == 0 && ratio[0] == 0) continue;
      matches = recipe.Counts[t] >= 1 && recipe.Counts[t] <= ratio[t];
    }
    if (!matches) continue;
    if (candidates.size() == MostCandidates) break;
    candidates.push_back(recipe.Product);
  }
  if (candidates.empty()) {
    std::vector<uint16_t> known;
    for (uint16_t record : records)
      if (record != 0) known.push_back(record);
    // Without a material the table knows there is nothing to become.
    if (known.empty()) return 3;
    // When no recipe fits, the mix falls back to the category of one of its own materials, at
    // level 1.
    candidates.push_back(ItemByte(known[size_t(Random(int32_t(known.size())))], CategoryAt));
    level = 1;
  }
  const uint16_t category = Pick(candidates);
  // Tested after the pick, so it covers recipe products and the fallback alike.
  if (NeverMixed(category)) return 2;
  // Other categories yield as many items as the smallest material count: 3 and 6 make 3.
  const uint8_t count = category >= 1 && category <= LastCountedCategory ? 1 : smallest;

  const int32_t rows = FItem ? FItem->Records.RowCount : 0;
  int32_t first = 0;
  // Finds where the category begins. The search below ends at the first higher category, which
  // relies on the records being sorted by category.
  for (int32_t r = 1; r <= rows && first == 0; ++r)
    if (ItemByte(uint16_t(r), CategoryAt) == category) first = r;
  if (first == 0) return 3;
  std::vector<uint16_t> found;
  // Goes down a level at a time until one has items of the category, and never up: with none at
  // level 4, level 3 is tried next.
  for (int32_t lv = level; lv >= 1 && found.empty(); --lv) {
    for (int32_t r = first; r <= rows && ItemByte(uint16_t(r), CategoryAt) <= category; ++r) {
      const uint16_t record = uint16_t(r);
      if (ItemByte(record, CategoryAt) != category || ItemByte(record, LevelAt) != lv) continue;
      if (found.size() == MostCandidates) break;
      found.push_back(record);
    }
  }
  if (found.empty()) return 3;
  // FItem is set here, since without it rows is 0 and the method has already returned 3.
  result.Id = FItem->Records.Word(Pick(found), IdAt);
  result.Count = count;
  return 0;
}

void Tgw_MixItem::MixClick() {
  TMixMaterials materials;
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<int32_t> id = IdEdits[i]->Number();
    // A field without a number ends the click before either list is touched.
    if (!id) return;
    materials[i].Id = *id;
  }
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<int32_t> count = CountEdits[i]->Number();
    if (!count) return;
    materials[i].Count = uint8_t(*count);
  }
  ReportList->Clear();
  ReportScrollBar->Reset();
  // Has to pass before MixMaterials runs, which does not repeat the range checks on the ids.
  const int32_t check = CheckMixMaterials(materials);
  if (check != 0) {
    ReportList->Add(cp950("檢查訊息") + std::to_string(check) + CheckText(check));
    return;
  }
  ReportList->Clear();
  ReportScrollBar->Reset();
  ReportList->Add("Mate kind ratA ratB");
  const size_t entries = FCompound ? FCompound->Keys.size() : 0;
  for (size_t e = 1; e < entries; ++e) {
    const TCompoundKey& recipe = FCompound->Keys[e];
    ReportList->Add(std::to_string(recipe.Key) + "->" + std::to_string(recipe.Product) + " | " +
                    std::to_string(recipe.Counts[0]) + ":" + std::to_string(recipe.Counts[1]) +
                    ":" + std::to_string(recipe.Counts[2]));
  }
  ReportList->Add("-------------------");
  ResultList->Clear();
  TMixResult result;
  const int32_t mixed = MixMaterials(materials, result);
  if (mixed != 0) {
    ResultList->Clear();
    ResultList->Add(cp950("合成訊息") + std::to_string(mixed) + MixText(mixed));
    return;
  }
  ResultList->Add("Item:" + std::to_string(result.Id));
  ResultList->Add("Num:" + std::to_string(result.Count));
}
