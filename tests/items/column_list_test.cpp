// The column list boxes: where the second, third and fourth columns stand in
// a row (read from the ink they draw), columns shorter than the lines,
// empty entries, Delete and Clear with their row data, names and figure
// records; and the goods rows that the item table describes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/main_window.h"
#include "items/bi_img_list.h"
#include "items/item_description.h"
#include "items/item_table.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/thai_break.h"
#include "spriteblit/spriteblit.h"
#include "tests/items/table_fixture.h"
#include "tools/record_file_writer.h"
#include "ui/form.h"
#include "ui/ui_handler.h"

namespace column_list_test {
namespace {
constexpr int32_t ListX = 110, ListY = 110;

// A window at (100, 100) in the registry with a column list at (110, 110), 440 x 180; the
// frames draw it on the main window's back surface, the mouse far away.
class ColumnLists : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend(TBackendKind::Headless);
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    Form1 = &form_;
    form_.DXDraw1->Initialize();
    form_.BreakHandle = InitTEBreak();
    InitTextSystem(*form_.DXDraw1);
    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(form_.DXDraw1.get());
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    window_ = new TPx_FixedForm;
    window_->Setup("", 100, 100, 500, 300);
    Px_UIHandler->Add(window_);
    window_->Show();
    list_ = new TQe_RoleImgList(window_);
    list_->SetBounds(10, 10, 440, 180);
    list_->Shadow = false;
    list_->TextColor = 0xFFFF;
  }
  void TearDown() override {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete PicDB;
    PicDB = nullptr;
    FreeTextSystem();
    CloseTEBreak(form_.BreakHandle);
    form_.BreakHandle = nullptr;
    Form1 = nullptr;
  }
  void Frame() {
    Px_HInputDevice->SetMousePos(790, 590);
    form_.DXDraw1->Surface()->Fill(0);
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
  }
  // The first row of the box holding drawn pixels, or -1.
  int32_t InkTop(const TRect& box) const {
    for (int32_t y = box.Top; y < box.Bottom; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x)
        if (form_.DXDraw1->Surface()->Pixel(x, y) != 0) return y;
    return -1;
  }
  int32_t InkRight(const TRect& box) const {
    for (int32_t x = box.Right - 1; x >= box.Left; --x)
      for (int32_t y = box.Top; y < box.Bottom; ++y)
        if (form_.DXDraw1->Surface()->Pixel(x, y) != 0) return x;
    return -1;
  }
  // The band of a column: x from..to of the list, the rows of visible row r.
  TRect Band(int32_t from, int32_t to, int32_t r) const {
    const int32_t pitch = list_->RowPitchPx;
    return TRect{ListX + from, ListY + pitch * r, ListX + to, ListY + pitch * (r + 1)};
  }

  TForm1 form_;
  TPx_FixedForm* window_ = nullptr;
  TQe_RoleImgList* list_ = nullptr;
};

TEST_F(ColumnLists, ColumnsStandAtTheirOffsetsAndAlignment) {
  list_->Column2Offset = 100;
  for (const char* line : {"a", "b", "c"}) list_->Add(line);
  list_->Column2 = {"X"};           // shorter than the lines
  list_->Column3 = {"Y", "", "Y"};  // an empty entry
  list_->Column4 = {"ZZ", "ZZ", "ZZ"};
  list_->RowPitchPx = 36;
  list_->SetBounds(10, 10, 440, 180);
  Frame();
  // Column 2 from x 102 (2 + picture column 0 + offset), column 3 from 310, column 4 ends at 400.
  const int32_t top2 = InkTop(Band(100, 200, 0));
  const int32_t top3 = InkTop(Band(300, 380, 0));
  ASSERT_NE(top2, -1);
  ASSERT_NE(top3, -1);
  EXPECT_EQ(InkTop(Band(100, 200, 1)), -1) << "past the column's end";
  EXPECT_EQ(InkTop(Band(300, 380, 1)), -1) << "an empty entry";
  EXPECT_NE(InkTop(Band(300, 380, 2)), -1);
  EXPECT_EQ(InkRight(Band(380, 440, 0)) < ListX + 400, true);
  EXPECT_GE(InkRight(Band(380, 440, 0)), ListX + 400 - 3) << "right-aligned at 400";
  const int32_t top4 = InkTop(Band(380, 440, 0));

  list_->ColumnAlign = 3;  // bottom: R - L = 16 below the top
  Frame();
  EXPECT_EQ(InkTop(Band(100, 200, 0)), top2 + 16);
  EXPECT_EQ(InkTop(Band(300, 380, 0)), top3 + 16);
  EXPECT_EQ(InkTop(Band(380, 440, 0)), top4) << "the fourth column ignores the alignment";
  list_->ColumnAlign = 2;  // centred: 18 - 10 = 8
  Frame();
  EXPECT_EQ(InkTop(Band(100, 200, 0)), top2 + 8);
  EXPECT_EQ(list_->Column4At(0).Y, 10) << "half a line below the row's top";
  EXPECT_EQ(list_->Column2At(1).X, 2 + 100);
  list_->TextIndent = 32;
  EXPECT_EQ(list_->Column2At(1), (TPoint{2 + 32 + 100, 8 + 36}));
  EXPECT_EQ(list_->Column3At(0).X, 2 + 208 + 100) << "the third column ignores the picture column";
}

TEST_F(ColumnLists, DeleteKeepsTheChosenRowOnItsEntry) {
  for (const char* row : {"r0", "r1", "r2", "r3"}) {
    list_->AddRow(row, "", TRoleFigureRecord{1, uint8_t(row[1] - '0'), 0, 0});
    list_->RowData.push_back(std::string("d") + row[1]);
    list_->Names.push_back(std::string("n") + row[1]);
  }
  list_->SetItemIndex(2);
  list_->Delete(0);
  EXPECT_EQ(list_->SelectedIndex, 1) << "a row above the chosen one";
  EXPECT_EQ(list_->Lines, (std::vector<std::string>{"r1", "r2", "r3"}));
  EXPECT_EQ(list_->RowData, (std::vector<std::string>{"d1", "d2", "d3"}));
  EXPECT_EQ(list_->Names, (std::vector<std::string>{"n1", "n2", "n3"}));
  ASSERT_EQ(list_->Figures.size(), 3u);
  EXPECT_EQ(list_->Figures[0].Figure, 1);
  list_->Delete(2);
  EXPECT_EQ(list_->SelectedIndex, 1) << "a row below it";
  list_->Delete(1);
  EXPECT_EQ(list_->SelectedIndex, -1) << "the chosen row itself";
  list_->Delete(7);
  list_->Delete(-1);
  EXPECT_EQ(list_->Lines, std::vector<std::string>{"r1"});
  EXPECT_EQ(list_->RowData, std::vector<std::string>{"d1"});
}

TEST_F(ColumnLists, ClearLeavesNamesAndRowDataAndRecordsStayInStep) {
  list_->AddRow("one", "", TRoleFigureRecord{2, 5, 0, 0});
  list_->AddRow("", "", TRoleFigureRecord{1, 9, 0, 0});  // adds no line, and no record
  list_->Add("plain");
  list_->AddRow("three", "", TRoleFigureRecord{1, 7, 0, 0});
  ASSERT_EQ(list_->GetCount(), 3);
  ASSERT_EQ(list_->Figures.size(), 3u);
  EXPECT_EQ(list_->Figures[1].Kind, 0) << "the plain line's record draws nothing";
  EXPECT_EQ(list_->Figures[2].Figure, 7);
  list_->RowData = {"a", "b", "c"};
  list_->Names = {"x", "y", "z"};
  list_->Column2 = {"c2"};
  list_->SetItemIndex(1);
  list_->Clear();
  EXPECT_EQ(list_->GetCount(), 0);
  EXPECT_TRUE(list_->Figures.empty());
  EXPECT_TRUE(list_->Column2.empty());
  EXPECT_EQ(list_->SelectedIndex, -1);
  EXPECT_EQ(list_->RowData.size(), 3u);
  EXPECT_EQ(list_->Names.size(), 3u);
  // Names draw at the top of their rows, in the name colour, when no figure set is loaded.
  list_->Add("l0");
  list_->Add("l1");
  list_->Names = {"", "NAME"};
  list_->NameOffset = 200;
  Frame();
  EXPECT_EQ(InkTop(Band(200, 300, 0)), -1);
  EXPECT_NE(InkTop(Band(200, 300, 1)), -1);
  EXPECT_EQ(list_->Name, "TQe_RoleImgList");
}

// The goods rows of the shop: the effects with their bonuses, else the category word, the
// element, the level limit, and the price on the right.
class DescriptionRows : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    using namespace table_rows;
    auto effects = [](TRecordBuilder row, uint16_t k1, uint32_t v1, uint16_t k2,
                      uint32_t v2) -> TRecordBuilder {
      row.U16(32, k1).U32(38, v1).U16(34, k2).U32(42, v2);
      return row;
    };
    Write("Item.Dat",
          ItemFile()
              .Add(effects(Item(1).Name("potion").Picture(40).U32(84, 25), 25, 130, 210, 95))
              .Add(effects(Item(2).Name("charm"), 207, 100, 0, 0))
              .Add(effects(Item(3).Name("ore").Category(40), 0, 0, 0, 0))
              .Add(effects(Item(4).Name("sword").Category(16).U8(83, 20), 0, 0, 0, 0))
              .Add(effects(Item(5).Name("pick").Category(39), 999, 150, 26, 0))
              .Add(effects(Item(6).Name("stone").Category(23).U8(98, 3), 211, 110, 0, 0))
              .Add(effects(Item(7).Name("gem").Category(50), 0, 0, 0, 0))
              .Add(effects(Item(8).Name("wand").Category(36), 212, 90, 214, 101))
              .Add(effects(Item(9).Name("cap").Category(44).U8(83, 5), 26, 99, 208, 200)));
    FItem = new TFItem;
    FItem->LoadFromFile();
  }
  void TearDown() override {
    delete FItem;
    FItem = nullptr;
    TableTest::TearDown();
  }
};

TEST_F(DescriptionRows, TheLabelAndCategoryTables) {
  const std::pair<uint16_t, std::string> cases[] = {
      {1, "HP+30 " + cp874("โจมตี") + "-5 "},
      {2, cp874("HP สูงสุด+") + "0 "},
      {3, cp874("หลอมรวมวัตถุดิบ") + " "},
      {4, cp874("อุปกรณ์โจมตี") + " " + cp874("จำกัด Lv:") + "20"},
      {5, cp874("เครื่องมือขุดแร่") + " "},
      {6, cp874("คุณสมบัติ:") + cp874("ดิน") + " "},
      {7, cp874("สิ่งของพิเศษ") + " "},
      {8, cp874("ปัญญา") + "-10 " + cp874("ความว่องไว+") + "1 "},
      {9, "SP-1 " + cp874("SP สูงสุด+") + "100 " + cp874("จำกัด Lv:") + "5"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(ItemDescription(id), text) << id;
}

TEST_F(DescriptionRows, ARowHasItsNameDescriptionAndPrice) {
  TQe_BiImgList list;
  AddItemDescriptionRow(list, 0);
  AddItemDescriptionRow(list, 1);
  AddItemDescriptionRow(list, 4321);  // not in the table: no line and no columns
  AddItemDescriptionRow(list, 3);
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"potion", "ore"}));
  EXPECT_EQ(list.Column2.size(), 2u);
  EXPECT_EQ(list.Column4, (std::vector<std::string>{"25", "0"}));
  EXPECT_TRUE(list.Column3.empty());
  EXPECT_EQ(list.Name, "TQe_BiImgList");
}
}  // namespace
}  // namespace column_list_test
