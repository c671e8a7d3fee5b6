// The item table, the task table and the egg prizes, from files of their
// layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item_table.h"
#include "items/mark_table.h"
#include "items/roll_egg_table.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "tests/items/table_fixture.h"
#include "tools/bmp_writer.h"

namespace {
using namespace table_rows;

class ItemTable : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    PicDB = new TPx_CachePicDB;
    PicDB->DefaultSkinFolder = AppPath + "pic\\";
  }
  void TearDown() override {
    delete PicDB;
    PicDB = nullptr;
    TableTest::TearDown();
  }
  // A loose picture the store finds by name.
  void Picture(const std::string& name) {
    BmpPicture p;
    p.width = 2;
    p.height = 2;
    p.pixels = {1, 2, 3, 4};
    folder_.Write("pic\\" + name + ".bmp", EncodeBmp(p));
  }
};

TEST_F(ItemTable, AGoodFileWithEveryGetter) {
  Picture("1000");
  Picture("345");
  TRecordFileWriter w = ItemFile();
  w.Add(Item(101)
            .Name(cp874("ดาบ"))
            .Picture(345)
            .Kind(1)
            .Category(7)
            .UseKind(3)
            .RequiredLevel(20)
            .Restrictions(0x03)
            .TradeFlags(1)
            .LinkId(777))
      .Add(Item(102).Name("potion").Picture(999).Kind(9))
      .Add(Item(101).Name("later").Picture(345).Kind(2));
  Write("Item.Dat", w);
  TFItem t;
  t.LoadFromFile();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(t.Records.RowCount, 3);
  EXPECT_EQ(t.IndexOf(101), 3) << "the later record of an id wins";
  EXPECT_EQ(t.IndexOf(102), 2);
  EXPECT_EQ(t.GetName(101), "later");
  EXPECT_EQ(t.GetKind(101), 2);
  EXPECT_EQ(t.GetKind(102), 9);
  EXPECT_EQ(t.GetName(1), "") << "an unknown id";
  EXPECT_EQ(t.GetKind(1), 0);
  EXPECT_EQ(t.GetRestrictions(1), 0);
  EXPECT_EQ(t.Record(1), nullptr);

  TItemRecord header{};
  t.GetRecord(1, header);
  EXPECT_EQ(header, TItemRecord{}) << "the header, its version cleared after a good load";
  TItemRecord r{};
  t.GetRecord(102, r);
  EXPECT_EQ(r[48], 9);

  const int32_t fallback = PicDB->GetIndex("1000");
  ASSERT_GE(fallback, 0);
  EXPECT_EQ(t.GetPictureIndex(101), PicDB->GetIndex("345"));
  EXPECT_NE(t.GetPictureIndex(101), fallback);
  EXPECT_EQ(t.GetPictureIndex(102), fallback) << "its picture is missing";
  EXPECT_EQ(t.GetPictureIndex(5), fallback) << "an unknown id";

  Write(
      "Item.Dat",
      ItemFile().Add(
          Item(7).Category(7).UseKind(3).RequiredLevel(20).Restrictions(0x03).TradeFlags(1).LinkId(
              777)));
  t.LoadFromFile();
  EXPECT_EQ(t.IndexOf(101), 0) << "a new load forgets the old ids";
  EXPECT_EQ(t.GetCategory(7), 7);
  EXPECT_EQ(t.GetUseKind(7), 3);
  EXPECT_EQ(t.GetRequiredLevel(7), 20);
  EXPECT_EQ(t.GetRestrictions(7), 0x03);
  EXPECT_EQ(t.GetTradeFlags(7), 1);
  EXPECT_EQ(t.GetLinkId(7), 777);
}

TEST_F(ItemTable, AWrongVersionKeepsTheRecordsAsReadAndIndexesThem) {
  Write("Item.Dat", ItemFile(3).Add(Item(55).Name("x")));
  TFItem t;
  t.LoadFromFile();
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Item.dat 版本不符, 請立刻更新 <讀Item.Dat檔錯誤>"});
  EXPECT_EQ(t.IndexOf(55), 1);
  TItemRecord header{};
  t.GetRecord(1, header);
  EXPECT_EQ(header[84], 3) << "the version is not cleared";
}

TEST_F(ItemTable, AHeaderAloneOrNoFileFindsNothing) {
  TFItem t;
  t.LoadFromFile();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Item.Dat檔不存在"});
  EXPECT_EQ(t.GetPictureIndex(3), -1) << "no picture store picture at all";
  Write("Item.Dat", ItemFile());
  t.LoadFromFile();
  EXPECT_EQ(t.Records.RowCount, 0);
  EXPECT_EQ(t.IndexOf(0), 0);
}

TEST(ItemBits, ByteToBitsBothOrders) {
  struct {
    uint8_t value;
    const char* plain;
    const char* reversed;
  } const cases[] = {
      {0, "00000000", "00000000"},
      {5, "00000101", "10100000"},
      {128, "10000000", "00000001"},
      {255, "11111111", "11111111"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TFItem::ByteToBits(c.value, false), c.plain);
    EXPECT_EQ(TFItem::ByteToBits(c.value, true), c.reversed);
  }
}

TEST_F(TableTest, MarksByIdInSortedUnsortedAndDoubledFiles) {
  TRecordFileWriter sorted = MarkFile();
  for (uint16_t i = 1; i <= 40; ++i)
    sorted.Add(Mark(uint16_t(i * 3), uint16_t(100 + i), "t" + std::to_string(i)));
  Write("Mark.Dat", sorted);
  TFMark t;
  t.LoadFromFile();
  EXPECT_TRUE(Messages().empty());
  for (uint16_t i = 1; i <= 40; ++i) {
    EXPECT_EQ(t.FindById(uint16_t(i * 3)), i);
    EXPECT_EQ(t.IndexOf(uint16_t(i * 3)), i);
  }
  EXPECT_EQ(t.FindById(4), 0);
  EXPECT_EQ(t.GetNameById(30), "t10");
  EXPECT_EQ(t.IndexOfMarkNo(105), 5);
  EXPECT_EQ(t.GetNameByMarkNo(105), "t5");
  EXPECT_EQ(t.IndexOfMarkNo(0), 0) << "the header's flag number is cleared";
  EXPECT_EQ(t.GetNameByMarkNo(9999), "");

  // Out of order, the halving passes an id by: its index stays 0.
  TRecordFileWriter unsorted = MarkFile();
  for (uint16_t i = 1; i <= 40; ++i) unsorted.Add(Mark(uint16_t(i * 3), uint16_t(i), "u"));
  unsorted.Add(Mark(1, 1, "first"));  // belongs at the start, stands at the end
  Write("Mark.Dat", unsorted);
  t.LoadFromFile();
  EXPECT_EQ(t.IndexOf(1), 0);
  EXPECT_EQ(t.IndexOf(60), 20);

  // A doubled id: either of its records.
  TRecordFileWriter doubled = MarkFile();
  for (uint16_t i = 1; i <= 5; ++i) doubled.Add(Mark(i, i, "d"));
  doubled.Add(Mark(5, 6, "d"));
  Write("Mark.Dat", doubled);
  t.LoadFromFile();
  EXPECT_TRUE(t.IndexOf(5) == 5 || t.IndexOf(5) == 6);
}

TEST_F(TableTest, EggPrizesKeepTheFirstTwentyOfEachGroup) {
  TRecordFileWriter w(7);
  for (uint16_t i = 1; i <= 21; ++i) w.Add(RollEgg(2, uint16_t(500 + i), i));
  w.Add(RollEgg(0, 9, 9)).Add(RollEgg(4, 9, 9)).Add(RollEgg(1, 77, 300)).Add(RollEgg(3, 88, 1));
  Write("RG.Dat", w);
  Ko_ThingInitialization();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(RollEggPrizes[2][1].ItemId, 501);
  EXPECT_EQ(RollEggPrizes[2][20].ItemId, 520);
  EXPECT_EQ(RollEggPrizes[2][20].Count, 20);
  EXPECT_EQ(RollEggPrizes[1][1].ItemId, 77) << "the 21st of group 2 and groups 0 and 4 skipped";
  EXPECT_EQ(RollEggPrizes[1][1].Count, 44) << "the low byte of 300";
  EXPECT_EQ(RollEggPrizes[1][2].ItemId, 0);
  EXPECT_EQ(RollEggPrizes[3][1].ItemId, 88);

  // Another working folder: the file is looked for under its Data.
  ProgramFolder elsewhere;
  ScopedWorkingFolder working(elsewhere.Root());
  Ko_ThingInitialization();
  EXPECT_EQ(Messages(), std::vector<std::string>{"RG.Dat檔不存在"});
  EXPECT_EQ(RollEggPrizes[2][1].ItemId, 0) << "the table is emptied";
}
}  // namespace
