// The look-ups of the plain tables, the scene rules and names, the
// forbidden words and the compound keys, each from a file of its layout.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "items/bliss_bag_table.h"
#include "items/compound_table.h"
#include "items/rank_table.h"
#include "items/scene_set_table.h"
#include "items/scene_table.h"
#include "items/suit_table.h"
#include "items/taboo_table.h"
#include "items/weap_body_table.h"
#include "platform/codepage.h"
#include "tests/items/table_fixture.h"

namespace {
using namespace table_rows;

uint16_t CodeOf(uint8_t row, uint8_t column) {
  return uint16_t(row * 100 + column);
}

TEST_F(TableTest, WeaponBodyCodesByRowAndColumn) {
  Write("WeapBody.Dat", WeapBodyFileOf(CodeOf));
  TFWeapBody t;
  t.LoadFromFile();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(t.GetCode(40, 40), 4040);
  EXPECT_EQ(t.GetCode(1, 7), 107);
  EXPECT_EQ(t.GetCode(41, 0), 0);
  EXPECT_EQ(t.GetCode(0, 41), 0);
  EXPECT_EQ(t.GetCode(255, 255), 0);

  // 40 records: the message, and what was read is used.
  std::string short_file = WeapBodyFileOf(CodeOf).Bytes();
  short_file.resize(40 * 82);
  Write("WeapBody.Dat", short_file);
  t.LoadFromFile();
  EXPECT_EQ(Messages(), std::vector<std::string>{"WeapBody.Dat size 錯誤"});
  EXPECT_EQ(t.GetCode(39, 2), 3902);
  EXPECT_EQ(t.GetCode(40, 2), 0);
}

TEST_F(TableTest, RanksByPoints) {
  TRecordFileWriter w(43);
  w.Header().U8(23, 207).U32(24, 11);  // the header's entries, scanned for rank 0
  w.Add(Rank("first", 0, {{{207, 500}, {208, 70}, {207, 999}, {0, 0}}}))
      .Add(Rank("second", 100, {{{208, 80}}}))
      .Add(Rank("third", 500));
  Write("Rank.Dat", w);
  TFRank t;
  t.LoadFromFile();
  struct {
    uint16_t value;
    uint8_t rank;
  } const cases[] = {{0, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {65535, 3}};
  for (const auto& c : cases) EXPECT_EQ(t.FindRank(c.value), c.rank) << c.value;
  EXPECT_EQ(t.GetName(2), "second");
  EXPECT_EQ(t.GetValueOfKind(50, TFRank::MaxHpKind), 500u) << "the first entry of the kind";
  EXPECT_EQ(t.GetValueOfKind(50, TFRank::MaxSpKind), 70u);
  EXPECT_EQ(t.GetValueOfKind(100, TFRank::MaxHpKind), 0u);
  EXPECT_EQ(t.GetValueOfKind(600, TFRank::MaxSpKind), 0u);

  w = TRecordFileWriter(43);
  w.Header().U8(23, 207).U32(24, 11);
  w.Add(Rank("a", 10)).Add(Rank("b", 100));
  Write("Rank.Dat", w);
  t.LoadFromFile();
  EXPECT_EQ(t.FindRank(5), 0);
  EXPECT_EQ(t.GetValueOfKind(5, TFRank::MaxHpKind), 11u) << "rank 0 reads the header as read";

  Write("Rank.Dat", TRecordFileWriter(43));
  t.LoadFromFile();
  EXPECT_EQ(t.FindRank(1000), 0) << "no rows";
}

TEST_F(TableTest, BlissBagsAreFoundInTheirRowsOnly) {
  TRecordFileWriter w(190);
  w.Header().U16(0, 7).U8(3, 9);
  w.Add(BlissBag(46100, 2, {{101, 3}, {102, 1}})).Add(BlissBag(46101, 1, {{103, 5}}));
  Write("BlissBag.Dat", w);
  TFBlissBag t;
  t.LoadFromFile();
  EXPECT_EQ(t.IndexOf(46101), 2);
  EXPECT_EQ(t.IndexOf(0), 0) << "the zero rows past the file are never searched";
  EXPECT_EQ(t.IndexOf(7), 0) << "nor the header";
  TFBlissBag::TRecord r{};
  t.GetRecord(46100, r);
  EXPECT_EQ(r[2], 2);
  EXPECT_EQ(r[3], 2);
  EXPECT_EQ(r[10] | r[11] << 8, 101);
  EXPECT_EQ(r[12], 3);
  t.GetRecord(1, r);
  EXPECT_EQ(r[0], 7) << "an id that is no bag gets the header as read";
  EXPECT_EQ(r[3], 9);
}

TEST_F(TableTest, SuitRowsWithTheirBonuses) {
  Write("Suit.Dat", TRecordFileWriter(34).Add(
                        Suit(cp874("ชุดมังกร"), 4, {{{2, 25, 130}, {4, 207, 150}, {0, 0, 0}}})));
  TFSuit t;
  t.LoadFromFile();
  ASSERT_EQ(t.Records.RowCount, 1);
  EXPECT_EQ(t.GetName(1), cp874("ชุดมังกร"));
  EXPECT_EQ(t.GetPieceCount(1), 4);
  EXPECT_EQ(t.GetBonus(1, 2).Kind, 207);
  EXPECT_EQ(t.GetBonus(1, 2).Value, 150);
  EXPECT_EQ(t.GetBonus(1, 3).Pieces, 0) << "ends the list";
  EXPECT_EQ(t.GetBonus(1, 4).Pieces, 0);
}

TEST_F(TableTest, SceneRulesFirstRowWins) {
  TRecordFileWriter w(5);
  w.Add(SceneSet(1200, TFSceneSet::NoThrowing, 0x08, 0xFF))
      .Add(SceneSet(1200, 0xFF, 0xFF, 0x01))
      .Add(SceneSet(0, 0x02, 0, 0x05));
  Write("SceneSet.Dat", w);
  TFSceneSet t;
  t.LoadFromFile();
  EXPECT_EQ(t.IndexOf(1200), 1);
  EXPECT_TRUE(t.IsActionBlocked(1200, TFSceneSet::NoThrowing));
  EXPECT_FALSE(t.IsActionBlocked(1200, TFSceneSet::NoItemUse)) << "only the first row counts";
  EXPECT_TRUE(t.IsForbidden(1200, TFSceneSet::NoRiding));
  EXPECT_EQ(t.GetFlagsC(1200), 0x3F);
  EXPECT_TRUE(t.IsActionBlocked(0, TFSceneSet::NoItemUse)) << "scene 0 as a row lists it";
  EXPECT_TRUE(t.IsActionBlocked(1200, 0)) << "mask 0 holds for a listed scene";
  EXPECT_FALSE(t.IsActionBlocked(77, 0));
  EXPECT_EQ(t.GetFlagsC(77), 0);

  Write("SceneSet.Dat", TRecordFileWriter(5).Add(SceneSet(5, 0, 0, 0)));
  t.LoadFromFile();
  EXPECT_EQ(t.IndexOf(0), 0) << "the cleared rows past the file are never searched";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TableTest, SceneNamesBySceneAndSubNumber) {
  for (size_t extra : {size_t(3), size_t(40)}) {
    SCOPED_TRACE(extra);
    // Scenes 10, 20, ... before and after, and scene 500 with its sub-numbers out of order.
    TRecordFileWriter w = SceneFile();
    for (uint16_t s = 1; s <= extra; ++s) w.Add(Scene(uint16_t(s * 10), 1, "before"));
    w.Add(Scene(500, 3, "three")).Add(Scene(500, 1, "one")).Add(Scene(500, 2, "two"));
    for (uint16_t s = 1; s <= extra; ++s) w.Add(Scene(uint16_t(600 + s), 1, "after"));
    Write("Scene.Dat", w);
    TEp_Scene t;
    t.LoadFromFile();
    EXPECT_TRUE(Messages().empty());
    TEp_Scene::TRecord r{};
    for (uint8_t sub : {1, 2, 3}) {
      ASSERT_NE(t.FindIndex(500, sub), 0) << int(sub);
      t.GetRecord(500, sub, r);
      EXPECT_EQ(TEp_Scene::NameOf(r), std::vector<std::string>({"one", "two", "three"})[sub - 1]);
    }
    EXPECT_EQ(t.FindIndex(20, 1), 2);
    EXPECT_EQ(t.FindIndex(500, 4), 0);
    t.GetRecord(500, 4, r);
    EXPECT_EQ(r, TEp_Scene::TRecord{}) << "all zeros";
    EXPECT_EQ(t.FindIndex(0, 0), 0) << "the header is no row";
    EXPECT_EQ(t.Records.Word(0, 0), 0) << "the version word is cleared";
  }
}

TEST_F(TableTest, ForbiddenWordsAreFoundInLowerCasedText) {
  TRecordFileWriter w(31);
  w.Add(Taboo("abc")).Add(Taboo("BAD")).Add(Taboo("")).Add(Taboo(cp874("ห้าม"))).Add(Taboo("xy"));
  Write("QxoTw.Dat", w);
  TEp_Taboo t;
  t.LoadFromFile(1);
  struct {
    std::string text;
    int32_t row;
  } const cases[] = {
      {"--ABC--", 1},    {"a b c", 0},         {"bad BAD", 0}, {"", 0},
      {"xy and abc", 1}, {cp874("คำห้ามนี้"), 4}, {"XY", 5},      {"plain", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(t.FindTabooWord(c.text), c.row) << c.text;

  TEp_Taboo other;
  other.LoadFromFile(2);
  EXPECT_TRUE(Messages().empty()) << "another variant reads nothing";
  EXPECT_EQ(other.Records.RowCount, 0);
}

TEST_F(TableTest, CompoundKeysJoinTheSortedMaterials) {
  TRecordFileWriter w = CompoundFile();
  w.Add(Compound(9001, {5, 5, 1}, {10, 20, 30}))
      .Add(Compound(9002, {1, 1, 111}, {1, 2, 3}))
      .Add(Compound(9003, {1, 11, 11}, {4, 5, 6}))
      .Add(Compound(9004, {0, 0, 12}, {0, 0, 7}))
      .Add(Compound(9005, {2, 1, 0}, {8, 9, 1}))
      .Add(Compound(9006, {12, 3, 0}, {1, 1, 1}));
  Write("Compound.Dat", w);
  TFCompound t;
  t.LoadFromFile();
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(t.Keys.size(), 7u);
  std::vector<std::pair<uint32_t, uint16_t>> keys;
  for (size_t i = 1; i < t.Keys.size(); ++i) keys.push_back({t.Keys[i].Key, t.Keys[i].Product});
  const std::vector<std::pair<uint32_t, uint16_t>> expected = {
      {12, 9004}, {12, 9005}, {155, 9001}, {312, 9006}, {11111, 9003}, {11111, 9002}};
  EXPECT_EQ(keys, expected);
  const TCompoundKey five = TFCompound::MakeKey({5, 5, 1}, {10, 20, 30});
  EXPECT_EQ(five.Key, 155u);
  EXPECT_EQ(five.Counts, (std::array<uint8_t, 3>{30, 20, 10}));
  EXPECT_EQ(TFCompound::MakeKey({0, 0, 0}, {}).Key, 0u);
  EXPECT_EQ(TFCompound::MakeKey({255, 255, 255}, {}).Key, 255255255u);

  Write("Compound.Dat", CompoundFile());
  t.LoadFromFile();
  EXPECT_EQ(t.Keys.size(), 1u) << "no rows, no keys";
}
}  // namespace
