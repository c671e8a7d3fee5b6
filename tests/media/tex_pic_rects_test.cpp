/*
 * Checks how a rectangle is split into textures and placed pieces, either by records loaded from
 * dat\cuts.dat or by a plain grid of 256-pixel cells. The table tests write a file into the
 * program folder, load it into the global CutsTable, call Split and compare the Textures and
 * Placements it appended. The table has to be loaded before the split that should use it, and
 * since it is shared, the fixture empties it before and after each test. The last tests call the
 * grid directly or reach it through a picture with tiles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "media/mem_surface.h"
#include "media/tex_pic_rects.h"
#include "platform/files.h"
#include "tools/cuts_writer.h"
#include "tools/program_folder.h"

namespace {

// Holds the values of one placement so that whole lists compare with a single EXPECT_EQ, order
// included. x and y are the target position; left to bottom is the area inside the texture.
struct TPiece {
  int x, y, left, top, right, bottom, texture;
  bool operator==(const TPiece&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// TPiece. Without it a failed comparison prints raw bytes.
void PrintTo(const TPiece& p, std::ostream* os) {
  *os << "{" << p.x << "," << p.y << " " << p.left << "," << p.top << "," << p.right << ","
      << p.bottom << " t" << p.texture << "}";
}

std::vector<TPiece> Pieces(const Tdq_TexPicRects& rects) {
  std::vector<TPiece> out;
  for (const Tdq_TexPlacement& p : rects.Placements)
    out.push_back({p.X, p.Y, p.Left, p.Top, p.Right, p.Bottom, p.Texture});
  return out;
}

std::vector<int> Classes(const Tdq_TexPicRects& rects) {
  std::vector<int> out;
  for (const Tdq_TexEntry& t : rects.Textures) out.push_back(t.SizeClass);
  return out;
}

// Every record tells its own size: record (cols, rows) has the size classes
// cols and rows, and one piece of the whole record's area in texture 1.
CutsFile SizeTellingCuts() {
  CutsFile cuts;
  // A stored class is one higher than the class Split appends, because zero ends the list: record
  // (7, 3) stores 8 and 4 and yields 7 and 3. Records with 25 columns or rows are filled as well,
  // so a split that used them would show up by its classes.
  for (int rows = 1; rows <= 25; ++rows)
    for (int cols = 1; cols <= 25; ++cols)
      cuts.Set(cols, rows, {{cols + 1, rows + 1}, {{0, 0, 0, 0, cols, rows, 1}}, {}});
  return cuts;
}

// Clearing CutsTable on both sides keeps a table loaded by one test from deciding the splits of
// the next. Install writes the file first and then loads it, replacing what the table held.
class CutTableTest : public ::testing::Test {
 protected:
  void SetUp() override { CutsTable = {}; }
  void TearDown() override { CutsTable = {}; }
  void Install(const CutsFile& cuts) {
    folder_.Write("dat\\cuts.dat", cuts.Bytes());
    LoadCutsTable();
  }
  ProgramFolder folder_;
};

struct TSizeCase {
  TRect rect;
  std::vector<int> classes;  // what the split appended
  std::vector<TPiece> pieces;
};
void PrintTo(const TSizeCase& c, std::ostream* os) {
  *os << c.rect.Right - c.rect.Left << "x" << c.rect.Bottom - c.rect.Top;
}

class CutRecordBySize : public CutTableTest, public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(CutRecordBySize, TakesTheRecordOfTheSizeInCutUnits) {
  Install(SizeTellingCuts());
  Tdq_TexPicRects rects;
  rects.Split(GetParam().rect);
  EXPECT_EQ(Classes(rects), GetParam().classes);
  EXPECT_EQ(Pieces(rects), GetParam().pieces);
  // The list starts empty here, so number and index agree. Slot 0xFFFF and Flag 0 are the state in
  // which Split leaves a new entry.
  for (size_t i = 0; i < rects.Textures.size(); ++i) {
    EXPECT_EQ(rects.Textures[i].Number, i);
    EXPECT_EQ(rects.Textures[i].Slot, 0xFFFF);
    EXPECT_EQ(rects.Textures[i].Flag, 0);
  }
}

// Sides count in units of 16 pixels, rounded up: 100x40 is 7 by 3 units, so the record's piece
// spans 112x48 and is cut back to 100x40. 384 is exactly 24 units, the largest side the table
// serves; 385 needs 25 and goes to the grid as 256 + 129. An empty or reversed rectangle appends
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CutRecordBySize,
    ::testing::Values(
        // The record's piece is cut back to the rectangle's own edges.
        TSizeCase{{0, 0, 1, 1}, {1, 1}, {{0, 0, 0, 0, 1, 1, 1}}},
        TSizeCase{{0, 0, 16, 16}, {1, 1}, {{0, 0, 0, 0, 16, 16, 1}}},
        TSizeCase{{0, 0, 17, 16}, {2, 1}, {{0, 0, 0, 0, 17, 16, 1}}},
        TSizeCase{{0, 0, 100, 40}, {7, 3}, {{0, 0, 0, 0, 100, 40, 1}}},
        TSizeCase{{20, 30, 120, 70}, {7, 3}, {{20, 30, 0, 0, 100, 40, 1}}},
        TSizeCase{{0, 0, 384, 384}, {24, 24}, {{0, 0, 0, 0, 384, 384, 1}}},
        // 25 units either way: the grid instead of the table.
        TSizeCase{{0, 0, 385, 16}, {4, 4}, {{0, 0, 0, 0, 256, 16, 0}, {256, 0, 0, 0, 129, 16, 1}}},
        TSizeCase{{0, 0, 16, 400}, {4, 4}, {{0, 0, 0, 0, 16, 256, 0}, {0, 256, 0, 0, 16, 144, 1}}},
        TSizeCase{{0, 0, 0, 10}, {}, {}}, TSizeCase{{0, 0, 10, 0}, {}, {}},
        TSizeCase{{50, 50, 10, 60}, {}, {}}));

// Pins the file layout without the help of CutsFile. A record takes 25 classes (100 bytes), a
// piece count (4) and 25 pieces of seven 4-byte values (700), 804 bytes in all. 100x40 pixels is 7
// by 3 units, so its index is (3 - 1) * 25 + (7 - 1) = 56, and 56 * 804 = 45024.
TEST_F(CutTableTest, Record56LiesAtOffset45024) {
  std::vector<uint8_t> file(CutsFileBytes);
  // Writes the value as four bytes, lowest first, whatever the byte order of the machine running
  // the test.
  auto put = [&](size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) file[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
  };
  put(45024, 3);             // size class 2
  put(45024 + 4, 6);         // size class 5
  put(45024 + 100, 1);       // one piece
  put(45024 + 104 + 16, 7);  // right
  put(45024 + 104 + 20, 3);  // bottom
  put(45024 + 104 + 24, 1);  // texture 1
  folder_.Write("dat\\cuts.dat", file);
  LoadCutsTable();
  Tdq_TexPicRects rects;
  rects.Split({0, 0, 100, 40});
  EXPECT_EQ(Classes(rects), (std::vector<int>{2, 5}));
  EXPECT_EQ(Pieces(rects), (std::vector<TPiece>{{0, 0, 0, 0, 100, 40, 1}}));
}

// Piece positions and areas are stored in units and scaled by 16. The third piece starts at 64,32
// within the 100x40 rectangle, which leaves 36x8 pixels; its area begins at left 32, so right
// becomes 32 + 36 = 68 and not 96, and bottom becomes 8. The cut moves only right and bottom,
// never left or top.
TEST_F(CutTableTest, PiecesAreMovedToTheRectangleAndCutAtItsEdges) {
  CutsFile cuts;
  CutsRecord record;
  record.sizeClasses = {1};
  record.placements = {{0, 0, 0, 0, 4, 3, 0},     // reaches past the bottom only
                       {4, 0, 0, 0, 4, 4, 0},     // past the right and the bottom
                       {4, 2, 2, 0, 6, 1, 0},     // placed further into its texture
                       {1, 1, 8, 9, 10, 10, 0}};  // wholly inside
  cuts.Set(7, 3, record);
  Install(cuts);
  Tdq_TexPicRects rects;
  rects.Split({10, 20, 110, 60});
  EXPECT_EQ(Pieces(rects), (std::vector<TPiece>{{10, 20, 0, 0, 64, 40, 0},
                                                {74, 20, 0, 0, 36, 40, 0},
                                                {74, 52, 32, 0, 68, 8, 0},
                                                {26, 36, 128, 144, 160, 160, 0}}));
}

// A record's texture index counts from the textures already in the list. The first split adds
// three, so indexes 0 and 1 of the second record become 3 and 4, and the two grid cells of the
// 400-pixel strip get 5 and 6.
TEST_F(CutTableTest, SuccessiveSplitsNumberTheirTexturesOn) {
  CutsFile cuts;
  cuts.Set(1, 1, {{2, 3, 4}, {{0, 0, 0, 0, 1, 1, 2}}, {}});
  cuts.Set(2, 2, {{5, 6}, {{0, 0, 0, 0, 1, 1, 0}, {1, 1, 0, 0, 1, 1, 1}}, {}});
  Install(cuts);
  Tdq_TexPicRects rects;
  rects.Split({0, 0, 16, 16});
  rects.Split({0, 0, 32, 32});
  rects.Split({0, 0, 400, 20});  // the grid goes on from there as well
  EXPECT_EQ(Classes(rects), (std::vector<int>{1, 2, 3, 4, 5, 4, 4}));
  std::vector<int> numbers;
  for (const Tdq_TexEntry& t : rects.Textures) numbers.push_back(t.Number);
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Pieces(rects), (std::vector<TPiece>{{0, 0, 0, 0, 16, 16, 2},
                                                {0, 0, 0, 0, 16, 16, 3},
                                                {16, 16, 0, 0, 16, 16, 4},
                                                {0, 0, 0, 0, 256, 20, 5},
                                                {256, 0, 0, 0, 144, 20, 6}}));
}

struct TRecordCase {
  const char* what;
  CutsRecord record;
  size_t textures;
  size_t pieces;
};
void PrintTo(const TRecordCase& c, std::ostream* os) {
  *os << c.what;
}

class OddRecords : public CutTableTest, public ::testing::WithParamInterface<TRecordCase> {};

// 48x48 pixels is 3 by 3 units and so picks the record just set. Only the list lengths are
// compared, since these cases are about where reading stops.
TEST_P(OddRecords, StayWithinTheRecord) {
  CutsFile cuts;
  cuts.Set(3, 3, GetParam().record);
  Install(cuts);
  Tdq_TexPicRects rects;
  rects.Split({0, 0, 48, 48});
  EXPECT_EQ(rects.Textures.size(), GetParam().textures);
  EXPECT_EQ(rects.Placements.size(), GetParam().pieces);
}

CutsRecord ManyClasses() {
  CutsRecord r;
  r.sizeClasses.assign(25, 2);
  return r;
}

// Classes end at the first value of zero or less, or after 25 when none occurs, so {2, 3, 0, 4}
// gives two textures and the 4 is ignored. The stored piece count is held between 0 and 25: 1000
// gives 25 pieces and -5 gives none. A count below the number of stored pieces wins, so 2 of 5 are
// taken.
INSTANTIATE_TEST_SUITE_P(
    Records, OddRecords,
    ::testing::Values(
        TRecordCase{"classesEndAtZero", {{2, 3, 0, 4}, {}, {}}, 2, 0},
        TRecordCase{"classesEndAtNegative", {{2, -1, 4}, {}, {}}, 1, 0},
        TRecordCase{"allTwentyFiveClasses", ManyClasses(), 25, 0},
        TRecordCase{"countAbove25", {{1}, std::vector<CutsPlacement>(25), 1000}, 1, 25},
        TRecordCase{"countNegative", {{1}, std::vector<CutsPlacement>(3), -5}, 1, 0},
        TRecordCase{"countBelowPieces", {{1}, std::vector<CutsPlacement>(5), 2}, 1, 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CutTableTest, WithoutTheFileOnlyTheGridSplits) {
  // A folder or a link to nothing in its place reads as a missing file.
  for (const char* damage : {"missing", "folder", "link"}) {
    SCOPED_TRACE(damage);
    // Each round starts without the dat folder, otherwise the folder made for one case would stand
    // in the way of the link made in the next.
    std::filesystem::remove_all(folder_.PathOf("dat"));
    if (std::string(damage) == "folder") folder_.MakeFolder("dat/cuts.dat");
    if (std::string(damage) == "link") {
      folder_.MakeFolder("dat");
      std::filesystem::create_symlink(folder_.PathOf("nowhere"), folder_.PathOf("dat/cuts.dat"));
    }
    LoadCutsTable();
    Tdq_TexPicRects small;
    small.Split({0, 0, 32, 32});
    EXPECT_TRUE(small.Textures.empty());
  }
  // A size that belongs to the table gets nothing when the table is empty; it does not fall back
  // to the grid. 512 pixels is 32 units, past the table's range, so it is split all the same, row
  // by row.
  Tdq_TexPicRects rects;
  rects.Split({0, 0, 32, 32});
  EXPECT_TRUE(rects.Textures.empty());
  EXPECT_TRUE(rects.Placements.empty());
  rects.Split({0, 0, 512, 512});
  EXPECT_EQ(Classes(rects), (std::vector<int>{4, 4, 4, 4}));
  EXPECT_EQ(Pieces(rects), (std::vector<TPiece>{{0, 0, 0, 0, 256, 256, 0},
                                                {256, 0, 0, 0, 256, 256, 1},
                                                {0, 256, 0, 0, 256, 256, 2},
                                                {256, 256, 0, 0, 256, 256, 3}}));
}

// One missing byte rejects the whole file, even though the record for 16x16 lies at its very
// start.
TEST_F(CutTableTest, AShortFileLeavesTheTableEmpty) {
  std::vector<uint8_t> file = SizeTellingCuts().Bytes();
  file.pop_back();
  folder_.Write("dat\\cuts.dat", file);
  LoadCutsTable();
  Tdq_TexPicRects rects;
  rects.Split({0, 0, 16, 16});
  EXPECT_TRUE(rects.Textures.empty());
  EXPECT_TRUE(rects.Placements.empty());
}

TEST_F(CutTableTest, ALongerFileIsReadForItsRecords) {
  std::vector<uint8_t> file = SizeTellingCuts().Bytes();
  file.resize(file.size() + 100, 0xFF);
  folder_.Write("dat\\cuts.dat", file);
  LoadCutsTable();
  Tdq_TexPicRects rects;
  rects.Split({0, 0, 16, 16});
  EXPECT_EQ(Classes(rects), (std::vector<int>{1, 1}));
}

TEST_F(CutTableTest, TheFileIsReadFromTheProgramFolder) {
  Install(SizeTellingCuts());
  Tdq_TexPicRects rects;
  rects.Split({0, 0, 16, 16});
  EXPECT_EQ(rects.Textures.size(), 2u);
  // Another program folder without the file empties the table again.
  ProgramFolder other;
  // The load has to run again for the new folder to count; an absent file then clears the records
  // loaded before instead of keeping them.
  LoadCutsTable();
  Tdq_TexPicRects again;
  again.Split({0, 0, 16, 16});
  EXPECT_TRUE(again.Textures.empty());
}

struct TGridCase {
  TRect rect;
  std::vector<TPiece> pieces;
};
void PrintTo(const TGridCase& c, std::ostream* os) {
  *os << c.rect.Right - c.rect.Left << "x" << c.rect.Bottom - c.rect.Top;
}

// Calls SplitGrid directly, so neither a file nor the table fixture is needed.
class GridAcrossTextures : public ::testing::TestWithParam<TGridCase> {};

TEST_P(GridAcrossTextures, CutsRowsFromTheTopWithTheLastColumnAndRowShort) {
  Tdq_TexPicRects rects;
  rects.SplitGrid(GetParam().rect);
  EXPECT_EQ(Pieces(rects), GetParam().pieces);
  EXPECT_EQ(rects.Textures.size(), GetParam().pieces.size());
  for (const Tdq_TexEntry& t : rects.Textures) EXPECT_EQ(t.SizeClass, 4);
}

// The 257x600 case gives columns of 256 and 1 and rows of 256, 256 and 88. Positions include the
// rectangle's origin of 5,7, while the areas inside the textures start at 0,0. Each cell has a
// texture of its own.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridAcrossTextures,
    ::testing::Values(TGridCase{{0, 0, 400, 40},
                                {{0, 0, 0, 0, 256, 40, 0}, {256, 0, 0, 0, 144, 40, 1}}},
                      TGridCase{{0, 0, 256, 256}, {{0, 0, 0, 0, 256, 256, 0}}},
                      TGridCase{{0, 0, 1, 1}, {{0, 0, 0, 0, 1, 1, 0}}},
                      TGridCase{{5, 7, 262, 607},
                                {{5, 7, 0, 0, 256, 256, 0},
                                 {261, 7, 0, 0, 1, 256, 1},
                                 {5, 263, 0, 0, 256, 256, 2},
                                 {261, 263, 0, 0, 1, 256, 3},
                                 {5, 519, 0, 0, 256, 88, 4},
                                 {261, 519, 0, 0, 1, 88, 5}}},
                      TGridCase{{0, 0, 0, 300}, {}}, TGridCase{{0, 0, 300, -1}, {}}));

// 17 columns by 16 rows make 272 cells. The last, index 271, is column 16 of row 15 and gets
// number 271 - 256 = 15, in the texture and in its piece alike. Beyond 256 textures a number
// therefore no longer identifies one entry.
TEST(GridNumbers, TextureNumbersAreKeptModulo256) {
  Tdq_TexPicRects rects;
  rects.SplitGrid({0, 0, 256 * 17, 256 * 16});
  ASSERT_EQ(rects.Textures.size(), 272u);
  EXPECT_EQ(rects.Textures[255].Number, 255);
  EXPECT_EQ(rects.Textures[271].Number, 15);
  EXPECT_EQ(rects.Placements[271].Texture, 15);
  EXPECT_EQ(rects.Placements[271].X, 256 * 16);
  EXPECT_EQ(rects.Placements[271].Y, 256 * 15);
}

// HasTiles is set before SetSize, after which the layout exists. 600x300 needs 3 columns and 2
// rows, and the last cell keeps the remainders 88 and 44.
TEST(PlainPicTiles, ASurfaceWithTilesLaysOutItsWholeArea) {
  CutsTable = {};
  Tdq_PlainPic pic;
  pic.HasTiles = true;
  pic.SetSize(600, 300);
  ASSERT_TRUE(pic.Tiles);
  EXPECT_EQ(pic.Tiles->Textures.size(), 6u);
  EXPECT_EQ(pic.Tiles->Placements.back().Right, 600 - 512);
  EXPECT_EQ(pic.Tiles->Placements.back().Bottom, 300 - 256);
}

}  // namespace
