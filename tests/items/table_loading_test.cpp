// The main window's start loads the data tables in their order, each from
// its own folder, and shows what is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fight/boat_skill_table.h"
#include "fight/formula_table.h"
#include "fight/skill_table.h"
#include "items/item_table.h"
#include "items/scene_set_table.h"
#include "items/taboo_table.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/record_file_writer.h"
#include "tools/sample_game.h"

namespace {
// Checks the start-up loading of the data tables with two fixtures, one without table files and
// one that writes them first. Each test filters the recorded dialogs through Tables and compares
// the result with this list. The comparison is of whole vectors, so the order here is part of the
// check.
const std::vector<std::string> TableMessages = {
    "Item.Dat檔不存在",     "Mark.Dat檔不存在",   "Compound.Dat檔不存在", "Formula.Dat檔不存在",
    "Skill.Dat檔不存在",    "Skill2.Dat檔不存在", "BlissBag.Dat檔不存在", "Suit.Dat檔不存在",
    "WeapBody.Dat檔不存在", "Rank.Dat檔不存在",   "QxoTw.Dat檔不存在",    "Scene.Dat檔不存在",
};

// The messages of this list that were shown, in their order.
std::vector<std::string> Tables(const std::vector<std::string>& shown) {
  std::vector<std::string> out;
  // Walks the shown dialogs and not the list, so a message out of order or shown twice reaches the
  // comparison.
  for (const std::string& s : shown)
    if (std::find(TableMessages.begin(), TableMessages.end(), s) != TableMessages.end())
      out.push_back(s);
  return out;
}

class NoTables : public MainWindowTest {};

TEST_F(NoTables, EachMissingFileIsToldInLoadingOrder) {
  EXPECT_EQ(Tables(dialogs_.Texts()), TableMessages);
  EXPECT_EQ(FItem->Records.RowCount, 0);
  EXPECT_FALSE(FSceneSet->IsActionBlocked(1, 1)) << "no scene rules: everything allowed";
  EXPECT_EQ(Ep_Taboo->FindTabooWord("anything"), 0);
}

class WithTables : public MainWindowTest {
 protected:
  void Prepare() override {
    // The working folder holds the tables that are read from there.
    working_.emplace(folder_.Path());
    WriteSampleTables(folder_.Folder());
    // Written after the sample tables, so the item and taboo records the test asks for are the
    // last ones put there.
    folder_.Write("Data/Item.Dat",
                  table_rows::ItemFile().Add(table_rows::Item(101).Name("sword")).Bytes());
    folder_.Write("Data/QxoTw.Dat",
                  TRecordFileWriter(TEp_Taboo::RecordSize).Add(table_rows::Taboo("bad")).Bytes());
  }
  void TearDown() override {
    // The window goes down before the working folder is given back.
    MainWindowTest::TearDown();
    working_.reset();
  }
  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(WithTables, NothingIsToldAndTheTablesAnswer) {
  EXPECT_TRUE(Tables(dialogs_.Texts()).empty());
  EXPECT_EQ(FItem->GetName(101), "sword");
  // The search ignores case and finds the word inside a longer text; 1 is the record's number, 0
  // means no match.
  EXPECT_EQ(Ep_Taboo->FindTabooWord("so BAD"), 1);
  EXPECT_NE(FSkill->IndexOf(12001), 0) << "the sample's skills";
  EXPECT_NE(FBoatSkill->IndexOf(301), 0) << "and ship skills";
  EXPECT_NE(FFormula->HpBase(), 0) << "and growth";
}
}  // namespace
