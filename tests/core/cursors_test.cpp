#include "core/cursors.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/mouse_records.h"
#include "platform/clock.h"
#include "tools/ani_writer.h"
#include "tools/program_folder.h"

namespace {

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
  clock.Advance(400);
  EXPECT_FALSE(mouse.RepeatDue(400));
  clock.Advance(1);
  EXPECT_TRUE(mouse.RepeatDue(400));
  mouse.ButtonDown = 0;
  FollowMouse = true;
  clock.Advance(401);
  EXPECT_TRUE(mouse.RepeatDue(400)) << "hold-to-walk repeats too";
}

TEST_F(Cursors, MissingFilesLeaveTheStandardArrow) {
  Tgw_Cursor cursors;
  EXPECT_EQ(cursors.ScreenCursor, NormalCursor);
  EXPECT_EQ(cursors.Current(), nullptr);
  for (int n = 1; n <= CursorCount; ++n) EXPECT_FALSE(cursors.Cursors[size_t(n)].has_value());
}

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

}  // namespace
