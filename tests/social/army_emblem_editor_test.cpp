// The army window's emblem page on the client entered over the scripted server's socket: the
// drawing tools, undo and redo, the sample strip from the user folder, the saved sample file and
// the commander's upload, all driven by clicks and drags on the display and read back from its
// pixels and from the bytes the server received.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hud/input_bar.h"
#include "media/emblems.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/army_form.h"
#include "social/emblem_cells.h"
#include "social/organ_manage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/army_message_writer.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/emblem_file_writer.h"
#include "world/player/player.h"

namespace army_emblem_editor_test {
namespace {
constexpr uint32_t EditorCommanderId = 6300, EditorMemberId = 6200;
// Stands for a pixel that matches no swatch. Real colours run from 0 to 15, so it can equal no
// expected cell.
constexpr uint8_t EditorUnknownColour = 255;

using EditorCell = std::pair<int32_t, int32_t>;

// The palette picture's swatch of colour c, a colour of its own for every c.
uint32_t SwatchRgb(uint8_t c) {
  // Red climbs from 15 to 240 in steps of 15 and green falls from 255 to 15 in steps of 16. Both
  // steps are wide enough to keep the sixteen colours apart in the display's 16-bit pixels.
  return uint32_t((c + 1) * 15) << 16 | uint32_t(255 - c * 16) << 8 | 0x40;
}

// Two rows of eight swatches, each 14 pixels wide and 15 apart, behind a margin of 4. Colour 9 is
// in row 1, column 1 and starts at (19, 19). ChooseColour and the test of the yellow mark count on
// the same layout.
std::vector<uint8_t> PaletteBmp() {
  BmpPicture p;
  p.width = 124;
  p.height = 34;
  p.topDown = true;
  p.pixels.assign(size_t(p.width * p.height), 0x202020);
  for (uint8_t c = 0; c < 16; ++c)
    for (int32_t y = 0; y < 14; ++y)
      for (int32_t x = 0; x < 14; ++x)
        p.pixels[size_t((4 + 15 * (c / 8) + y) * p.width + 4 + 15 * (c % 8) + x)] = SwatchRgb(c);
  return EncodeBmp(p);
}

// Drives the page by mouse input and judges it by pixels. Stroke and ToolButton act, SeenCells and
// Painted read the grid back by its swatch colours, and Thumbnail reads the sample strip.
class EmblemEditor : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures = {{"icon_Pallette.bmp", PaletteBmp()},
                                        {"panel9.bmp", EncodeSolidBmp(50, 50, 0x102030)},
                                        {"btn_module1.bmp", EncodeSolidBmp(70, 75, 0x606060)}};
    for (const std::string name : {"Btn_ArmyMail", "btn_Resource", "btn_weaponry", "btn_ensign",
                                   "Arrow_L2", "Arrow_R2", "btn_ok", "btn_cancel"})
      pictures.push_back({name + ".bmp", EncodeSolidBmp(70, 30, hud_colours::Button)});
    for (int32_t i = 1; i <= 6; ++i)
      pictures.push_back({"Btn_ArmyMain" + std::to_string(i) + ".bmp",
                          EncodeSolidBmp(70, 25, hud_colours::Button)});
    for (const std::string icon :
         {"icon_loadFile", "icon_SaveFile", "icon_UpLoad", "icon_pen", "icon_drawLine",
          "icon_DrawRect", "icon_DrawCircle", "icon_fill", "icon_Undo", "icon_Redo", "icon_Del"})
      pictures.push_back({icon + ".bmp", EncodeSolidBmp(12, 12, 0xE0E0E0)});
    WritePictures(pictures);
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function only, so the failure has
    // to be looked for here before going on.
    if (HasFatalFailure()) return;
    // Entered only now because the folder belongs to the base fixture. Relative names such as
    // user/MySample.ens then lead into the test's own folder.
    working_.emplace(folder_.Path());
  }
  void TearDown() override {
    // Left in the reverse order of SetUp, before the base takes its world down.
    working_.reset();
    HudWorldTest::TearDown();
  }
  std::optional<ScopedWorkingFolder> working_;

  // The army Lions (army 21), its commander as given (0: the local player), the local player
  // a member otherwise.
  void ArmyOf(uint32_t commander) {
    // The army always has two entries, and the local player is one of them: the head when
    // commander is 0, otherwise the second.
    const uint32_t head = commander == 0 ? uint32_t(OwnId) : commander;
    TArmyInfoFixture army;
    army.Name = "Lions";
    army.Entries.push_back(TArmyMemberFixture{.Id = head, .Name = "Head"});
    army.Entries.push_back(
        TArmyMemberFixture{.Id = commander == 0 ? EditorMemberId : uint32_t(OwnId)});
    Deliver(ArmyInfoBody(army), [head] { return Player->ArmyLeaderId == head; });
    Deliver(TBodyBuilder(39, 9).I32(OwnId).I32(21).LText("Lions").U8(0),
            [] { return Player->OrganId == 21; });
  }
  // Samples meant for the strip have to be written before this; later ones join it through the
  // load button.
  void OpenEmblemPage() {
    Frame();
    ClickOn(Px_InputBar->FunctionButtons[5]);
    ASSERT_TRUE(Px_ArmyForm->Visible);
    ClickOn(Px_ArmyForm->TabButtons[3]);
    ASSERT_EQ(Px_ArmyForm->Page, 3);
  }
  TPoint At() const { return Px_ArmyForm->GetScreenPos(); }
  // Cells are 10 pixels wide and the grid starts at (25, 125) in the window. Cell (2, 3) gives the
  // point (49, 159).
  TPoint CellCentre(int32_t x, int32_t y) const {
    return {At().X + 25 + 10 * x + 4, At().Y + 125 + 10 * y + 4};
  }
  // The pointer off every part of the page that shows something.
  void MoveAside() {
    Input().Move(At().X + 280, At().Y + 300);
    Frame();
  }
  // The grid as the player sees it: each cell's colour by its swatch.
  TEmblemCells SeenCells() {
    MoveAside();
    std::array<uint16_t, 16> swatch{};
    // The swatches are converted to the display's pixel format first, so the comparison below is
    // exact.
    for (uint8_t c = 0; c < 16; ++c) swatch[c] = Rgb(SwatchRgb(c));
    TEmblemCells cells{};
    for (int32_t x = 0; x < 24; ++x)
      for (int32_t y = 0; y < 24; ++y) {
        const TPoint p = CellCentre(x, y);
        const auto* it = std::find(swatch.begin(), swatch.end(), Shown().Pixel(p.X, p.Y));
        // Cells are stored column by column: (2, 1) has index 49.
        cells[size_t(24 * x + y)] =
            it == swatch.end() ? EditorUnknownColour : uint8_t(it - swatch.begin());
      }
    return cells;
  }
  // The cells not blank.
  std::set<EditorCell> Painted() {
    const TEmblemCells cells = SeenCells();
    std::set<EditorCell> out;
    // Colour 15 is the blank one. A cell of unknown colour counts as painted, so a stray pixel on
    // the grid shows up in the tests that expect exact sets.
    for (int32_t n = 0; n < 576; ++n)
      if (cells[size_t(n)] != 15) out.insert({n / 24, n % 24});
    return out;
  }
  void ChooseColour(uint8_t c) {
    // The palette picture sits at (140, 372), and the 7 leads to the middle of a 14 pixel swatch.
    ClickAt(At().X + 140 + 4 + 15 * (c % 8) + 7, At().Y + 372 + 4 + 15 * (c / 8) + 7);
  }
  // As the tests use them, 0 to 4 are pen, line, rectangle, ellipse and fill, of which one stays
  // down; 5 is undo, 6 redo and 7 clears the grid.
  void ToolButton(int32_t i) { ClickOn(Px_ArmyForm->ToolButtons[size_t(i)]); }
  // A press on cell a, the pointer dragged to cell b, the release there.
  void Stroke(EditorCell a, EditorCell b) {
    // A frame runs after each input, so the press, the drag and the release are seen one by one.
    // When a equals b no move is sent between press and release, which the tests of a pen that
    // does not move depend on.
    const TPoint pa = CellCentre(a.first, a.second), pb = CellCentre(b.first, b.second);
    Input().Move(pa.X, pa.Y);
    Frame();
    Input().Press();
    Frame();
    if (a != b) {
      Input().Move(pb.X, pb.Y);
      Frame();
    }
    Input().Release();
    Frame();
  }
  // The thumbnail k's middle pixel.
  uint16_t Thumbnail(int32_t k) {
    // Thumbnails are 28 pixels apart, and 12 leads to the middle of the 24 pixel picture. A solid
    // sample shows its colour there.
    MoveAside();
    return Shown().Pixel(At().X + 56 + 28 * k + 12, At().Y + 68 + 12);
  }
  void WriteSample(const std::string& name, uint8_t colour) {
    folder_.Write("user/" + name + ".ens", EnsignFileBytes(SolidEmblemPixels(colour)));
  }
};

// The 288 bytes of an emblem of these cells, packed here as the file keeps them: pixel
// n = 24x + y, two to a byte, the even one high.
std::string EditorPacked(const TEmblemCells& cells) {
  // Cells (0, 0) = 1 and (0, 1) = 15 make the first byte 0x1F. The 576 cells fill 288 bytes, and
  // the bytes start at zero because each half is merged in with an or.
  std::string out(288, '\0');
  for (size_t n = 0; n < 576; ++n)
    out[n / 2] = char(uint8_t(out[n / 2]) | (n % 2 == 0 ? cells[n] << 4 : cells[n]));
  return out;
}

TEmblemCells EditorAllCells(uint8_t colour) {
  TEmblemCells c;
  c.fill(colour);
  return c;
}

TEST_F(EmblemEditor, AFreshGridIsBlankWithThePenChosenAndNothingToUndo) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  EXPECT_EQ(SeenCells(), EditorAllCells(15));
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Px_ArmyForm->ToolButtons[size_t(i)].StayDown, i == 0);
  ToolButton(5);
  EXPECT_EQ(SeenCells(), EditorAllCells(15)) << "undo finds nothing before the cleared grid";
  // The chosen colour's yellow mark around its swatch: colour 0 first, then the one clicked.
  const auto marked = [this](uint8_t c) {
    MoveAside();
    // The offset 3 instead of 4 hits the pixel just outside the swatch's upper left corner, where
    // the mark runs.
    return Shown().Pixel(At().X + 140 + 3 + 15 * (c % 8), At().Y + 372 + 3 + 15 * (c / 8)) ==
           Rgb(0xFFFF00);
  };
  EXPECT_TRUE(marked(0));
  ChooseColour(13);
  EXPECT_TRUE(marked(13));
  EXPECT_FALSE(marked(0));
}

struct EditorShapeCase {
  const char* name;
  int32_t button;  // 0 pen, 1 line, 2 rectangle, 3 ellipse
  EditorCell from, to;
  std::set<EditorCell> cells;  // empty: see count
  size_t count;
};

TEST_F(EmblemEditor, TheToolsPaintTheirShapes) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  std::set<EditorCell> twoRows;
  // Four columns by two rows make 8 cells. With only two rows the outline has no inside, so every
  // cell of the box is painted.
  for (int32_t x = 2; x <= 5; ++x)
    for (int32_t y = 2; y <= 3; ++y) twoRows.insert({x, y});
  std::set<EditorCell> column;
  for (int32_t y = 3; y <= 9; ++y) column.insert({3, y});
  const EditorShapeCase cases[] = {
      {"line (0, 0)-(23, 5)", 1, {0, 0}, {23, 5}, {}, 24},
      {"rectangle of one cell", 2, {2, 2}, {2, 2}, {{2, 2}}, 1},
      {"rectangle of two rows", 2, {2, 2}, {5, 3}, twoRows, 8},
      {"pen dragged down a column", 0, {3, 3}, {3, 9}, column, 7},
      {"pen pressed without moving", 0, {7, 7}, {7, 7}, {}, 0},
      {"ellipse of one cell", 3, {9, 9}, {9, 9}, {{9, 9}}, 1},
  };
  for (const EditorShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first gives each case a blank grid, so the count belongs to its own stroke. The
    // colour is chosen again as well.
    ToolButton(7);
    ASSERT_TRUE(Painted().empty());
    ChooseColour(4);
    ToolButton(c.button);
    Stroke(c.from, c.to);
    const std::set<EditorCell> painted = Painted();
    EXPECT_EQ(painted.size(), c.count);
    if (!c.cells.empty()) EXPECT_EQ(painted, c.cells);
    for (const EditorCell& p : painted) EXPECT_EQ(SeenCells()[size_t(24 * p.first + p.second)], 4);
  }
  // The line: one cell per column, from corner to corner.
  ToolButton(7);
  ToolButton(1);
  Stroke({0, 0}, {23, 5});
  std::set<int32_t> columns;
  for (const EditorCell& p : Painted()) columns.insert(p.first);
  EXPECT_EQ(columns.size(), 24u);
  EXPECT_TRUE(Painted().contains({0, 0}) && Painted().contains({23, 5}));
}

TEST_F(EmblemEditor, AnEllipseTouchesItsBoxAtTheFourMiddles) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ChooseColour(2);
  ToolButton(3);
  // The box is 8 wide and 6 high, so its middle column is 8 and its middle row 7.
  Stroke({4, 4}, {12, 10});
  const std::set<EditorCell> painted = Painted();
  for (const EditorCell& p :
       {EditorCell{4, 7}, EditorCell{12, 7}, EditorCell{8, 4}, EditorCell{8, 10}})
    EXPECT_TRUE(painted.contains(p)) << p.first << "," << p.second;
  for (const EditorCell& p : painted) {
    EXPECT_TRUE(p.first >= 4 && p.first <= 12 && p.second >= 4 && p.second <= 10);
    EXPECT_FALSE(p.first > 5 && p.first < 11 && p.second > 5 && p.second < 9) << "the inside";
  }
  // The shape has at most 2 * 8 + 2 * 6 = 28 cells; where listed cells coincide, fewer are
  // painted.
  EXPECT_LE(painted.size(), size_t(2 * 8 + 2 * 6));
}

TEST(EmblemShapes, AnEllipseListsTwoCellsPerColumnAndPerRow) {
  const struct {
    TCellPoint a, b;
  } boxes[] = {{{4, 4}, {12, 10}}, {{0, 0}, {23, 23}}, {{5, 2}, {5, 9}},
               {{9, 3}, {1, 3}},   {{3, 3}, {3, 3}},   {{20, 1}, {2, 22}}};
  // The size counts repeated cells too, so it follows from the box alone: 28 for the first one and
  // 0 for the box of a single cell. In the fourth and sixth boxes the corners come in another
  // order, which must not change the result.
  for (const auto& box : boxes) {
    const int32_t w = std::abs(box.a.X - box.b.X), h = std::abs(box.a.Y - box.b.Y);
    EXPECT_EQ(EllipseCells(box.a, box.b).size(), size_t(2 * w + 2 * h));
  }
}

TEST(EmblemShapes, ALineRoundsHalvesToTheEvenCell) {
  // From (0, 0) to (4, 1) the rows run 0, 0.25, 0.5, 0.75, 1: the half goes to row 0.
  const std::vector<TCellPoint> line = LineCells({0, 0}, {4, 1});
  ASSERT_EQ(line.size(), 5u);
  const std::vector<int32_t> rows = {0, 0, 0, 1, 1};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(line[i], (TCellPoint{int32_t(i), rows[i]}));
  // A line that starts outside the grid gives no cells at all, not the part that lies inside.
  EXPECT_TRUE(LineCells({-1, -1}, {3, 3}).empty());
}

TEST_F(EmblemEditor, TheFillStopsAtOtherColoursAndLeavesItsOwnColourAlone) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ChooseColour(6);
  ToolButton(2);
  Stroke({0, 0}, {5, 5});
  ChooseColour(9);
  ToolButton(4);
  Stroke({2, 2}, {2, 2});
  TEmblemCells cells = SeenCells();
  for (int32_t x = 0; x < 24; ++x)
    for (int32_t y = 0; y < 24; ++y) {
      // The rectangle's outline has 20 cells and encloses 4 by 4. The fill started at (2, 2) must
      // take those 16 and leave both the outline and the blank outside as they were.
      const bool edge = x <= 5 && y <= 5 && (x == 0 || y == 0 || x == 5 || y == 5);
      const bool inside = x > 0 && x < 5 && y > 0 && y < 5;
      EXPECT_EQ(cells[size_t(24 * x + y)], edge ? 6 : inside ? 9 : 15) << x << "," << y;
    }
  Stroke({3, 3}, {3, 3});
  EXPECT_EQ(SeenCells(), cells) << "filling with the cell's own colour";
  Stroke({20, 20}, {20, 20});
  cells = SeenCells();
  // The fill from outside takes every remaining blank cell. Together with the 16 inside, all but
  // the 20 of the outline now have colour 9: 556.
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 9), 576 - 20);
}

TEST_F(EmblemEditor, TwentyOneStrokesKeepTwentyStates) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ChooseColour(2);
  ToolButton(2);
  // Each stroke is a rectangle of one cell, so the painted cells tell which strokes are in effect.
  for (int32_t k = 0; k < 21; ++k) Stroke({k, 0}, {k, 0});
  // More presses than there are states. The 20 kept are those after strokes 2 to 21, so 19 steps
  // back lead to the state after stroke 2; the other presses change nothing.
  for (int32_t k = 0; k < 25; ++k) ToolButton(5);
  EXPECT_EQ(Painted(), (std::set<EditorCell>{{0, 0}, {1, 0}})) << "19 strokes undone, no further";
  for (int32_t k = 0; k < 25; ++k) ToolButton(6);
  EXPECT_EQ(Painted().size(), 21u) << "all redone";
}

TEST_F(EmblemEditor, ANewStrokeAfterAnUndoLosesTheRedo) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ChooseColour(3);
  ToolButton(2);
  Stroke({0, 0}, {0, 0});
  Stroke({1, 0}, {1, 0});
  ToolButton(5);
  EXPECT_EQ(Painted(), (std::set<EditorCell>{{0, 0}}));
  // This stroke takes the place of the undone (1, 0), so the redo that follows finds nothing to
  // bring back.
  Stroke({2, 0}, {2, 0});
  ToolButton(6);
  EXPECT_EQ(Painted(), (std::set<EditorCell>{{0, 0}, {2, 0}}));
  ToolButton(5);
  EXPECT_EQ(Painted(), (std::set<EditorCell>{{0, 0}}));
}

TEST_F(EmblemEditor, APenPressWithoutMovingRecordsAState) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ChooseColour(5);
  ToolButton(2);
  Stroke({4, 4}, {4, 4});
  ToolButton(0);
  // Paints nothing but still takes a place in the history, so two undos are needed to remove the
  // rectangle.
  Stroke({9, 9}, {9, 9});
  EXPECT_EQ(Painted(), (std::set<EditorCell>{{4, 4}}));
  ToolButton(5);
  EXPECT_EQ(Painted(), (std::set<EditorCell>{{4, 4}})) << "the pen's state undone first";
  ToolButton(5);
  EXPECT_TRUE(Painted().empty());
}

TEST_F(EmblemEditor, TheSampleNamedSample255ComesLast) {
  WriteSample("sample255", 1);
  WriteSample("aaa", 2);
  WriteSample("zzz", 3);
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  // By name sample255 would stand between aaa and zzz. Thumbnails are drawn in the emblem palette,
  // while the grid shows the swatch colours, hence the two ways of reading a colour here.
  EXPECT_EQ(Thumbnail(0), EnsignPalette[2]);
  EXPECT_EQ(Thumbnail(1), EnsignPalette[3]);
  EXPECT_EQ(Thumbnail(2), EnsignPalette[1]);
  EXPECT_NE(Thumbnail(3), EnsignPalette[1]) << "nothing after it";
  // A click on a thumbnail draws that sample into the grid, as one undoable step.
  ClickAt(At().X + 56 + 28 + 12, At().Y + 68 + 12);
  EXPECT_EQ(SeenCells(), EditorAllCells(3));
  ToolButton(5);
  EXPECT_EQ(SeenCells(), EditorAllCells(15));
}

TEST_F(EmblemEditor, TheArmysOwnEmblemLeadsTheStrip) {
  WriteSample("aaa", 2);
  ArmyOf(0);
  Deliver(EmblemListBody({{21, 1}}), [] { return OrganManage->Emblems.size() == 1; });
  // Emblem is an index into the emblem list, so 0 is the one entry just announced; -1 means none.
  Deliver(EmblemDataBody({{21, 1, SolidEmblemPixels(11)}}), [] { return Player->Emblem == 0; });
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  EXPECT_EQ(Thumbnail(0), EnsignPalette[11]);
  EXPECT_EQ(Thumbnail(1), EnsignPalette[2]);
}

TEST_F(EmblemEditor, TheArmysNewEmblemJoinsTheOpenStripFirst) {
  WriteSample("aaa", 2);
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ASSERT_EQ(Thumbnail(0), EnsignPalette[2]);
  const std::array<uint8_t, 288> pixels = SolidEmblemPixels(9);
  // The reply is a result byte of 1 followed by the 288 packed bytes. It arrives while the page is
  // open, so the strip has to change without being opened again.
  Deliver(TBodyBuilder(39, 30).U8(1).Bytes() + std::string(pixels.begin(), pixels.end()),
          [] { return Player->Emblem != -1; });
  EXPECT_EQ(Thumbnail(0), EnsignPalette[9]);
  EXPECT_EQ(Thumbnail(1), EnsignPalette[2]);
}

TEST_F(EmblemEditor, TheStripMovesOnlyWhileSamplesLieBeyondIt) {
  for (uint8_t k = 1; k <= 5; ++k) WriteSample("s" + std::to_string(k), k);
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  // Five samples fill the strip exactly, so neither press may move it.
  for (int32_t i = 0; i < 2; ++i) ClickOn(Px_ArmyForm->NextSampleButton);
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(Thumbnail(k), EnsignPalette[size_t(k + 1)]) << k;
  WriteSample("s6", 6);
  WriteSample("s7", 7);
  ClickOn(Px_ArmyForm->LoadButton);
  EXPECT_EQ(PanelText(), cp874("ใส่เข้าตัวอย่างตรากลุ่ม"));
  // With seven samples only two lie beyond the strip, so the third press does nothing and s3
  // stands first. One step back then puts s2 there.
  for (int32_t i = 0; i < 3; ++i) ClickOn(Px_ArmyForm->NextSampleButton);
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(Thumbnail(k), EnsignPalette[size_t(k + 3)]) << k;
  ClickOn(Px_ArmyForm->PrevSampleButton);
  EXPECT_EQ(Thumbnail(0), EnsignPalette[2]);
}

TEST_F(EmblemEditor, SavingWritesThePackedCellsAsMySample) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ChooseColour(1);
  ToolButton(1);
  Stroke({0, 0}, {23, 5});
  ChooseColour(12);
  ToolButton(3);
  Stroke({3, 8}, {17, 20});
  // Read from the display before saving, so the file is compared with what the player saw.
  const TEmblemCells seen = SeenCells();
  ClickOn(Px_ArmyForm->SaveButton);
  EXPECT_EQ(PanelText(), cp874("บันทึกตัวอย่างตรากลุ่ม"));
  std::string file;
  ASSERT_TRUE(ReadWholeFile((folder_.Path() / "user" / "MySample.ens").string(), file));
  EXPECT_EQ(file, EditorPacked(seen));
  MoveAside();
  // The corner pixel is read, not the middle: the line starts at cell (0, 0) in colour 1. No other
  // sample was written, so the saved one is the first thumbnail.
  EXPECT_EQ(Shown().Pixel(At().X + 56, At().Y + 68), EnsignPalette[1])
      << "the saved sample joins the strip, its cell (0, 0) drawn";
}

TEST_F(EmblemEditor, TheCommanderUploadsTheDrawing) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ASSERT_TRUE(Px_ArmyForm->UploadButton.Visible);
  ChooseColour(7);
  ToolButton(2);
  Stroke({1, 2}, {20, 22});
  const TEmblemCells seen = SeenCells();
  // Sets the mark, so that the upload must be the one message of code 39 after it.
  SentSinceMark(39);
  ClickOn(Px_ArmyForm->UploadButton);
  EXPECT_EQ(PanelText(), cp874("ส่งต่อตรากลุ่ม"));
  ASSERT_TRUE(FramesUntil([this] {
    for (const std::string& f : server_->Received())
      if (f.size() >= 2 && uint8_t(f[0]) == 39 && uint8_t(f[1]) == 18) return true;
    return false;
  }));
  const std::vector<std::string> sent = SentSinceMark(39);
  ASSERT_EQ(sent.size(), 1u);
  // Two bytes for 39/18 and 288 for the packed cells.
  EXPECT_EQ(sent[0].size(), 290u);
  EXPECT_EQ(sent[0], std::string("\x27\x12", 2) + EditorPacked(seen));
}

TEST_F(EmblemEditor, TheDrawingAndTheSamplesComeBackAfterTheSurfacesAreLost) {
  WriteSample("aaa", 2);
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  ChooseColour(1);
  ToolButton(2);
  // The outline of the whole grid, so the drawing's colour lies along the edges of the preview.
  Stroke({0, 0}, {23, 23});
  // The preview shows one pixel for each cell, so (23, 12) is a cell on the right edge.
  const auto preview = [this](int32_t x, int32_t y) {
    MoveAside();
    return Shown().Pixel(At().X + 242 + x, At().Y + 68 + y);
  };
  ASSERT_EQ(preview(0, 0), EnsignPalette[1]);
  ASSERT_EQ(Thumbnail(0), EnsignPalette[2]);
  Form1->DXDraw1->LoseSurfaces();
  Form1->DXDraw1->Restore();
  ASSERT_TRUE(Form1->DXDraw1->CanDraw());
  EXPECT_EQ(preview(0, 0), EnsignPalette[1]) << "the drawing's corner in the preview";
  EXPECT_EQ(preview(23, 12), EnsignPalette[1]) << "its right edge";
  EXPECT_EQ(Thumbnail(0), EnsignPalette[2]);
}

TEST_F(EmblemEditor, AMemberHasNoUploadButton) {
  ArmyOf(EditorCommanderId);
  ASSERT_NO_FATAL_FAILURE(OpenEmblemPage());
  EXPECT_FALSE(Px_ArmyForm->UploadButton.Visible);
  EXPECT_TRUE(Px_ArmyForm->SaveButton.Visible);
  // Changing to another tab has to take the emblem page's own controls away with it.
  ClickOn(Px_ArmyForm->TabButtons[0]);
  EXPECT_FALSE(Px_ArmyForm->SaveButton.Visible || Px_ArmyForm->GridFrame.Visible);
}

}  // namespace
}  // namespace army_emblem_editor_test
