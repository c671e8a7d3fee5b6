// The child window on the client entered over the scripted server's socket: shown by the
// server (36/23), its mood picture chosen by the child's satiety (69/3) and read back from the
// display, and a double click on a child item refused in order by the child's state (69/11),
// fatigue (69/4) and satiety, or used through the item rules (23/15 at the server).
#include "social/child_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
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
            [element] { return Player->ChildElement == element; });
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
}  // namespace
}  // namespace child_form_test
