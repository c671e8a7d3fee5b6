// Data\Talk.Dat as the main window loads it: the version, the index, the
// lookups, the text patch, the formatting of one text, and the boxes of a
// missing or wrong file.
#include "world/talk_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "tests/kit/dialog_recorder.h"
#include "tools/program_folder.h"
#include "tools/talk_writer.h"

namespace {

// Writes a talk file into a program folder, loads it and records the boxes shown on the way.
// LoadWritten alone loads whatever the folder holds, which is nothing unless Load wrote it.
class TalkTable : public ::testing::Test {
 protected:
  void Load(const std::vector<uint8_t>& file) {
    folder_.Write("Data\\Talk.Dat", file);
    LoadWritten();
  }
  void LoadWritten() {
    talk_ = std::make_unique<TFTalk>();
    talk_->LoadFromFile(AppPath + "Data\\Talk.Dat");
  }
  // Goes through the index lookup, so an id that isn't found reads record 0: the header's text, or
  // an empty string when no file was loaded.
  const std::string& Text(uint16_t id) const { return talk_->Records[talk_->IndexOfId(id)].Text; }
  std::vector<std::string> Boxes() const { return dialogs_.ShownBytes(); }

  ProgramFolder folder_;
  ScopedDialogRecorder dialogs_;
  std::unique_ptr<TFTalk> talk_;
};

TEST_F(TalkTable, AGoodFileIsIndexedByIdAndPatched) {
  // The 2 is the version, which the file carries as the header's id. Records count from 1 because
  // the header takes place 0.
  Load(TalkFile({{10, "ten"},
                 {20, cp950("請換20顆寶石, 換20顆")},
                 {30, "thirty"},
                 {33108, "up to %d coins, 100%% sure, %s and %d"},
                 {65535, "last"}},
                2, "header"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(talk_->RecordCount, 5);
  EXPECT_EQ(talk_->IndexOfId(10), 1);
  EXPECT_EQ(talk_->IndexOfId(65535), 5);
  EXPECT_EQ(Text(30), "thirty");
  EXPECT_EQ(Text(20), cp950("請換30顆寶石, 換20顆")) << "the first occurrence only";
  // Only the first %d takes the number 195 and %% becomes a single %; the later %s and %d stay as
  // plain text.
  EXPECT_EQ(Text(33108), "up to 195 coins, 100% sure, %s and %d");
  // An absent id gives the header, whose id is cleared.
  EXPECT_EQ(talk_->IndexOfId(11), 0);
  EXPECT_EQ(Text(11), "header");
  EXPECT_EQ(talk_->Records[0].Id, 0);
}

TEST_F(TalkTable, TheFormattedTextTakesOnlyAnIntegerAndStaysInTheField) {
  struct Case {
    std::string text, shown;
  };
  // Width and the minus flag are honoured, and other conversions are passed over until an integer
  // one comes. The last case shows the field's limit: 252 letters plus "195" would be 255 bytes,
  // so the text is cut to 254 and ends in "19".
  for (const Case& c :
       {Case{"%d", "195"}, Case{"[%5d]", "[  195]"}, Case{"[%-5u]", "[195  ]"},
        Case{"%x %s %n %p %d", "%x %s %n %p 195"}, Case{"%", "%"}, Case{"50%", "50%"},
        Case{"%%d", "%d"}, Case{std::string(252, 'a') + "%d", std::string(252, 'a') + "19"}}) {
    Load(TalkFile({{33108, c.text}}));
    EXPECT_EQ(Text(33108), c.shown) << c.text;
  }
}

TEST_F(TalkTable, AMissingFileLeavesTheTableEmpty) {
  LoadWritten();
  EXPECT_EQ(Boxes(), std::vector<std::string>{cp950("Talk.Dat檔不存在")});
  EXPECT_EQ(talk_->RecordCount, 0);
  EXPECT_EQ(talk_->IndexOfId(1), 0);
  EXPECT_EQ(Text(1), "");
}

TEST_F(TalkTable, AWrongVersionKeepsTheRecordsUnpatched) {
  // A wrong version shows the box but still loads and indexes the records. It skips the 20 to 30
  // patch and the clearing of the header's id, while text 33108 is formatted all the same.
  Load(TalkFile({{5, cp950("換20顆")}, {33108, "%d"}}, 3, "old"));
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{cp950("Talk.dat 版本不符, 請立刻更新 <讀Talk.Dat檔錯誤>")});
  EXPECT_EQ(talk_->IndexOfId(5), 1);
  EXPECT_EQ(Text(5), cp950("換20顆"));
  EXPECT_EQ(talk_->IndexOfId(3), 0) << "the header's id 3 finds the header";
  EXPECT_EQ(talk_->Records[0].Id, 3);
  EXPECT_EQ(Text(33108), "195");
}

TEST_F(TalkTable, AHeaderOnlyOrAPartialRecordHoldsNoTexts) {
  std::vector<uint8_t> file = TalkFile({{7, "seven"}});
  // One byte short, the only record is incomplete and is dropped without a box.
  file.resize(file.size() - 1);
  Load(file);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(talk_->RecordCount, 0);
  EXPECT_EQ(talk_->IndexOfId(7), 0);
  EXPECT_EQ(talk_->Records[0].Id, 0);
}

TEST_F(TalkTable, TheSearchFindsUnsortedIdsOnlyInItsLastScan) {
  std::vector<TalkLine> lines;
  // Ids start as ten times the record number, so 150 is found at 15 and 300 at 30. The three ids
  // overwritten below break the ascending order that the halving relies on.
  for (uint16_t i = 1; i <= 30; ++i) lines.push_back({uint16_t(i * 10), std::to_string(i)});
  lines[1].id = 5000;  // record 2, where the halving never looks for it
  lines[28].id = 15;   // record 29, below the scan the halving leaves
  lines[6].id = 16;    // record 7, where the halving meets it
  Load(TalkFile(lines));
  // The id is in the table and still gives 0, so a result of 0 does not prove that an id is
  // absent.
  EXPECT_EQ(talk_->IndexOfId(5000), 0);
  EXPECT_EQ(talk_->IndexOfId(15), 0);
  EXPECT_EQ(talk_->IndexOfId(16), 7);
  EXPECT_EQ(talk_->IndexOfId(300), 30);
  EXPECT_EQ(talk_->IndexOfId(150), 15);
}

TEST_F(TalkTable, DuplicateIdsAndALongFile) {
  std::vector<TalkLine> lines;
  for (int32_t i = 1; i <= 40002; ++i) lines.push_back({uint16_t(i), "t" + std::to_string(i)});
  // Index 99 is record 100, so id 99 now occurs twice and id 100 not at all, which is why the
  // search for 100 gives 0.
  lines[99] = {99, "second 99"};  // records 99 and 100 both hold id 99
  Load(TalkFile(lines));
  EXPECT_EQ(talk_->RecordCount, 40000) << "the table's room";
  // Checks the id alone, as either of the two records may be the one found.
  EXPECT_EQ(talk_->Records[talk_->IndexOfId(99)].Id, 99);
  EXPECT_EQ(talk_->IndexOfId(40000), 40000);
  EXPECT_EQ(talk_->IndexOfId(40001), 0);
  EXPECT_EQ(talk_->SearchId(100), 0);
}

TEST_F(TalkTable, ReplacingTextKeepsTheField) {
  Load(TalkFile({{1, "abc"}}));
  talk_->ReplaceText("b", std::string(300, 'x'), 1);
  // The replacement would make 302 bytes; the cut at 254 keeps the "a" and 253 of the x's, and the
  // closing "c" is lost.
  EXPECT_EQ(Text(1), "a" + std::string(253, 'x'));
  // Neither a number past the table's 40000 records nor an empty search text changes record 1.
  talk_->ReplaceText("a", "b", 40001);
  talk_->ReplaceText("", "b", 1);
  EXPECT_EQ(Text(1), "a" + std::string(253, 'x'));
}

}  // namespace
