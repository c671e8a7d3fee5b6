// The child window on the client entered over the scripted server's socket: shown by the
// server (36/23), its mood picture chosen by the child's satiety (69/3) and read back from the
// display, and a double click on a child item refused in order by the child's state (69/11),
// fatigue (69/4) and satiety, or used through the item rules (23/15 at the server). The child's
// record (69/7) chooses the figure's character and element; the figure's name and its maximum
// HP and SP are read from the screen, and its pose follows the child's mood (a gain, 69/2, and
// the busy state).
#include "social/child_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fight/calculator.h"
#include "fight/formula_table.h"
#include "platform/codepage.h"
#include "platform/text_output.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/built_sample_game.h"
#include "tests/kit/demo_script.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "world/player/player.h"

namespace child_form_test {
namespace {
constexpr uint16_t Toy = 340, Food = 341;
constexpr uint32_t DeathRgb = 0x800000, NearRgb = 0x808000, WeakRgb = 0x008080, FullRgb = 0x00C000;
// The element icons 1..4 of the child window.
constexpr uint32_t ChildElementRgb[] = {0, 0xC04000, 0x0040C0, 0xE0E000, 0x40C040};

TRecordBuilder ChildItem(uint16_t id, const std::string& name, char kind) {
  // Category 17: an item the rules let the player use.
  TRecordBuilder row = table_rows::Item(id).Name(name).Picture(12).Kind(9).Category(17);
  row.U8(25, 'A').U8(53, uint8_t(kind));
  return row;
}

class ChildWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    WritePictures({
        {"Emot_death.bmp", EncodeSolidBmp(32, 128, DeathRgb)},
        {"Emot_near-death.bmp", EncodeSolidBmp(32, 128, NearRgb)},
        {"Emot_Weak.bmp", EncodeSolidBmp(32, 128, WeakRgb)},
        {"E108.bmp", EncodeSolidBmp(32, 128, FullRgb)},
        {"icon_01.bmp", EncodeSolidBmp(16, 16, ChildElementRgb[1])},
        {"icon_02.bmp", EncodeSolidBmp(16, 16, ChildElementRgb[2])},
        {"icon_03.bmp", EncodeSolidBmp(16, 16, ChildElementRgb[3])},
        {"icon_04.bmp", EncodeSolidBmp(16, 16, ChildElementRgb[4])},
    });
    folder_.Write("Data/Item.Dat", table_rows::ItemFile()
                                       .Add(ChildItem(Toy, "toy", 'H'))
                                       .Add(ChildItem(Food, "rice", 'I'))
                                       .Bytes());
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    Deliver(TBodyBuilder(23, 6).U16(Toy).U16(1).U8(0).U8(0).U8(100).U8(0).U32(0),
            [] { return Player->Bag[1].Id == Toy; });
    Deliver(TBodyBuilder(23, 6).U16(Food).U16(1).U8(0).U8(0).U8(100).U8(0).U32(0),
            [] { return Player->Bag[2].Id == Food; });
    Deliver(TBodyBuilder(36, 23), [] { return Px_ChildForm->Visible; });
  }
  void Satiety(uint16_t v) {
    Deliver(TBodyBuilder(69, 3).U16(v), [v] { return Player->ChildGrowth == v; });
  }
  void Fatigue(uint16_t v) {
    Deliver(TBodyBuilder(69, 4).U16(v), [v] { return Player->ChildWord == v; });
  }
  void State(uint8_t v) {
    Deliver(TBodyBuilder(69, 11).U8(v), [v] { return Player->ChildState == v; });
  }
  // The child's whole record (69/7): its state 1, its look 1 and the element at offset 3.
  void Record(uint8_t element) {
    std::string record(93, '\0');
    record[0] = 1;
    record[1] = 1;
    record[3] = char(element);
    Deliver(TBodyBuilder(69, 7).U16(93).Text(record),
            [element] { return Player->ChildByteB == element; });
  }
  uint16_t ElementPixel() {
    const TPoint at = Px_ChildForm->GetScreenPos();
    return Shown().Pixel(at.X + 20 + 8, at.Y + 65 + 8);
  }
  uint16_t MoodPixel() {
    const TPoint at = Px_ChildForm->GetScreenPos();
    return Shown().Pixel(at.X + 150 + 16, at.Y + 37 + 16);
  }
  void DoubleClickCell(int32_t i) {
    const TRect r = Px_ChildForm->ItemCells[size_t(i)].GetScreenRect();
    const int32_t x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    Input().Move(x, y);
    Frame();
    Input().DoubleClick(x, y);
    Frame();
  }
};

TEST_F(ChildWindow, TheMoodPictureFollowsTheSatiety) {
  const struct {
    uint16_t satiety;
    uint32_t rgb;
  } cases[] = {{0, DeathRgb}, {1, NearRgb}, {864, NearRgb}, {1700, WeakRgb}, {2880, FullRgb}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.satiety);
    // A satiety of 0 is the child's death: its state follows, the picture does not depend on it.
    Satiety(c.satiety);
    EXPECT_EQ(MoodPixel(), Rgb(c.rgb));
  }
}

TEST_F(ChildWindow, TheSatietyTipShowsOverTheMoodPicture) {
  Satiety(1440);
  const TPoint at = Px_ChildForm->GetScreenPos();
  const uint16_t before = Shown().Pixel(at.X + 150, at.Y + 37);
  Input().Move(at.X + 160, at.Y + 45);
  Frame();
  Frame();
  // The tip's box stands at the picture's corner, its text "50%".
  const TRect box = TextTipBoxAt(at.X + 150, at.Y + 37, "50%");
  const int32_t y = (box.Top + box.Bottom) / 2;
  EXPECT_EQ(Shown().Pixel(box.Left, y), Rgb(0xF98B3D)) << "the tip's frame";
  EXPECT_EQ(Shown().Pixel(box.Right - 1, y), Rgb(0xF98B3D)) << "as wide as 50%";
  Input().Move(at.X + 10, at.Y + 150);
  Frame();
  Frame();
  EXPECT_EQ(Shown().Pixel(at.X + 150, at.Y + 37), before) << "gone with the mouse";
}

TEST_F(ChildWindow, AChildItemIsRefusedInOrderOrUsed) {
  Satiety(100);
  const struct {
    const char* name;
    uint8_t state;
    uint16_t fatigue;
    uint16_t satiety;
    int32_t cell;
    const char* notice;  // nullptr: used, 23/15 at the server
  } cases[] = {
      {"refusing", 3, 0, 100, 1, "ลูกของท่านไม่ต้องการของพวกนี้ โปรดหาวิธีทำให้เขาเป็นขุนนาง!"},
      {"no child", 0, 0, 100, 1, "ข้างตัวท่านไม่มีคนที่ใช้ของสิ่งนี้ได้"},
      {"too tired for a toy", 1, 2852, 100, 1, "ตอนนี้ลูกของท่านอยากพักผ่อน!"},
      {"full", 1, 0, 2880, 2, "ตอนนี้ลูกของท่านไม่หิว!"},
      {"takes nothing more", 4, 0, 100, 1, "ลูกของท่านรับอะไรไม่ไหวแล้ว!"},
      {"rested enough for a toy", 1, 2851, 100, 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    State(c.state);
    Fatigue(c.fatigue);
    Satiety(c.satiety);
    Px_MsgPanel->Hide();
    MarkRequests();
    DoubleClickCell(c.cell);
    if (c.notice) {
      EXPECT_EQ(Squeezed(PanelText()), Squeezed(cp874(c.notice)));
      EXPECT_TRUE(SentSinceMark(23).empty());
    } else {
      const std::vector<std::string> got = SentSinceMark(23);
      ASSERT_EQ(got.size(), 1u) << PanelText();
      EXPECT_EQ(got[0].substr(0, 4), std::string("\x17\x0F\x01\x01", 4));
    }
  }
}
// The child's record names its element; the window shows that element's icon, and none for a
// byte outside 1..4.
TEST_F(ChildWindow, TheElementIconFollowsTheChildsRecord) {
  Frame();
  const uint16_t none = ElementPixel();
  for (uint8_t element : {2, 4, 1, 3}) {
    SCOPED_TRACE(int(element));
    Record(element);
    EXPECT_EQ(ElementPixel(), Rgb(ChildElementRgb[element]));
  }
  Record(5);
  EXPECT_EQ(ElementPixel(), none);
}

// The two child characters: the first in a colour for each pose the moods take, the second in
// one colour throughout.
constexpr uint16_t ChildLookOne = 431, ChildLookTwo = 432;
constexpr uint32_t ChildOtherPoseRgb = 0x606060, ChildRestRgb = 0xE07080, ChildStrongRgb = 0x30A0E0,
                   ChildBusyRgb = 0x905020, ChildSecondRgb = 0x20C060,
                   ChildFigureElementRgb = 0xC0C000;
constexpr uint8_t ChildRestPose = 13, ChildStrongPose = 35, ChildBusyPose = 27;

JmaAction ChildPosedFigure() {
  JmaAction a = SolidJmaFigure(1000 + ChildLookOne, 20, 50, ChildOtherPoseRgb);
  for (const auto& [pose, index] :
       {std::pair{ChildRestPose, 2}, std::pair{ChildStrongPose, 3}, std::pair{ChildBusyPose, 4}})
    std::fill(a.frames[pose].pixels.begin(), a.frames[pose].pixels.end(), uint8_t(index));
  a.palette[2] = ChildRestRgb;
  a.palette[3] = ChildStrongRgb;
  a.palette[4] = ChildBusyRgb;
  return a;
}

// The 93-byte child record of 69/7: the state, the look, the element, then the six attributes
// and their percentages.
std::string ChildRecord(uint8_t look, uint8_t element, const std::array<uint16_t, 6>& stats,
                        const std::array<uint8_t, 6>& percents) {
  TBodyBuilder body(69, 7);
  body.U16(93).U8(1).U8(look).U8(0).U8(element);
  for (int32_t k = 4; k < 42; ++k) body.U8(0);
  body.U16(2000);  // satiety
  for (int32_t k = 44; k < 52; ++k) body.U8(0);
  body.U16(100);  // fatigue
  for (uint16_t v : stats) body.U16(v);
  for (uint8_t v : percents) body.U8(v);
  body.U16(10);  // age
  for (int32_t k = 74; k < 93; ++k) body.U8(0);
  return body.Bytes();
}

class ChildFigure : public ChildWindow {
 protected:
  void PrepareFiles() override {
    ChildWindow::PrepareFiles();
    const std::vector<uint8_t> icons =
        EncodePack({{"icon_02.bmp", EncodeSolidBmp(28, 28, ChildFigureElementRgb)}});
    folder_.Write("pic/images3.Bmg", std::string(icons.begin(), icons.end()));
    // Growth coefficients under which the maximum SP, too, grows with its attribute.
    std::string formula(TFormula::RecordSize, '\0');
    formula[TFormula::HpBaseAt] = 100;
    formula[TFormula::SpBaseAt] = 50;
    for (const auto& [at, value] :
         {std::pair{TFormula::SpExponentAt, 1.0}, std::pair{TFormula::SpAttributeAt, 1.5},
          std::pair{TFormula::HpExponentAt, 1.0}, std::pair{TFormula::HpAttributeAt, 0.5}})
      std::memcpy(&formula[at], &value, sizeof value);
    folder_.Write("Data/Formula.Dat", formula);
    std::vector<NpcEntry> npcs;
    for (const auto& [id, name, look] :
         {std::tuple{15428, "Ava", ChildLookOne}, std::tuple{15429, "Ben", ChildLookTwo}}) {
      NpcEntry e;
      e.npcId = uint16_t(id);
      e.name = name;
      e.kind = 4;
      e.look = look;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    const JmaFiles figures = EncodeJma(
        {ChildPosedFigure(), SolidJmaFigure(1000 + ChildLookTwo, 20, 50, ChildSecondRgb)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
  }
  // The figure stands on its feet at (50, 170) of the window.
  uint16_t FigurePixel() {
    const TPoint at = Px_ChildForm->GetScreenPos();
    return Shown().Pixel(at.X + 50, at.Y + 170 + 10);
  }
  void WaitForFigure(uint32_t rgb) {
    ASSERT_TRUE(FramesUntil([&] { return FigurePixel() == Rgb(rgb); })) << std::hex << rgb;
  }
  // The white ink of a part of the screen, a row of '#' and '.' a line.
  std::vector<std::string> ScreenInk(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::vector<std::string> rows;
    for (int32_t yy = 0; yy < h; ++yy) {
      std::string row;
      for (int32_t xx = 0; xx < w; ++xx) row += Shown().Pixel(x + xx, y + yy) == White ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
  // The same part as the window's font (size 10, bold) draws the lines, each at its offset.
  static std::vector<std::string> TextInk(
      int32_t w, int32_t h, const std::vector<std::pair<int32_t, std::string>>& lines) {
    std::vector<uint16_t> bits(size_t(w) * size_t(h), 0);
    for (const auto& [dy, text] : lines)
      DrawText(TTextTarget{bits.data(), w * 2, w, h}, 0, dy, text,
               TTextStyle{TTextFont{10, true}, TextRgb(255, 255, 255)});
    std::vector<std::string> rows;
    for (int32_t yy = 0; yy < h; ++yy) {
      std::string row;
      for (int32_t xx = 0; xx < w; ++xx) row += bits[size_t(yy * w + xx)] != 0 ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
  // The name at (20, 40), 138 x 20, and the maximum HP and SP lines at (120, 76) and (120, 89),
  // read together down to where the third line's ink begins.
  void ExpectTexts(const std::string& name, int32_t maxHp, int32_t maxSp) {
    const TPoint at = Px_ChildForm->GetScreenPos();
    EXPECT_EQ(ScreenInk(at.X + 20, at.Y + 40, 138, 20), TextInk(138, 20, {{0, name}})) << name;
    EXPECT_EQ(ScreenInk(at.X + 120, at.Y + 76, 100, 30),
              TextInk(100, 30, {{0, std::to_string(maxHp)}, {13, std::to_string(maxSp)}}))
        << maxHp << " " << maxSp;
  }
};

TEST_F(ChildFigure, TheRecordsLookDrawsItsCharacterWithItsNameMaximaAndElement) {
  const struct {
    uint8_t look;
    uint32_t rgb;
    const char* name;
    uint16_t body, energy;
  } cases[] = {{1, ChildRestRgb, "Ava", 40, 30}, {2, ChildSecondRgb, "Ben", 90, 75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_->Reply(ChildRecord(c.look, 2, {11, 12, 13, 14, c.body, c.energy}, {1, 2, 3, 4, 5, 6}));
    WaitForFigure(c.rgb);
    Frame();
    // A child of level 1 whose body and energy are the record's fifth and sixth attributes.
    ExpectTexts(c.name, TCalculator::MaxHP(1, c.body, 0, 0, 0, 0),
                TCalculator::MaxSP(1, c.energy, 0, 0, 0, 0));
    const TPoint at = Px_ChildForm->GetScreenPos();
    EXPECT_EQ(Shown().Pixel(at.X + 20 + 14, at.Y + 65 + 14), Rgb(ChildFigureElementRgb))
        << "element 2";
  }
  EXPECT_NE(TCalculator::MaxHP(1, 40, 0, 0, 0, 0), TCalculator::MaxHP(1, 90, 0, 0, 0, 0));
  EXPECT_NE(TCalculator::MaxSP(1, 30, 0, 0, 0, 0), TCalculator::MaxSP(1, 75, 0, 0, 0, 0))
      << "the two children tell their maxima apart";
}

TEST_F(ChildFigure, WithoutALookTheWindowDrawsNoFigure) {
  server_->Reply(ChildRecord(0, 0, {}, {}));
  ASSERT_TRUE(FramesUntil([] { return Player->ChildState == 1; }));
  Frame();
  EXPECT_NE(FigurePixel(), Rgb(ChildRestRgb));
  EXPECT_NE(FigurePixel(), Rgb(ChildSecondRgb));
  const TPoint at = Px_ChildForm->GetScreenPos();
  EXPECT_EQ(ScreenInk(at.X + 20, at.Y + 40, 138, 20), TextInk(138, 20, {})) << "no name";
}

TEST_F(ChildFigure, TheFigureTakesThePoseOfTheMood) {
  server_->Reply(ChildRecord(1, 1, {5, 5, 5, 5, 5, 5}, {}));
  WaitForFigure(ChildRestRgb);
  // An attack gain is the mood of strength for a while, then the child rests again.
  server_->Reply(TBodyBuilder(69, 2).U8(1).U8(28).I32(3));
  WaitForFigure(ChildStrongRgb);
  WaitForFigure(ChildRestRgb);
  // A busy child shows its own pose until it is free.
  server_->Reply(TBodyBuilder(69, 11).U8(2));
  WaitForFigure(ChildBusyRgb);
  server_->Reply(TBodyBuilder(69, 11).U8(1));
  WaitForFigure(ChildRestRgb);
}

// The demo server's child over the sample game's own files: its window draws the sample's first
// child character, named, standing beside the ability lines.
class DemoChild : public ChildFigure {
 protected:
  void PrepareFiles() override {
    CopyBuiltSampleGame(folder_.Path());
    std::filesystem::remove_all(folder_.Path() / "Mp3s");
    // No status service: nothing listens on port 1.
    folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
  }
  void SetUp() override { HudWorldTest::SetUp(); }
};

TEST_F(DemoChild, TheDemoServersChildShowsTheSampleChild) {
  const std::vector<std::string> replies =
      DemoScriptBodies("# ---- The child window (begin)", "# ---- The child window (end)");
  ASSERT_EQ(replies.size(), 2u);
  Deliver(replies[0], [] { return Player->ChildByteA == 1; });
  Deliver(replies[1], [] { return Px_ChildForm->Visible; });
  // The sample's first child wears its own body colour.
  const auto figureShown = [this] {
    const TPoint at = Px_ChildForm->GetScreenPos();
    for (int32_t y = at.Y + 100; y < at.Y + 190; ++y)
      for (int32_t x = at.X + 20; x < at.X + 80; ++x)
        if (Shown().Pixel(x, y) == Rgb(0xE070A0)) return true;
    return false;
  };
  ASSERT_TRUE(FramesUntil(figureShown));
  ExpectTexts("Little Lan", TCalculator::MaxHP(1, 30, 0, 0, 0, 0),
              TCalculator::MaxSP(1, 25, 0, 0, 0, 0));
}
}  // namespace
}  // namespace child_form_test
