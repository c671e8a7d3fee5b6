/*
 * Checks which mouse cursor is chosen and how the resting marks are drawn. The Cursors tests set
 * mode and kind on MouseInfo, which Tgw_Cursor reads in Update, and put cursor files in a
 * temporary program folder that its constructor loads from. The RestingMarks tests step a fake
 * clock, draw into a 16-bit buffer and compare the whole buffer with an expected picture, so a
 * stray pixel fails as surely as a missing mark.
 */
#include "core/cursors.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/mouse_records.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "tests/kit/software_store.h"
#include "tools/ani_writer.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "world/player/player.h"

namespace {

// MouseInfo and FollowMouse are globals shared with the code under test, so each test gets a new
// MouseInfo and starts and ends with FollowMouse off.
class Cursors : public ::testing::Test {
 protected:
  void SetUp() override {
    MouseInfo = new TMouseInfo;
    FollowMouse = false;
  }
  void TearDown() override {
    delete MouseInfo;
    MouseInfo = nullptr;
    FollowMouse = false;
  }
  ProgramFolder folder;
};

// A kind of -1 switches the mode but leaves the stored kind alone: after 7 and 2 are set,
// SetWorldCursor(-1) gives UIMode 0 with WorldCursor still 7.
TEST_F(Cursors, KindMinusOneKeepsTheKindOfEitherMode) {
  MouseInfo->SetWorldCursor(7);
  MouseInfo->SetUICursor(2);
  EXPECT_EQ(MouseInfo->UIMode, 1);
  MouseInfo->SetWorldCursor(-1);
  EXPECT_EQ(MouseInfo->UIMode, 0);
  EXPECT_EQ(MouseInfo->WorldCursor, 7);
  MouseInfo->SetUICursor(-1);
  EXPECT_EQ(MouseInfo->UICursor, 2);
}

// The wait must be exceeded, not just reached: 400 ms after the press nothing is due, at 401 it
// is.
TEST_F(Cursors, RepeatDueWhileHeldAfterTheInterval) {
  TFakeClock clock;
  TfMouse mouse;
  EXPECT_FALSE(mouse.RepeatDue(400)) << "no button held";
  mouse.ButtonDown = 1;
  mouse.DownTime = Now();
  EXPECT_FALSE(mouse.RepeatDue(400));
  clock.Advance(400);
  EXPECT_FALSE(mouse.RepeatDue(400));
  clock.Advance(1);
  EXPECT_TRUE(mouse.RepeatDue(400));
  // This is 801 ms after the press but 400 after the last repeat, so the answer is still no: a
  // true answer restarts the interval.
  clock.Advance(400);
  EXPECT_FALSE(mouse.RepeatDue(400));
  clock.Advance(1);
  EXPECT_TRUE(mouse.RepeatDue(400));
  mouse.ButtonDown = 0;
  FollowMouse = true;
  clock.Advance(401);
  EXPECT_TRUE(mouse.RepeatDue(400)) << "hold-to-walk repeats too";
}

// The choice of cursor does not depend on its picture: ScreenCursor is NormalCursor although
// Current() has nothing to give. Cursor numbers run from 1 to CursorCount.
TEST_F(Cursors, MissingFilesLeaveTheStandardArrow) {
  Tgw_Cursor cursors;
  EXPECT_EQ(cursors.ScreenCursor, NormalCursor);
  EXPECT_EQ(cursors.Current(), nullptr);
  for (int n = 1; n <= CursorCount; ++n) EXPECT_FALSE(cursors.Cursors[size_t(n)].has_value());
}

// The number in a file name is not the cursor number: cursor1 and cursor4 are written whole, yet
// numbers 2, 5 and 12 are filled and 1 stays empty.
TEST_F(Cursors, FilesAreLoadedAtTheirNumbersAndADamagedOneIsLeftEmpty) {
  AniShape shape;
  shape.frames.push_back(SolidAniImage(8, 8, 0xFF102030));
  folder.Write("cursor\\cursor1.ani", EncodeAni(shape));
  folder.Write("cursor\\CURSOR4.ANI", EncodeAni(shape));
  std::vector<uint8_t> broken = EncodeAni(shape);
  broken.resize(broken.size() / 2);
  folder.Write("cursor\\cursor3.ani", broken);
  Tgw_Cursor cursors;
  EXPECT_TRUE(cursors.Cursors[12].has_value());
  EXPECT_TRUE(cursors.Cursors[2].has_value()) << "one file for two numbers";
  EXPECT_TRUE(cursors.Cursors[5].has_value());
  EXPECT_FALSE(cursors.Cursors[1].has_value());
  EXPECT_FALSE(cursors.Cursors[6].has_value());
  ASSERT_NE(cursors.Current(), nullptr);
  EXPECT_EQ(cursors.Current()->Frames[0].Width, 8);
}

// Kind 0 is resolved at the moment of the call, which is why SetKind(0) is repeated after
// FollowMouse is turned on.
TEST_F(Cursors, KindZeroIsTheNormalOrTheFollowCursor) {
  Tgw_Cursor cursors;
  cursors.SetKind(3);
  EXPECT_EQ(cursors.ScreenCursor, 3);
  cursors.SetKind(0);
  EXPECT_EQ(cursors.Kind, NormalCursor);
  FollowMouse = true;
  cursors.SetKind(0);
  EXPECT_EQ(cursors.ScreenCursor, FollowCursor);
}

// A change of mode during a press is not lost, just put off: world kind 4 stays on screen while
// the button is down, and the first Update after the release takes UI kind 2.
TEST_F(Cursors, UpdateFollowsTheModeAndHoldsWhileAButtonIsDown) {
  Tgw_Cursor cursors;
  MouseInfo->SetWorldCursor(4);
  cursors.Update();
  EXPECT_EQ(cursors.ScreenCursor, 4);
  MouseInfo->SetUICursor(2);
  MouseInfo->ButtonDown = 1;
  cursors.Update();
  EXPECT_EQ(cursors.ScreenCursor, 4) << "the cursor of a press stays";
  MouseInfo->ButtonDown = 0;
  cursors.Update();
  EXPECT_EQ(cursors.ScreenCursor, 2);
}

// The inn's resting marks, drawn into the picture store's target buffer.
class RestingMarks : public ::testing::Test {
 protected:
  // The expected picture is W x H pixels and is compared as a whole vector, so these must match
  // the size of the store's buffer.
  static constexpr int32_t W = 800, H = 600;
  static constexpr uint16_t Back = 0x1111;
  // Two colours tell the letters apart: a mark cut from a letter other than "Z" would come out in
  // OtherColour and fail the comparison.
  static constexpr uint32_t ZColour = 0x3060C0, OtherColour = 0xC06030;

  void SetUp() override {
    StartSoftwareStore(draw, store, buffer, Back);
    // The capitals one below the other, 27 x 36 each; only "Z" has its colour.
    BmpPicture capitals;
    capitals.width = 27;
    capitals.height = 36 * 26;
    // Rows 900 to 935 of the 936 give y / 36 == 25, the last of the 26 letters.
    for (int32_t y = 0; y < capitals.height; ++y)
      for (int32_t x = 0; x < capitals.width; ++x)
        capitals.pixels.push_back(y / 36 == 25 ? ZColour : OtherColour);
    folder.Write("pic\\images.Bmg", EncodePack({{"Word_LR.bmp", EncodeBmp(capitals)}}));
    store.RegisterPack(AppPath + "pic\\images.Bmg");
    PicDB = &store;
    Player = new TPlayer;
    // The figure's top is ScreenY - FigureHeight = 400 - 100 = 300, which puts the first mark at
    // (300, 300).
    Player->ScreenX = 300;
    Player->ScreenY = 400;
    Player->FigureHeight = 100;
    StartRestingMarks(Now(), 300);
  }
  // PicDB points at a member of the fixture, so it is cleared but not deleted. WordPictures
  // outlives the test and goes back to -1, the state that means the strips were not looked up.
  void TearDown() override {
    delete Player;
    Player = nullptr;
    PicDB = nullptr;
    WordPictures.fill(-1);
  }

  // The buffer after one draw on a clean background.
  std::vector<uint16_t> Drawn() {
    buffer.assign(buffer.size(), Back);
    DrawRestingMarks();
    return buffer;
  }
  // The first count marks over the figure's top at (300, 300).
  static std::vector<uint16_t> Marks(int32_t count) {
    // Right and bottom edges are exclusive. The cells grow from 11 x 14 to 38 x 50, and the
    // fourth, 27 x 36, has the strip's own letter size. Neighbours may overlap, as the first two
    // do at x = 310, but with one colour the order does not matter.
    const TRect cells[6] = {{300, 300, 311, 314}, {310, 285, 326, 307}, {325, 265, 347, 294},
                            {345, 240, 372, 276}, {370, 210, 402, 253}, {400, 175, 438, 225}};
    const uint16_t z = BitmapColour(0x30, 0x60, 0xC0, 0);
    std::vector<uint16_t> expected(size_t(W) * H, Back);
    for (int32_t i = 0; i < count; ++i)
      for (int32_t y = cells[i].Top; y < cells[i].Bottom; ++y)
        for (int32_t x = cells[i].Left; x < cells[i].Right; ++x) expected[size_t(y) * W + x] = z;
    return expected;
  }

  TFakeClock clock;
  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
};

// A step is due at exactly 300 ms, not after it. The counter runs through seven states, 0 to 6, so
// the cycle takes 2100 ms.
TEST_F(RestingMarks, OneMoreEveryStepUpToSixThenNone) {
  LoadWordPictures();
  EXPECT_TRUE(Drawn() == Marks(0)) << "the counter starts at 0";
  for (int32_t count = 1; count <= 6; ++count) {
    clock.Advance(299);
    EXPECT_TRUE(Drawn() == Marks(count - 1)) << "before step " << count;
    clock.Advance(1);
    EXPECT_TRUE(Drawn() == Marks(count)) << "step " << count;
  }
  clock.Advance(300);
  EXPECT_TRUE(Drawn() == Marks(0)) << "from 6 back to 0";
  clock.Advance(300);
  EXPECT_TRUE(Drawn() == Marks(1));
}

TEST_F(RestingMarks, NothingWithoutTheLetterStripsOrThePlayer) {
  // Three intervals pass, enough for marks to appear if the strips were there, so the empty buffer
  // is not just the counter standing at 0.
  for (int32_t i = 0; i < 3; ++i) {
    clock.Advance(300);
    EXPECT_TRUE(Drawn() == Marks(0)) << "strips not looked up";
  }
  LoadWordPictures();
  delete Player;
  Player = nullptr;
  clock.Advance(300);
  EXPECT_TRUE(Drawn() == Marks(0)) << "no player";
  EXPECT_TRUE(draw.Surface()->Pixel(305, 305) == 0) << "the back surface is not drawn on";
}

}  // namespace
