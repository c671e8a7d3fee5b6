// The common reading of every table file: missing, header only, a partial
// last record, a file longer than the table's room, a wrong version, and
// the size messages at their thresholds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fight/boat_skill_table.h"
#include "fight/skill_table.h"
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
#include "tests/items/table_fixture.h"
#include "tools/skill_writer.h"

namespace {
using namespace table_rows;

// One table file and what loading it must do. RecordFiles runs its tests once for each of these,
// so a table joins them by getting an entry in Files().
struct TFileCase {
  const char* file;
  // Builds an empty table on each call, so no test sees rows that another one loaded.
  std::function<std::unique_ptr<TRecordTable>()> make;
  // Kept apart from make because the taboo table is loaded with an argument that the common
  // LoadFromFile() does not take.
  std::function<void(TRecordTable&)> load;
  // The file with only its header, which carries the version where it has one.
  std::function<TRecordFileWriter()> header;
  const char* missing;  // null: silent
  const char* version;  // the version text, null without a version
  const char* suffix;
  size_t rows;  // the table's room
  // The size message, where the table has one: for any other number of whole
  // records than sizeExact, or for more than sizeAtMost.
  const char* sizeText = nullptr;
  // Zero switches a check off. Both numbers count the header as one record: a room of 40 rows goes
  // with a sizeExact of 41, a room of 300 with a sizeAtMost of 301.
  size_t sizeExact = 0, sizeAtMost = 0;
};
void PrintTo(const TFileCase& c, std::ostream* os) {
  *os << c.file;
}

// Fills a case for a table type that loads without arguments. Without a header function the file
// gets the plain header of a writer made for T::RecordSize, which suits the files without a
// version.
template <typename T>
TFileCase Plain(const char* file, size_t rows, const char* missing, const char* suffix,
                const char* version = nullptr,
                std::function<TRecordFileWriter()> header = nullptr) {
  // The values go in by position and must follow the order of TFileCase's members. The three size
  // members are left at their defaults, which means no size message.
  return {file,
          [] { return std::make_unique<T>(); },
          [](TRecordTable& t) { t.LoadFromFile(); },
          header ? header : [] { return TRecordFileWriter(T::RecordSize); },
          missing,
          version,
          suffix,
          rows};
}

// Builds the list of cases: the plain tables first, then the size limits, then the two taboo
// files.
std::vector<TFileCase> Files() {
  std::vector<TFileCase> files = {
      Plain<TFWeapBody>("WeapBody.Dat", 40, "WeapBody.Dat檔不存在", " <讀WeapBody.Dat檔錯誤>"),
      Plain<TFSuit>("Suit.Dat", 300, "Suit.Dat檔不存在", " <讀Suit.Dat檔錯誤>"),
      Plain<TFRank>("Rank.Dat", 100, "Rank.Dat檔不存在", " <讀Rank.Dat檔錯誤>"),
      Plain<TFBlissBag>("BlissBag.Dat", 300, "BlissBag.Dat檔不存在", " <讀BlissBag.Dat檔錯誤>"),
      Plain<TFGoodsSale>("GS.Dat", 16200, "GS.Dat檔不存在", " <讀GS.Dat檔錯誤>"),
      Plain<TFSceneSet>("SceneSet.Dat", 250, nullptr, " <讀SceneSet.Dat檔錯誤>"),
      Plain<TEp_Scene>("Scene.Dat", 8000, "Scene.Dat檔不存在", " <讀Scene.Dat檔錯誤>",
                       "Scene.dat 版本不符, 請立刻更新", [] { return SceneFile(); }),
      Plain<TFCompound>("Compound.Dat", 3000, "Compound.Dat檔不存在", " <讀Compound.Dat檔錯誤>",
                        "Compound.dat 版本不符, 請立刻更新", [] { return CompoundFile(); }),
      Plain<TFItem>("Item.Dat", 10000, "Item.Dat檔不存在", " <讀Item.Dat檔錯誤>",
                    "Item.dat 版本不符, 請立刻更新", [] { return ItemFile(); }),
      Plain<TFMark>("Mark.Dat", 3000, "Mark.Dat檔不存在", " <讀Mark.Dat檔錯誤>",
                    "Mark.dat 版本不符, 請立刻更新", [] { return MarkFile(); }),
      Plain<TFRollEgg>("RG.Dat", 60, "RG.Dat檔不存在", " <讀RG.Dat檔錯誤>"),
      Plain<TFSkill>("Skill.Dat", 3000, "Skill.Dat檔不存在", " <讀Skill.Dat檔錯誤>",
                     "Skill.dat 版本不符, 請立刻更新", [] { return SkillFile(); }),
      Plain<TFBoatSkill>("Skill2.Dat", 100, "Skill2.Dat檔不存在", " <讀Skill2.Dat檔錯誤>"),
  };
  // The limits are attached by position in the list above: 0 is WeapBody.Dat, 1 is Suit.Dat, 3 is
  // BlissBag.Dat. A table inserted before one of them shifts these indexes.
  files[0].sizeText = "WeapBody.Dat size 錯誤";
  files[0].sizeExact = 41;
  files[1].sizeText = "Suit.Dat size 錯誤";
  files[1].sizeAtMost = 301;
  files[3].sizeText = "BlissBag.Dat size 錯誤";
  files[3].sizeAtMost = 301;
  for (int variant : {1, 0}) {
    TFileCase taboo = Plain<TEp_Taboo>(variant ? "QxoTw.Dat" : "QxoCn.Dat", 300,
                                       variant ? "QxoTw.Dat檔不存在" : "QxoCn.Dat檔不存在",
                                       " <讀QxoTw.Dat檔錯誤>");
    // Replaces the loader that Plain() made. The variant is captured by value because the function
    // is called long after this loop has ended, and the cast holds because make builds a TEp_Taboo
    // for this case.
    taboo.load = [variant](TRecordTable& t) { static_cast<TEp_Taboo&>(t).LoadFromFile(variant); };
    files.push_back(taboo);
  }
  return files;
}

// Writes a file shaped by the case, loads it into a new table and compares the rows and the
// messages with what the case foretells.
class RecordFiles : public TableTest, public ::testing::WithParamInterface<TFileCase> {
 protected:
  // The file's header and then n rows whose first byte is the row's number.
  std::string WithRows(size_t n, const std::string& tail = {}) {
    TRecordFileWriter w = GetParam().header();
    // The number goes into the last byte of the row, so finding it there shows that the record was
    // read to its end and from the right offset. It wraps at 256: row 300 holds 44.
    for (size_t i = 1; i <= n; ++i) w.Row().U8(w.RecordSize() - 1, uint8_t(i));
    w.Tail(tail);
    return w.Bytes();
  }
  std::unique_ptr<TRecordTable> Load() {
    auto table = GetParam().make();
    GetParam().load(*table);
    return table;
  }
  // No message, or the size message where the table refuses that many whole records.
  std::vector<std::string> SizeMessage(size_t whole) const {
    const TFileCase& c = GetParam();
    // For WeapBody.Dat (exactly 41) the counts 1, 3 and 43 used below all give the message. For
    // Suit.Dat (at most 301) 1 and 3 pass and 303 does not.
    const bool wrong =
        (c.sizeExact && whole != c.sizeExact) || (c.sizeAtMost && whole > c.sizeAtMost);
    if (!wrong) return {};
    return {c.sizeText};
  }
};

TEST_P(RecordFiles, AMissingFileShowsItsMessageAndLeavesTheTableEmpty) {
  const auto table = Load();
  EXPECT_EQ(table->Records.RowCount, 0);
  // SceneSet.Dat is the case with a null text: its absence must stay silent.
  if (GetParam().missing)
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().missing});
  else
    EXPECT_TRUE(Messages().empty());
}

TEST_P(RecordFiles, AHeaderAloneLoadsNoRow) {
  Write(GetParam().file, WithRows(0));
  const auto table = Load();
  EXPECT_EQ(table->Records.RowCount, 0);
  // The header counts as one whole record, hence 1 for a file without rows.
  EXPECT_EQ(Messages(), SizeMessage(1));
}

TEST_P(RecordFiles, APartialLastRecordIsIgnored) {
  // The record size is needed before the file exists, so a table is made just to ask for it.
  const size_t size = GetParam().make()->Records.RecordSize();
  // The tail is one byte short of a record, the longest that must still be dropped. Its bytes are
  // 0x7F, so a copied tail would show up as a nonzero byte in row 3.
  Write(GetParam().file, WithRows(2, std::string(size - 1, '\x7F')));
  const auto table = Load();
  EXPECT_EQ(table->Records.RowCount, 2);
  EXPECT_EQ(table->Records.Byte(2, size - 1), 2);
  EXPECT_EQ(table->Records.Byte(3, 0), 0) << "the partial record is not read";
  // The header and two rows make 3; the cut tail does not count.
  EXPECT_EQ(Messages(), SizeMessage(3));
}

TEST_P(RecordFiles, ALongerFileFillsTheRoomAndNoMore) {
  const size_t room = GetParam().rows;
  // Two rows more than fit. The first surplus row carries a nonzero number for every room in the
  // list (301 wraps to 45, 16201 to 73), so the zero expected behind the room cannot come from the
  // file.
  Write(GetParam().file, WithRows(room + 2));
  const auto table = Load();
  const size_t size = table->Records.RecordSize();
  EXPECT_EQ(table->Records.RowCount, room);
  // The row's number wraps as it did when written: for a room of 300 both sides are 44.
  EXPECT_EQ(table->Records.Byte(room, size - 1), uint8_t(room));
  EXPECT_EQ(table->Records.Byte(room + 1, size - 1), 0) << "past the room reads zeros";
  EXPECT_EQ(Messages(), SizeMessage(room + 3));
}

TEST_P(RecordFiles, AWrongVersionShowsItsTextWithTheReadErrorSuffix) {
  if (!GetParam().version) GTEST_SKIP() << "the file has no version";
  TRecordFileWriter w = GetParam().header();
  // Writing 7 at all four places lets one test serve every versioned table without knowing its
  // layout.
  w.Header().U16(0, 7).U32(27, 7).U32(84, 7).U16(258, 7);  // wherever the layout keeps its version
  w.Row().U8(0, 0x41);
  Write(GetParam().file, w);
  const auto table = Load();
  // One message holds both parts; the suffix brings its own leading blank.
  EXPECT_EQ(Messages(),
            std::vector<std::string>{std::string(GetParam().version) + GetParam().suffix});
  EXPECT_EQ(table->Records.RowCount, 1) << "the rows stay as read";
  EXPECT_EQ(table->Records.Byte(1, 0), 0x41);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, RecordFiles, ::testing::ValuesIn(Files()),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the name
                           // is cut at the dot: "Suit.Dat" becomes "Suit". What remains must
                           // differ from case to case.
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// The size checks only show their message; the reading goes on.
TEST_F(TableTest, SizeMessagesAtTheirThresholds) {
  // A file of so many bytes, and whether its loading shows the size message.
  struct TSizeCase {
    const char* file;
    size_t bytes;
    bool message;
  };
  // The records are 34, 190 and 82 bytes long. One byte over 301 * 34 is still 301 whole records
  // and passes; WeapBody.Dat is refused on both sides of 41.
  const TSizeCase cases[] = {
      {"Suit.Dat", 301 * 34, false},     {"Suit.Dat", 301 * 34 + 1, false},
      {"Suit.Dat", 302 * 34, true},      {"BlissBag.Dat", 301 * 190, false},
      {"BlissBag.Dat", 302 * 190, true}, {"WeapBody.Dat", 41 * 82, false},
      {"WeapBody.Dat", 40 * 82, true},   {"WeapBody.Dat", 42 * 82, true},
  };
  for (const TSizeCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.bytes) + " bytes");
    // A recorder for each case, so that a message from an earlier file is not counted again.
    ScopedDialogRecorder dialogs;
    Write(c.file, std::string(c.bytes, '\x01'));
    const std::string name = c.file;
    std::unique_ptr<TRecordTable> t;
    // Each file name in the cases needs its line here; without one t stays null and the load below
    // fails.
    if (name == "Suit.Dat") t = std::make_unique<TFSuit>();
    if (name == "BlissBag.Dat") t = std::make_unique<TFBlissBag>();
    if (name == "WeapBody.Dat") t = std::make_unique<TFWeapBody>();
    t->LoadFromFile();
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{name + " size 錯誤"} : std::vector<std::string>{};
    EXPECT_EQ(dialogs.Texts(), expected);
    EXPECT_EQ(t->Records.Byte(1, 0), 1) << "read whatever the size";
  }
}

// The program folder's tables are not looked for in the working folder,
// nor the working folder's in the program folder.
TEST_F(TableTest, EachTableLooksInItsOwnFolder) {
  // At first each file lies in the other's folder, so both loads must report it missing.
  ProgramFolder program;  // now AppPath, apart from the working folder
  program.Write("Data\\Suit.Dat", TRecordFileWriter(34).Add(Suit("set", 2)).Bytes());
  Write("Scene.Dat", SceneFile().Add(Scene(5, 1, "x")));
  TFSuit suit;
  suit.LoadFromFile();
  TEp_Scene scene;
  scene.LoadFromFile();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Suit.Dat檔不存在", "Scene.Dat檔不存在"}));

  // Now each file is also where its table looks: Suit.Dat in the working folder, Scene.Dat under
  // the program folder's Data. The same two objects load again after their failure.
  Write("Suit.Dat", TRecordFileWriter(34).Add(Suit("set", 2)));
  program.Write("Data\\Scene.Dat", SceneFile().Add(Scene(5, 1, "x")).Bytes());
  suit.LoadFromFile();
  scene.LoadFromFile();
  EXPECT_EQ(suit.GetName(1), "set");
  EXPECT_EQ(scene.FindIndex(5, 1), 1);
  // Still the two messages of the first round, so the second loads were silent.
  EXPECT_EQ(Messages().size(), 2u);
}
}  // namespace
