// The item-mixing window over a small item table and compound table, on the seeded random
// source: the check codes, the ratios and the recipe match, the level average, the candidate
// bands and the result's count; and the window's lists after clicks on its mix button.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "items/compound_table.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "tests/ui/ui_fixture.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/mix_item.h"
#include "ui/select_text.h"

namespace ui_test {
namespace {
// Materials: id, category, material kind, level.
struct MixRow {
  uint16_t id;
  uint8_t category, kind, level;
};
constexpr std::array<MixRow, 13> MixRows{{
    {10001, 3, 1, 2},   // kind 1
    {10002, 3, 2, 3},   // kind 2
    {10003, 3, 3, 0},   // kind 3
    {10005, 3, 9, 1},   // what a mix without a recipe becomes
    {10004, 21, 4, 1},  // a category never mixed
    {10010, 5, 0, 1},   // the products, grouped by category
    {10011, 5, 0, 2},
    {10012, 5, 0, 3},
    {10013, 5, 0, 4},
    {10020, 6, 0, 1},
    {10030, 7, 0, 1},
    {10040, 15, 0, 1},
    {10050, 16, 0, 9},  // only a level the draw never reaches
}};

class MixItem : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder.Write(
        "pic\\mix.Bmg",
        EncodePack(
            {{"form_module.bmp",
              EncodeBmp(Filled(200, 180, [](int32_t, int32_t) { return uint32_t(0x406080); }))},
             {"btn_module.bmp",
              EncodeBmp(Filled(70, 25, [](int32_t, int32_t) { return uint32_t(0x804060); }))}}));
    PicDB->RegisterPack(AppPath + "pic\\mix.Bmg");
    TRecordFileWriter items = table_rows::ItemFile();
    for (const MixRow& r : MixRows)
      items.Add(table_rows::Item(r.id).Category(r.category).U8(46, r.kind).U8(47, r.level));
    FItem = new TFItem;
    FItem->ReadRecords(items.Bytes());
    FCompound = new TFCompound;
    window_ = new Tgw_MixItem;
    Reg().Add(window_);
    window_->Show();
  }
  void TearDown() override {
    delete FCompound;
    FCompound = nullptr;
    delete FItem;
    FItem = nullptr;
    UiTest::TearDown();  // the registry frees the window
  }
  static void Recipes(const std::vector<TRecordBuilder>& rows) {
    TRecordFileWriter file = table_rows::CompoundFile();
    for (const auto& row : rows) file.Add(row);
    FCompound->ReadRecords(file.Bytes());
  }
  static TMixMaterials Materials(std::array<int32_t, 3> ids, std::array<uint8_t, 3> counts) {
    return {TMixMaterial{ids[0], counts[0]}, TMixMaterial{ids[1], counts[1]},
            TMixMaterial{ids[2], counts[2]}};
  }
  // The mix on a seed; the result id, or 0 with the code in `code`.
  static uint32_t MixOn(uint32_t seed, const TMixMaterials& m, int32_t* code = nullptr,
                        uint8_t* count = nullptr) {
    SetRandSeed(seed);
    TMixResult result;
    const int32_t c = Tgw_MixItem::MixMaterials(m, result);
    if (code) *code = c;
    if (count) *count = result.Count;
    return c == 0 ? result.Id : 0;
  }
  void Type(std::array<const char*, 3> ids, std::array<const char*, 3> counts) {
    for (size_t i = 0; i < 3; ++i) {
      window_->IdEdits[i]->SetText(ids[i]);
      window_->CountEdits[i]->SetText(counts[i]);
    }
  }
  void ClickMix() {
    const TRect r = window_->MixButton->GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  static std::vector<std::string> LinesOf(const TPx_SelectText& list) { return list.Lines; }
  Tgw_MixItem* window_ = nullptr;
};

TEST_F(MixItem, TheCheckRefusesTooFewMaterialsIdsOutsideTheTableAndUnmixedCategories) {
  struct Case {
    std::array<int32_t, 3> ids;
    std::array<uint8_t, 3> counts;
    int32_t code;
  };
  const std::vector<Case> cases = {
      {{10001, 10002, 0}, {1, 1, 0}, 0}, {{10001, 0, 0}, {1, 0, 0}, 1},
      {{10001, 10002, 0}, {1, 0, 0}, 1}, {{10000, 10001, 0}, {1, 1, 0}, 2},
      {{10001, 50001, 0}, {1, 1, 0}, 2}, {{10001, 10099, 0}, {1, 1, 0}, 2},
      {{10001, 10004, 0}, {1, 1, 0}, 3}, {{-5, 10001, 10002}, {1, 1, 1}, 0},
      {{10000, 0, 0}, {1, 0, 0}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tgw_MixItem::CheckMixMaterials(Materials(c.ids, c.counts)), c.code)
        << c.ids[0] << " " << c.ids[1] << " " << c.ids[2];
}

TEST_F(MixItem, CountsGiveTheirRatiosToTheSmallestAndARecipeNeedsNoMoreThanThem) {
  // Kinds 1, 2 and 3 make the key 123; counts 2, 4 and 9 give the ratios 1, 2 and 4.
  Recipes(
      {table_rows::Compound(6, {1, 2, 3}, {1, 2, 5}), table_rows::Compound(7, {1, 2, 3}, {1, 3, 4}),
       table_rows::Compound(5, {1, 2, 3}, {1, 2, 4}), table_rows::Compound(6, {1, 2, 3}, {0, 2, 4}),
       table_rows::Compound(7, {0, 1, 2}, {0, 1, 1})});
  const TMixMaterials m = Materials({10003, 10001, 10002}, {9, 2, 4});
  std::set<uint32_t> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) seen.insert(MixOn(seed, m));
  for (uint32_t id : seen) EXPECT_TRUE(id >= 10010 && id <= 10013) << id;
  // Counts 1 and 9 with an absent third: ratios 0, 1 and 5 (capped), the absent one first.
  Recipes({table_rows::Compound(15, {0, 1, 2}, {3, 1, 5})});
  uint8_t count = 0;
  EXPECT_EQ(MixOn(1, Materials({10001, 0, 10002}, {1, 0, 9}), nullptr, &count), 10040u);
  EXPECT_EQ(count, 1) << "category 15 takes the smallest count";
  EXPECT_EQ(MixOn(1, Materials({10001, 0, 10002}, {3, 0, 15}), nullptr, &count), 10040u);
  EXPECT_EQ(count, 3);
  Recipes({table_rows::Compound(15, {0, 1, 2}, {0, 1, 6})});
  EXPECT_EQ(MixOn(1, Materials({10001, 0, 10002}, {1, 0, 9}), nullptr, &count), 10005u)
      << "no recipe: a material's own category, at level 1";
  EXPECT_EQ(count, 1);
}

TEST_F(MixItem, AnAverageLevelOfTwoAndAHalfRoundsToTwo) {
  // Levels 2 and 3 of two materials: the result level is drawn from 1..3.
  Recipes({table_rows::Compound(5, {0, 1, 2}, {0, 1, 1})});
  std::set<uint32_t> seen;
  uint8_t count = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    seen.insert(MixOn(seed, Materials({10001, 10002, 0}, {4, 4, 0}), nullptr, &count));
    EXPECT_EQ(count, 1) << "category 5 is made one at a time";
  }
  EXPECT_EQ(seen, (std::set<uint32_t>{10010, 10011, 10012}));
  // A category with no item of any level drawn finds nothing.
  Recipes({table_rows::Compound(16, {0, 1, 2}, {0, 1, 1})});
  int32_t code = 0;
  MixOn(1, Materials({10001, 10002, 0}, {1, 1, 0}), &code);
  EXPECT_EQ(code, 3);
  Recipes({table_rows::Compound(21, {0, 1, 2}, {0, 1, 1})});
  MixOn(1, Materials({10001, 10002, 0}, {1, 1, 0}), &code);
  EXPECT_EQ(code, 2);
  Recipes({table_rows::Compound(9, {0, 1, 2}, {0, 1, 1})});
  MixOn(1, Materials({10001, 10002, 0}, {1, 1, 0}), &code);
  EXPECT_EQ(code, 3) << "no item has the category";
}

TEST_F(MixItem, ThreeCandidatesShareTheRollInBandsOfThirtyThree) {
  Recipes({table_rows::Compound(5, {0, 1, 2}, {0, 1, 1}),
           table_rows::Compound(6, {0, 1, 2}, {0, 1, 1}),
           table_rows::Compound(7, {0, 1, 2}, {0, 1, 1})});
  const TMixMaterials m = Materials({10001, 10002, 0}, {1, 1, 0});
  std::set<int32_t> rolls;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    // The draws in their order: the result level from 1..3, then the candidate's roll.
    SetRandSeed(seed);
    Random(3);
    const int32_t roll = Random(100);
    rolls.insert(roll);
    const uint32_t id = MixOn(seed, m);
    const uint32_t expected = roll <= 32 ? 10010 : roll <= 65 ? 10020 : 10030;
    if (expected == 10010)
      EXPECT_TRUE(id >= 10010 && id <= 10012) << "roll " << roll;
    else
      EXPECT_EQ(id, expected) << "roll " << roll;
  }
  for (int32_t edge : {0, 32, 33, 65, 66, 99}) EXPECT_TRUE(rolls.count(edge)) << edge;
}

TEST_F(MixItem, TheMixButtonListsTheCheckTheRecipesAndTheOutcome) {
  Recipes({table_rows::Compound(6, {0, 1, 2}, {0, 1, 1}),
           table_rows::Compound(16, {0, 1, 3}, {0, 2, 1})});
  ClickMix();
  EXPECT_EQ(LinesOf(*window_->ReportList),
            (std::vector<std::string>{cp950("檢查訊息2: 物品資料庫索引錯誤,不存在的物品")}))
      << "the editors start with an id the table lacks";
  EXPECT_TRUE(window_->ResultList->Lines.empty());

  Type({"10001", "10002", "0"}, {"1", "1", "0"});
  ClickMix();
  EXPECT_EQ(LinesOf(*window_->ReportList),
            (std::vector<std::string>{"Mate kind ratA ratB", "12->6 | 0:1:1", "13->16 | 0:2:1",
                                      "-------------------"}));
  EXPECT_EQ(LinesOf(*window_->ResultList), (std::vector<std::string>{"Item:10020", "Num:1"}));

  Type({"10001", "10003", "0"}, {"2", "1", "0"});
  ClickMix();
  EXPECT_EQ(LinesOf(*window_->ResultList),
            (std::vector<std::string>{cp950("合成訊息3: 物品資料庫找不到合成後物品")}));

  Type({"10001", "x", "0"}, {"1", "1", "0"});
  ClickMix();
  EXPECT_EQ(LinesOf(*window_->ResultList),
            (std::vector<std::string>{cp950("合成訊息3: 物品資料庫找不到合成後物品")}))
      << "an editor without a number ends the click before anything changes";
  Type({"10001", "10004", "0"}, {"1", "1", "0"});
  ClickMix();
  EXPECT_EQ(LinesOf(*window_->ReportList),
            (std::vector<std::string>{cp950("檢查訊息3: 要合成的物品,類別錯誤")}));
  Type({"10001", "10002", "0"}, {"1", "256", "0"});
  ClickMix();
  EXPECT_EQ(LinesOf(*window_->ReportList),
            (std::vector<std::string>{cp950("檢查訊息1: 物品數不足,最少二個")}))
      << "a count is cut to 8 bits";
}

// The check passes a negative id over; the mix looks every id up by its low 16 bits, so -55535
// is the material 10001 (kind 1) and the key is 112, not 12.
TEST_F(MixItem, TheMixLooksAnIdUpByItsLow16Bits) {
  Recipes({table_rows::Compound(7, {1, 1, 2}, {1, 1, 1})});
  Type({"-55535", "10001", "10002"}, {"1", "1", "1"});
  ClickMix();
  EXPECT_EQ(LinesOf(*window_->ResultList), (std::vector<std::string>{"Item:10030", "Num:1"}));
}
}  // namespace
}  // namespace ui_test
