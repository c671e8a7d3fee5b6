// The map as the world entry reads it from Data\Ground.MMG: sizes and
// centring, pieces, the cell grid, zones, ground objects, the trailing
// fields, the view, and the drawing of the pieces into the target buffer.
#include "world/map/map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/anim_pack_level.h"
#include "core/main_window.h"
#include "games/sport_manage.h"
#include "media/wmg_data.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/kit/swallowed_check.h"
#include "tests/ui/message_panel_fixture.h"
#include "tools/jpeg_writer.h"
#include "tools/map_writer.h"
#include "tools/mmg_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "world/map/ground_obj.h"

namespace {

// The package of the maps and its directory, as the main window makes it.
class MapFiles {
 public:
  explicit MapFiles(const ProgramFolder& folder) : folder_(folder) {}
  ~MapFiles() {
    delete GroundMmg;
    GroundMmg = nullptr;
  }
  void Write(const std::vector<GroundMapEntry>& maps) {
    folder_.Write("Data\\Ground.MMG", GroundPackage(maps));
    delete GroundMmg;
    GroundMmg = new THx_WmgData(AppPath + "Data\\Ground.MMG");
  }

 private:
  const ProgramFolder& folder_;
};

void Read(TMap& map, int32_t number) {
  map.ReadMapFile(AppPath + "data\\" + std::to_string(number) + ".Map");
}

class MapRead : public ::testing::Test {
 protected:
  // One map of that number, read.
  void ReadOne(const MapFile& file, int32_t number = 1) {
    files_.Write({{number, file}});
    Read(map_, number);
  }

  ProgramFolder folder_;
  MapFiles files_{folder_};
  TMap map_{nullptr, AppPath};
};

TEST_F(MapRead, NarrowMapsAreCentredInWholeCells) {
  struct Case {
    uint32_t width, height;
    int32_t offsetX, offsetY;
  };
  for (const Case& c : {Case{600, 400, 100, 100}, Case{700, 600, 40, 0}, Case{740, 599, 20, 0},
                        Case{800, 600, 0, 0}, Case{2000, 1500, 0, 0}, Case{0, 0, 400, 300},
                        Case{780, 560, 0, 20}}) {
    ReadOne(OpenMap(c.width, c.height));
    EXPECT_EQ(map_.Width, int32_t(c.width));
    EXPECT_EQ(map_.OffsetX, c.offsetX) << c.width;
    EXPECT_EQ(map_.OffsetY, c.offsetY) << c.height;
  }
}

TEST_F(MapRead, FiveMapsTakeTheirOverriddenSize) {
  struct Case {
    int32_t number, width, height;
  };
  for (const Case& c : {Case{18443, 1000, 1125}, Case{19002, 1000, 735}, Case{21411, 2360, 900},
                        Case{21441, 1000, 1135}, Case{59000, 1000, 2170}, Case{18444, 1000, 900}}) {
    ReadOne(OpenMap(1000, 900), c.number);
    EXPECT_EQ(map_.Width, c.width) << c.number;
    EXPECT_EQ(map_.Height, c.height) << c.number;
  }
}

TEST_F(MapRead, TwentyPiecesAreKeptAndTheFirstLiesAtTheCorner) {
  MapFile file = OpenMap(1600, 1200);
  for (uint16_t i = 0; i < 25; ++i)
    file.pieces.push_back({uint16_t(100 + i), uint16_t(40 + i), uint16_t(60 + i)});
  ReadOne(file);
  ASSERT_EQ(map_.PieceCount, 20);
  EXPECT_EQ(map_.Pieces[1].X, 0);
  EXPECT_EQ(map_.Pieces[1].Y, 0);
  EXPECT_EQ(map_.Pieces[1].Picture, 100);
  EXPECT_EQ(map_.Pieces[2].X, 41);
  EXPECT_EQ(map_.Pieces[2].Y, 61);
  EXPECT_EQ(map_.Pieces[20].Picture, 119);
  ASSERT_EQ(map_.PieceNames.Count(), 25) << "every record's picture is named";
  EXPECT_EQ(map_.PieceNames[0], "100");
  EXPECT_EQ(map_.PieceNames[24], "124");
  for (int32_t i = 1; i <= 20; ++i) EXPECT_EQ(map_.PieceIndex[size_t(i)], -1) << "no picture store";
}

TEST_F(MapRead, TheTrailingFieldsAreKept) {
  MapFile file = OpenMap(1000, 900);
  file.flagA = 7;
  file.flagB = 9;
  file.extras = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
  file.name = "Harbour";
  file.valueA = 1234;
  file.valueB = 0xFFFFFFFF;
  file.lightR = 20;
  file.lightG = 40;
  file.lightB = 60;
  ReadOne(file);
  EXPECT_EQ(map_.FlagA, 7);
  EXPECT_EQ(map_.FlagB, 9);
  ASSERT_EQ(map_.ExtraCount, 2);
  EXPECT_EQ(map_.Extras[2][0], 9);
  EXPECT_EQ(map_.Name, "Harbour");
  EXPECT_EQ(map_.ValueA, 1234);
  EXPECT_EQ(map_.ValueB, -1);
  EXPECT_EQ(map_.LightColour(), 0x14283Cu);

  // A length byte past the nine characters the field holds.
  std::vector<uint8_t> bytes = EncodeMap(file);
  bytes[bytes.size() - 3 - 8 - 10] = 200;
  folder_.Write("Data\\Ground.MMG", MmgPackage({{"1.Map", bytes}}));
  delete GroundMmg;
  GroundMmg = new THx_WmgData(AppPath + "Data\\Ground.MMG");
  Read(map_, 1);
  EXPECT_EQ(map_.Name, std::string("Harbour") + std::string(2, '\0'));
  EXPECT_EQ(map_.LightB, 60);
}

TEST_F(MapRead, CellsAreReadColumnByColumnAndTheRestIsBlocked) {
  MapFile file = OpenMap(600, 400);  // 30 x 20 cells, offset (100, 100)
  file.SetCell(1, 1, 2);
  file.SetCell(2, 1, 3);
  file.SetCell(1, 2, 4);
  file.SetCell(30, 20, 6);
  ReadOne(file);
  EXPECT_EQ(map_.GridColumns, 30);
  EXPECT_EQ(map_.GridRows, 20);
  struct Case {
    int32_t x, y;
    uint8_t cell;
  };
  const int32_t ox = map_.OffsetX, oy = map_.OffsetY;
  for (const Case& c : {
           Case{ox, oy + 1, 0},            // column 0
           Case{ox + 1, oy, 0},            // row 0
           Case{ox + 1, oy + 1, 2},        // column 1, row 1
           Case{ox + 20, oy + 20, 2},      // still column 1, row 1
           Case{ox + 21, oy + 1, 3},       // column 2
           Case{ox + 1, oy + 21, 4},       // row 2
           Case{ox + 600, oy + 400, 6},    // column 30, row 20
           Case{ox + 601, oy + 1, 1},      // past the grid: blocked
           Case{ox + 5000, oy + 5000, 1},  // column and row 250
           Case{ox + 5001, oy + 1, 0},     // column 251
           Case{ox - 100, oy + 1, 0},      // left of the map
       })
    EXPECT_EQ(map_.CellAt(c.x, c.y), c.cell) << c.x - ox << ", " << c.y - oy;
}

TEST(MapCells, BeforeAnyMapEveryCellIsBlocked) {
  TMap map(nullptr, "");
  EXPECT_EQ(map.CellAt(1, 1), 1);
  EXPECT_EQ(map.CellAt(5000, 5000), 1);
  EXPECT_EQ(map.CellAt(0, 1), 0);
  EXPECT_EQ(map.FlagA, 100);
  EXPECT_EQ(map.ValueA, 300);
  EXPECT_EQ(map.GroundObjects[0]->PickId, 904);
  EXPECT_EQ(map.GroundObjects[255]->PickId, 904 + 255);
}

TEST_F(MapRead, TheFirstZoneHoldingTheCellWins) {
  MapFile file = OpenMap(600, 400);  // offset (100, 100): 5 cells each way
  file.zones = {{10, 10, 3, 2}, {11, 11, 4, 5}, {30, 2, 9, 0}};
  ReadOne(file);
  ASSERT_EQ(map_.ZoneCount, 3);
  EXPECT_EQ(map_.Zones[2].Sound, 4);
  struct Case {
    int32_t column, row, zone;
  };
  // Zone 1 holds the world columns and rows 13..17, zone 2 11..21 (the
  // offset's 5 cells added), zone 3 the one cell (35, 7).
  for (const Case& c : {Case{15, 15, 1}, Case{13, 13, 1}, Case{17, 15, 1}, Case{12, 12, 2},
                        Case{11, 11, 2}, Case{21, 21, 2}, Case{10, 11, 0}, Case{22, 15, 0},
                        Case{35, 7, 3}, Case{36, 7, 0}, Case{5, 5, 0}})
    EXPECT_EQ(map_.ZoneAt(c.column, c.row), c.zone) << c.column << ", " << c.row;
}

TEST_F(MapRead, CountsPastTheTablesAreReadAndDropped) {
  MapFile file;
  file.width = 6000;
  file.height = 5200;
  file.gridColumns = 260;
  file.gridRows = 255;
  file.cells.assign(size_t(260) * 255, 0);
  file.SetCell(250, 250, 2);
  file.SetCell(251, 1, 5);  // dropped
  file.SetCell(1, 251, 5);  // dropped
  for (uint16_t i = 0; i < 300; ++i) file.zones.push_back({i, i, uint8_t(i), 0});
  for (uint32_t i = 0; i < 300; ++i) file.grounds.push_back({i, 0, 0});
  file.name = "Far";
  file.lightG = 77;
  ReadOne(file);
  EXPECT_EQ(map_.GridColumns, 250);
  EXPECT_EQ(map_.GridRows, 250);
  EXPECT_EQ(map_.Cells[250][250], 2);
  EXPECT_EQ(map_.Cells[1][250], 0);
  EXPECT_EQ(map_.ZoneCount, 255);
  EXPECT_EQ(map_.Zones[255].Sound, 254);
  EXPECT_EQ(map_.GroundCount, 255);
  EXPECT_EQ(map_.GroundNames.Count(), 255);
  EXPECT_EQ(map_.Name, "Far") << "what follows the surplus is read";
  EXPECT_EQ(map_.LightG, 77);
}

TEST_F(MapRead, AShortFileKeepsWhatWasRead) {
  MapFile file = OpenMap(600, 400);
  file.pieces = {{5, 0, 0}};
  file.SetCell(3, 3, 2);
  file.zones = {{1, 1, 1, 1}};
  file.lightR = 99;
  // The file ends in the cells' fifth column: what follows the entry (the
  // directory) is read as the rest of its cells, and the end comes before
  // the zones.
  file.truncateAt = 8 + 1 + 6 + 4 + 4 * 20 + 10;
  ExpectSwallowed cut("TMap::ReadMapFile", 1);
  ReadOne(file);
  EXPECT_EQ(map_.Width, 600);
  EXPECT_EQ(map_.PieceCount, 1);
  EXPECT_EQ(map_.Cells[3][3], 2);
  EXPECT_EQ(map_.ZoneCount, 0);
  EXPECT_EQ(map_.LightR, 0);
  EXPECT_EQ(map_.OffsetX, 100);
}

TEST_F(MapRead, AMapTheDirectoryDoesNotListReadsNothing) {
  auto form = std::make_unique<TForm1>();
  Form1 = form.get();
  files_.Write({{1, OpenMap(600, 400)}, {2, OpenMap(1000, 1000)}});
  Read(map_, 2);
  ASSERT_EQ(map_.Width, 1000);
  Form1->Memo1->Lines.Clear();
  Read(map_, 3);
  EXPECT_EQ(map_.Width, 0) << "not the first map of the package";
  EXPECT_EQ(map_.Height, 0);
  EXPECT_EQ(map_.PieceCount, 0);
  EXPECT_EQ(map_.GridColumns, 0);
  EXPECT_EQ(map_.CellAt(map_.OffsetX + 1, map_.OffsetY + 1), 1);
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 1);
  EXPECT_NE(Form1->Memo1->Lines[0].find("3.Map"), std::string::npos);
  Form1 = nullptr;
}

// A damaged package as the main window opens it and the map entry reads
// it: the map keeps what was read (nothing, here), and one line names the
// package and the offset where its reading stopped, in the memo and in the
// log alike.
TEST(MapDamage, ADamagedPackageIsNamedWithItsOffsetInTheMemoAndTheLog) {
  ProgramFolder folder;
  const std::vector<uint8_t> whole = GroundPackage({{1201, OpenMap(600, 400)}});
  std::vector<uint8_t> random(4096);
  std::mt19937 bytes(51);
  for (uint8_t& b : random) b = uint8_t(bytes());
  // The directory's count, and the last entry's size behind it, cut away.
  const std::vector<uint8_t> cut(whole.begin(), whole.end() - 4);
  const std::vector<uint8_t> map = EncodeMap(OpenMap(600, 400));
  const std::vector<uint8_t> lying =
      MmgFile(map, {{"1201.Map", 1000000, uint32_t(map.size()), std::nullopt}});
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> bytes;  // none: a folder
    std::string line;                           // after the package's path
    bool readShort;                             // the map's reading stopped
  };
  // Where a count lies: it claims a directory longer than the file.
  const auto countAt = [](const std::vector<uint8_t>& b) {
    const size_t count = b[b.size() - 2] | b[b.size() - 1] << 8;
    EXPECT_GT(count * 29, b.size() - 2);
    return std::to_string(b.size() - 2);
  };
  const Case cases[] = {
      {"cut", cut, ": directory damaged at offset " + countAt(cut), false},
      {"random", random, ": directory damaged at offset " + countAt(random), false},
      {"empty", std::vector<uint8_t>{}, ": directory damaged at offset 0", false},
      {"a folder", std::nullopt, ": directory damaged at offset 0", false},
      {"a lying directory", lying, ": map 1201.Map damaged at offset 1000000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.PathOf("Data/Ground.MMG"));
    if (c.bytes)
      folder.Write("Data\\Ground.MMG", *c.bytes);
    else
      folder.MakeFolder("Data\\Ground.MMG");
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    std::optional<ExpectSwallowed> stopped;
    if (c.readShort) stopped.emplace("TMap::ReadMapFile", 1);
    testing::internal::CaptureStderr();
    GroundMmg = new THx_WmgData(AppPath + "Data\\Ground.MMG");
    TMap map(nullptr, AppPath);
    Read(map, 1201);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(map.Width, 0);
    EXPECT_EQ(map.GridColumns, 0);
    const std::string line = folder.PathOf("Data/Ground.MMG") + c.line;
    std::vector<std::string> named;
    for (const std::string& l : Form1->Memo1->Lines.Strings)
      if (l.find("at offset") != std::string::npos) named.push_back(l);
    EXPECT_EQ(named, std::vector<std::string>{line});
    EXPECT_NE(log.find(line + "\n"), std::string::npos) << log;
    delete GroundMmg;
    GroundMmg = nullptr;
    Form1 = nullptr;
  }
}

TEST(MapView, CentringKeepsTheViewInsideTheMap) {
  struct Case {
    int32_t width, height, x, y, viewX, viewY;
  };
  for (const Case& c : {
           Case{2000, 1500, 1900, 300, 1180, 0},   // near the right edge: 20 short
           Case{2000, 1500, 300, 200, 0, 0},       // near the top-left corner
           Case{2000, 1500, 1000, 700, 600, 400},  // in the middle
           Case{2000, 1500, 1600, 1235, 1200, 935},
           Case{2000, 1500, 1601, 1236, 1180, 935},  // past the bottom: 35 below the edge
           Case{2000, 1500, 400, 1500, 0, 935},
           Case{700, 500, 500, 400, 0, 0},  // smaller than the display
       }) {
    TMap map(nullptr, "");
    map.Width = c.width;
    map.Height = c.height;
    map.CenterOn(c.x, c.y);
    EXPECT_EQ(map.ViewX, c.viewX) << c.width << " wide, x " << c.x;
    EXPECT_EQ(map.ViewY, c.viewY) << c.height << " high, y " << c.y;
  }
}

TEST(MapView, TheViewFollowsThePlayersStepWithinItsLimits) {
  struct Case {
    int32_t viewX, viewY, dx, dy, sx, sy, result, newX, newY;
  };
  for (const Case& c : {
           Case{100, 100, 0, 0, 400, 300, 0, 100, 100},    // no movement
           Case{100, 100, 4, 0, 400, 300, 1, 104, 100},    // right, at the centre
           Case{100, 100, 4, 0, 399, 300, 0, 100, 100},    // right, left of the centre
           Case{100, 100, -4, -3, 400, 300, 3, 96, 97},    // up and left
           Case{2, 100, -4, 0, 400, 300, 0, 2, 100},       // not below 0
           Case{1199, 100, 4, 0, 500, 300, 1, 1203, 100},  // may pass the limit by a step
           Case{1200, 100, 4, 0, 500, 300, 0, 1200, 100},  // at the right limit
           Case{100, 934, 0, 5, 400, 300, 2, 100, 939},    // down into the slack
           Case{100, 935, 0, 5, 400, 300, 0, 100, 935},    // the slack's end
           Case{100, 100, 0, 5, 400, 299, 0, 100, 100},    // above the centre
       }) {
    TMap map(nullptr, "");
    map.Width = 2000;
    map.Height = 1500;
    map.SetViewOrigin(c.viewX, c.viewY);
    EXPECT_EQ(map.ScrollWithPlayer(c.dx, c.dy, c.sx, c.sy), c.result)
        << c.viewX << "," << c.viewY << " step " << c.dx << "," << c.dy;
    EXPECT_EQ(map.ViewX, c.newX);
    EXPECT_EQ(map.ViewY, c.newY);
  }
}

// The pieces drawn into the target buffer on the headless display, with
// the notice panel the loader makes.
class MapDraw : public ui_test::MessagePanel {
 protected:
  static constexpr int32_t W = 800, H = 600;
  static constexpr uint16_t Untouched = 0x1234;

  void SetUp() override {
    MessagePanel::SetUp();
    buffer_.assign(size_t(W) * H, Untouched);
    PicDB->SetTargetBuffer(buffer_.data());
    AnimPackLevel = 0;
  }
  void TearDown() override {
    PicDB->SetTargetBuffer(nullptr);
    AnimPackLevel = 0;
    MessagePanel::TearDown();
  }

  // A flat picture of whole 64 x 64 tiles under its number in the map
  // pack; Decoded gives the colour its file decodes to.
  void WritePieces(const std::vector<std::pair<int32_t, uint32_t>>& pictures) {
    std::vector<PackMember> members;
    for (const auto& [number, rgb] : pictures) {
      JpegPicture p;
      p.width = p.height = 64;
      p.quality = 100;
      p.pixels.assign(64 * 64, rgb);
      members.push_back({std::to_string(number) + ".jpg", EncodeJpeg(p)});
      int32_t w = 0, h = 0;
      decoded_[rgb] = DecodeJpegWhole(members.back().bytes, w, h)[0];
    }
    folder.Write("pic\\map.Jmg", EncodePack(members));
    PicDB->RegisterPack(AppPath + "pic\\map.Jmg");
  }
  // The decoded colour of a piece's pixel with the light added.
  uint16_t Lit(uint32_t picture, uint32_t light) {
    const uint32_t rgb = decoded_.at(picture);
    const uint32_t r = std::min<uint32_t>(255, (rgb >> 16 & 0xFF) + (light >> 16 & 0xFF));
    const uint32_t g = std::min<uint32_t>(255, (rgb >> 8 & 0xFF) + (light >> 8 & 0xFF));
    const uint32_t b = std::min<uint32_t>(255, (rgb & 0xFF) + (light & 0xFF));
    return uint16_t(r >> 3 << 11 | g >> 2 << 5 | b >> 3);
  }
  uint16_t At(int32_t x, int32_t y) const { return buffer_[size_t(y) * W + size_t(x)]; }

  MapFiles files_{folder};
  std::vector<uint16_t> buffer_;
  std::map<uint32_t, uint32_t> decoded_;
};

TEST_F(MapDraw, PiecesLieAtTheirPlacesWithTheLightColour) {
  WritePieces({{11, 0x804020}, {12, 0x208040}});
  MapFile file = OpenMap(600, 400);
  file.pieces = {{11, 300, 300}, {12, 200, 100}};
  file.lightR = 40;
  file.lightB = 8;
  files_.Write({{1, file}});
  TMap map(&draw, AppPath);
  Read(map, 1);
  ASSERT_GE(map.PieceIndex[1], 0);
  ASSERT_GE(map.PieceIndex[2], 0);
  map.Draw();
  // The first piece at the map's corner, shown at the centring offset.
  EXPECT_EQ(At(100, 100), Lit(0x804020, 0x280008));
  EXPECT_EQ(At(163, 163), Lit(0x804020, 0x280008));
  EXPECT_EQ(At(99, 100), Untouched);
  EXPECT_EQ(At(300, 200), Lit(0x208040, 0x280008));
  EXPECT_EQ(At(363, 263), Lit(0x208040, 0x280008));
  EXPECT_EQ(At(364, 200), Untouched);
  EXPECT_FALSE(Panel().Visible) << "every picture was found";

  // The view moves the pieces.
  buffer_.assign(buffer_.size(), Untouched);
  map.SetViewOrigin(50, 20);
  map.Draw();
  EXPECT_EQ(At(50, 80), Lit(0x804020, 0x280008));
  EXPECT_EQ(At(49, 80), Untouched);
}

TEST_F(MapDraw, TheLightTestSlidersReplaceTheMapsLight) {
  auto form = std::make_unique<TForm1>();
  Form1 = form.get();
  WritePieces({{11, 0x404040}});
  MapFile file = OpenMap(800, 600);
  file.pieces = {{11, 0, 0}};
  file.lightR = 100;
  files_.Write({{1, file}});
  TMap map(&draw, AppPath);
  Read(map, 1);
  Form1->ScrollBar2->SetPosition(60);
  map.Draw();
  EXPECT_EQ(At(0, 0), Lit(0x404040, 0x003C00));
  Form1 = nullptr;
}

TEST_F(MapDraw, NothingIsDrawnWhileAMiniGameRuns) {
  WritePieces({{11, 0x804020}});
  MapFile file = OpenMap(800, 600);
  file.pieces = {{11, 0, 0}};
  files_.Write({{1, file}});
  TMap map(&draw, AppPath);
  Read(map, 1);
  SportManage = new TSportManage;
  SportManage->Kind = 3;
  map.Draw();
  EXPECT_EQ(At(0, 0), Untouched);
  SportManage->Kind = 0;
  map.Draw();
  EXPECT_NE(At(0, 0), Untouched);
  delete SportManage;
  SportManage = nullptr;
}

TEST_F(MapDraw, AMissingPieceWarnsOncePerEntryBelowTheFullDataLevel) {
  WritePieces({{11, 0x804020}});
  MapFile file = OpenMap(800, 600);
  file.pieces = {{11, 0, 0}, {99, 64, 0}};
  files_.Write({{1, file}});
  TMap map(&draw, AppPath);
  Read(map, 1);
  EXPECT_EQ(map.PieceIndex[2], -1);

  AnimPackLevel = 8;
  map.Draw();
  EXPECT_FALSE(Panel().Visible) << "the full data level has no warning";
  EXPECT_NE(At(0, 0), Untouched) << "the pieces found are drawn";
  EXPECT_EQ(At(64, 0), Untouched);

  AnimPackLevel = 7;
  map.Draw();
  ASSERT_TRUE(Panel().Visible);
  EXPECT_EQ(Panel().DisplayTime, 3000);
  EXPECT_EQ(ShownText(Panel()).find(cp874("ยังไม่ได้ติดตั้งแผ่น")), 0u) << ShownText(Panel());
  EXPECT_NE(ShownText(Panel()).find(cp874("หน้าจอแสดงคำเตือน")), std::string::npos);
  Panel().Hide();
  map.Draw();
  EXPECT_FALSE(Panel().Visible) << "once";
  // Entering the world or a scene change clears the mark.
  map.PieceWarningShown = false;
  map.Draw();
  EXPECT_TRUE(Panel().Visible);
}

}  // namespace
