// The hair style, dye and look change windows as the player uses them over the scripted
// server's socket: opened by an item's double click or the server's 36/11 and 36/14, the arrows
// and sliders clicked on the display, the preview changed while the player stays as it is, the
// bars drawn as long as their values, and OK's request at the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/body_set.h"
#include "games/hair_dye_form1.h"
#include "games/hair_set.h"
#include "media/bmp_decoder.h"
#include "platform/display.h"
#include "tests/games/services_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "world/characters/human.h"

namespace look_windows_test {
namespace {
using namespace services_fixture;
constexpr int32_t LookOwnId = 7401;
constexpr uint32_t LookBarRgb = 0x20C040;
// Figure kind 1's head set holds twelve styles after the second rebirth.
constexpr int32_t LookHeadStyles = 12;

class LookWindows : public ServicesTest {
 protected:
  LookWindows() : ServicesTest(LookOwnId) {}
  void Prepare() override {
    ServicesTest::Prepare();
    std::vector<JmaAction> heads;
    for (int32_t s = 0; s < LookHeadStyles; ++s) heads.push_back(SolidJmaAction(2100 + s, 4, 4, 1));
    const JmaFiles files = EncodeJma(heads);
    folder_.Write("jma/002h.jma", std::string(files.jma.begin(), files.jma.end()));
    folder_.Write("jma/002h.jxa", std::string(files.jxa.begin(), files.jxa.end()));
    const std::vector<uint8_t> bar = EncodeSolidBmp(120, 16, LookBarRgb);
    for (const char* name : {"icon_05", "icon_06", "icon_07"})
      folder_.Write(std::string("menu/skins/default/") + name + ".bmp",
                    std::string(bar.begin(), bar.end()));
  }
  // The player's figure kind, rebirth stage, hair style and colours, as the map entry left them.
  static void Looks(uint8_t kind, uint8_t stage, uint8_t style) {
    Player->BodyType = kind;
    Player->CartKind = stage;
    Player->HeadNo = style;
    for (size_t i = 0; i < Player->Dyes.size(); ++i) Player->Dyes[i] = uint8_t(i % 10);
  }
  // The bar pixels of row y (screen) from x on.
  int32_t BarLength(int32_t x, int32_t y) {
    const uint16_t bar =
        BitmapColour(uint8_t(LookBarRgb >> 16), uint8_t(LookBarRgb >> 8), uint8_t(LookBarRgb), 0);
    int32_t n = 0;
    while (n < 130 && Shown().Pixel(x + n, y) == bar) ++n;
    return n;
  }
};

struct THairCase {
  const char* name;
  uint8_t kind, stage, style;
  uint8_t opened;               // the preview's style when the window opens
  std::vector<int32_t> clicks;  // 1 the previous arrow, 2 the next
  std::vector<uint8_t> styles;  // the preview's style after each click
};

TEST_F(LookWindows, TheHairStyleArrowsWrapWithinTheRebirthStagesStyles) {
  const uint8_t slot = Give(HairStyleItem);
  const std::vector<THairCase> cases{
      {"kind 1, stage 0", 1, 0, 4, 4, {2, 1}, {0, 4}},
      {"kind 1, stage 0, a later style is lowered", 1, 0, 9, 4, {2}, {0}},
      {"kind 2, stage 1", 2, 1, 7, 7, {1, 2}, {20, 7}},
      {"kind 1, stage 1, an early style is raised", 1, 1, 2, 7, {1}, {6}},
      {"kind 1, stage 2: the head set's twelve", 1, 2, 10, 10, {2, 2, 2, 1}, {11, 5, 6, 5}},
      {"kind 0 has no styles", 0, 1, 3, 3, {2, 1}, {3, 3}},
  };
  for (const THairCase& c : cases) {
    SCOPED_TRACE(c.name);
    Looks(c.kind, c.stage, c.style);
    UseFromBag(slot);
    ASSERT_TRUE(HairSet->Visible);
    EXPECT_EQ(HairSet->Preview->HeadNo, c.opened);
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      ClickOn(c.clicks[i] == 1 ? HairSet->PreviousButton : HairSet->NextButton);
      EXPECT_EQ(HairSet->Preview->HeadNo, c.styles[i]) << "click " << i;
    }
    EXPECT_EQ(Player->HeadNo, c.style) << "the player keeps the style";
    ClickOn(HairSet->CancelButton);
    EXPECT_FALSE(HairSet->Visible);
  }
  EXPECT_TRUE(Requests(23, 47).empty()) << "Cancel sends nothing";
  Looks(2, 1, 12);
  UseFromBag(slot);
  ClickOn(HairSet->NextButton);
  ClickOn(HairSet->OkButton);
  EXPECT_FALSE(HairSet->Visible);
  EXPECT_EQ(Requests(23, 47), (std::vector<std::string>{TBodyBuilder(23, 47).U8(slot).U8(13)}));
}

TEST_F(LookWindows, TheHairDyeSlidersStopAtZeroAndNineAndOkSendsTheirValues) {
  const uint8_t slot = Give(HairDyeItem);
  Looks(1, 0, 1);
  Player->Dyes[3] = 9;
  Player->Dyes[4] = 0;
  Player->Dyes[5] = 4;
  UseFromBag(slot);
  Thairdye_Form1& w = *hairdye_Form1;
  ASSERT_TRUE(w.Visible);
  ClickOn(w.SliderButtons[1]);  // value 1 up, at 9
  ClickOn(w.SliderButtons[2]);  // value 2 down, at 0
  ClickOn(w.SliderButtons[5]);  // value 3 up
  EXPECT_EQ(w.RoleImage.Preview->Dyes[3], 9);
  EXPECT_EQ(w.RoleImage.Preview->Dyes[4], 0);
  EXPECT_EQ(w.RoleImage.Preview->Dyes[5], 5);
  EXPECT_EQ(Player->Dyes[5], 4) << "only the preview is dyed";
  // The bars: value 9 is 109 pixels, value 0 one pixel, value 5 61.
  const TPoint at = w.GetScreenPos();
  EXPECT_EQ(BarLength(at.X + 72, at.Y + 240 + 8), 109);
  EXPECT_EQ(BarLength(at.X + 72, at.Y + 270 + 8), 1);
  EXPECT_EQ(BarLength(at.X + 72, at.Y + 300 + 8), 61);
  // Esc does not close the dye window.
  Input().Key(vkEscape);
  Frame();
  EXPECT_TRUE(w.Visible);
  ClickOn(w.OkButton);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(Requests(23, 38),
            (std::vector<std::string>{TBodyBuilder(23, 38).U8(slot).U8(9).U8(0).U8(5)}));
}

TEST_F(LookWindows, TheSkinDyeChangesTheSkinColourOfThePreviewOnly) {
  const uint8_t slot = Give(SkinDyeItem);
  Looks(2, 0, 1);
  UseFromBag(slot);
  Thairdye_Form1& w = *hairdye_Form1;
  ASSERT_TRUE(w.Visible);
  const std::array<uint8_t, 45> before = Player->Dyes;
  for (int32_t b = 0; b < 6; b += 2) ClickOn(w.SliderButtons[size_t(b)]);  // each value down
  std::array<uint8_t, 45> expected = before;
  for (size_t i = 6; i <= 8; ++i) expected[i] = uint8_t(before[i] - 1);
  EXPECT_EQ(w.RoleImage.Preview->Dyes, expected) << "bytes 6-8 only";
  EXPECT_EQ(Player->Dyes, before);
  // The zoom shows the whole figure and back.
  EXPECT_FALSE(w.RoleImage.Visible);
  ClickOn(w.ZoomButton);
  EXPECT_TRUE(w.RoleImage.Visible);
  ClickOn(w.OkButton);
  EXPECT_EQ(Requests(23, 38),
            (std::vector<std::string>{TBodyBuilder(23, 38).U8(slot).U8(5).U8(6).U8(7)}));
}

struct TLookStyleCase {
  const char* name;
  std::string opening;  // 36/11 or 36/14
  uint8_t kind, style;
  uint8_t opened;
  std::vector<int32_t> clicks;  // odd back, even forward
  std::vector<uint8_t> styles;
};

TEST_F(LookWindows, TheLookChangeStylesFollowTheModesRanges) {
  const std::vector<TLookStyleCase> cases{
      {"mode 1, kind 1", TBodyBuilder(36, 11), 1, 15, 15, {2, 1}, {5, 15}},
      {"mode 1, kind 1, style 2 opens at 7", TBodyBuilder(36, 11), 1, 2, 7, {}, {}},
      {"mode 2, kind 1", TBodyBuilder(36, 14).U8(2).U8(9), 1, 5, 5, {1, 2}, {20, 5}},
      {"mode 1, kind 2", TBodyBuilder(36, 11), 2, 7, 7, {1, 2}, {20, 7}},
      {"mode 2, kind 2", TBodyBuilder(36, 14).U8(2).U8(9), 2, 25, 25, {2, 1}, {7, 25}},
  };
  for (const TLookStyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Looks(c.kind, 0, c.style);
    server_->Reply(c.opening);
    ASSERT_TRUE(FramesUntil([] { return Ep_BodySet->Visible; }));
    EXPECT_EQ(Ep_BodySet->Preview->HeadNo, c.opened);
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      ClickOn(c.clicks[i] == 1 ? Ep_BodySet->PreviousButton : Ep_BodySet->NextButton);
      EXPECT_EQ(Ep_BodySet->Preview->HeadNo, c.styles[i]) << "click " << i;
    }
    ClickOn(Ep_BodySet->CancelButton);
    EXPECT_FALSE(Ep_BodySet->Visible);
  }
  EXPECT_TRUE(Requests(23, 46).empty());
}

TEST_F(LookWindows, TheLookNumbersCarryTheNineDigitsOfEachHalf) {
  Looks(1, 0, 6);
  Player->Dyes.fill(0);
  Player->Dyes[8] = 9;
  server_->Reply(TBodyBuilder(36, 11));
  ASSERT_TRUE(FramesUntil([] { return Ep_BodySet->Visible; }));
  ClickOn(Ep_BodySet->OkButton);
  EXPECT_EQ(Requests(23, 46), (std::vector<std::string>{TBodyBuilder(23, 46).U8(6).U32(9).U32(0)}));

  // Mode 2 sends the extra value too; the group buttons pick the bytes the sliders change.
  Player->Dyes.fill(0);
  Player->Dyes[0] = 1;
  server_->Reply(TBodyBuilder(36, 14).U8(2).U8(33));
  ASSERT_TRUE(FramesUntil([] { return Ep_BodySet->Visible; }));
  ClickOn(Ep_BodySet->GroupButtons[4]);  // group 5: bytes 24..26
  EXPECT_EQ(Ep_BodySet->GroupButtons[4].ButtonState, 2) << "shown pressed";
  EXPECT_EQ(Ep_BodySet->GroupButtons[0].ButtonState, 0);
  ClickOn(Ep_BodySet->SliderButtons[5]);  // value 3 up: byte 26
  ClickOn(Ep_BodySet->SliderButtons[5]);
  const TPoint at = Ep_BodySet->GetScreenPos();
  EXPECT_EQ(BarLength(at.X + 93, at.Y + 224 + 8), 2 * 108 / 9 + 1);
  EXPECT_EQ(BarLength(at.X + 93, at.Y + 142 + 8), 1);
  ClickOn(Ep_BodySet->OkButton);
  EXPECT_EQ(Requests(23, 54),
            (std::vector<std::string>{TBodyBuilder(23, 54).U8(6).U32(100000000).U32(2).U8(33)}));
  // The default button reloads the player's look without closing.
  server_->Reply(TBodyBuilder(36, 11));
  ASSERT_TRUE(FramesUntil([] { return Ep_BodySet->Visible; }));
  ClickOn(Ep_BodySet->SliderButtons[1]);
  EXPECT_EQ(Ep_BodySet->Preview->Dyes[3], 1);
  ClickOn(Ep_BodySet->DefaultButton);
  EXPECT_TRUE(Ep_BodySet->Visible);
  EXPECT_EQ(Ep_BodySet->Preview->Dyes[3], 0);
  // A mode the window does not know opens it, and its OK sends nothing.
  server_->Reply(TBodyBuilder(36, 14).U8(3).U8(1));
  ASSERT_TRUE(FramesUntil([] { return Ep_BodySet->Mode == 3; }));
  ClickOn(Ep_BodySet->OkButton);
  EXPECT_FALSE(Ep_BodySet->Visible);
  EXPECT_EQ(Requests(23, 46).size(), 1u) << "only the first mode's";
  EXPECT_EQ(Requests(23, 54).size(), 1u) << "only the second mode's";
}
}  // namespace
}  // namespace look_windows_test
