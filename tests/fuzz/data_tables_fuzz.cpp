// Arbitrary bytes as the file of each game table in turn (the first byte
// picks the table), then its look-ups with values from the bytes: no crash,
// no read outside the file or the table. The bytes are handed over in
// memory; the message boxes go to the headless recorder, emptied each time.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "items/bliss_bag_table.h"
#include "items/compound_table.h"
#include "items/goods_sale_table.h"
#include "items/item_table.h"
#include "items/mark_table.h"
#include "items/rank_table.h"
#include "items/roll_egg_table.h"
#include "items/scene_set_table.h"
#include "items/scene_table.h"
#include "items/suit_table.h"
#include "items/taboo_table.h"
#include "items/weap_body_table.h"
#include "platform/dialogs.h"

namespace {
struct TTables {
  TFWeapBody WeapBody;
  TFSuit Suit;
  TFRank Rank;
  TFBlissBag BlissBag;
  TFGoodsSale Goods;
  TFSceneSet SceneSet;
  TEp_Scene Scene;
  TEp_Taboo Taboo;
  TFCompound Compound;
  TFItem Item;
  TFMark Mark;
  TFRollEgg RollEgg;
};
constexpr uint8_t TableCount = 12;
// Longer inputs only repeat rows (the compound keys sort in quadratic time);
// what a file past a table's room does is pinned by the table tests.
constexpr size_t MaxFileBytes = 4096;
// The compound keys sort by exchange, in quadratic time: 127 recipes reach
// every step of the sort and the reading, where a file of 4 KB (512
// recipes) costs as much as many inputs of the other tables.
constexpr uint8_t CompoundTable = 8;
constexpr size_t MaxCompoundBytes = 1024;

// A value of the input: its bytes from the end, so that the look-ups ask for
// what the file may hold.
uint16_t Word(const std::string& b, size_t back) {
  if (b.size() < back + 2) return uint16_t(back * 7);
  return uint16_t(uint8_t(b[b.size() - back - 2]) | uint8_t(b[b.size() - back - 1]) << 8);
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void Read(TTables& t, uint8_t which, const std::string& bytes) {
  const uint16_t a = Word(bytes, 0), b = Word(bytes, 2);
  switch (which) {
    case 0:
      t.WeapBody.ReadRecords(bytes);
      t.WeapBody.GetCode(uint8_t(a), uint8_t(b));
      Check(t.WeapBody.GetCode(41, uint8_t(b)) == 0);
      break;
    case 1:
      t.Suit.ReadRecords(bytes);
      t.Suit.GetName(a % 302);
      t.Suit.GetBonus(a % 302, b % 5);
      break;
    case 2:
      t.Rank.ReadRecords(bytes);
      Check(t.Rank.FindRank(a) <= t.Rank.Records.RowCount);
      t.Rank.GetValueOfKind(a, uint8_t(b));
      break;
    case 3: {
      t.BlissBag.ReadRecords(bytes);
      TFBlissBag::TRecord r{};
      t.BlissBag.GetRecord(a, r);
      Check(t.BlissBag.IndexOf(a) <= t.BlissBag.Records.RowCount);
      break;
    }
    case 4:
      t.Goods.ReadRecords(bytes);
      t.Goods.Records.Word(a, 4);
      break;
    case 5:
      t.SceneSet.ReadRecords(bytes);
      t.SceneSet.IsActionBlocked(a, uint8_t(b));
      Check(t.SceneSet.GetFlagsC(a) <= 0x3F);
      break;
    case 6: {
      t.Scene.ReadRecords(bytes);
      TEp_Scene::TRecord r{};
      t.Scene.GetRecord(a, uint8_t(b), r);
      TEp_Scene::NameOf(r);
      Check(t.Scene.FindIndex(a, uint8_t(b)) <= t.Scene.Records.RowCount);
      break;
    }
    case 7:
      t.Taboo.ReadRecords(bytes);
      Check(t.Taboo.FindTabooWord(bytes) <= t.Taboo.Records.RowCount);
      break;
    case CompoundTable:
      t.Compound.ReadRecords(bytes);
      Check(t.Compound.Keys.size() == size_t(t.Compound.Records.RowCount) + 1);
      break;
    case 9: {
      t.Item.ReadRecords(bytes);
      TItemRecord r{};
      t.Item.GetRecord(a, r);
      t.Item.GetName(a);
      t.Item.GetLinkId(b);
      Check(t.Item.IndexOf(a) <= t.Item.Records.RowCount);
      break;
    }
    case 10:
      t.Mark.ReadRecords(bytes);
      t.Mark.GetNameById(a);
      t.Mark.GetNameByMarkNo(b);
      Check(t.Mark.FindById(a) <= t.Mark.Records.RowCount);
      break;
    default:
      t.RollEgg.ReadRecords(bytes);
      FillRollEggPrizes(t.RollEgg);
      break;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TTables* tables = new TTables;
  if (size == 0) return 0;
  const uint8_t which = uint8_t(data[0] % TableCount);
  const size_t most = which == CompoundTable ? MaxCompoundBytes : MaxFileBytes;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), std::min(size - 1, most));
  Read(*tables, which, bytes);
  DialogRecorder().Clear();
  return 0;
}
