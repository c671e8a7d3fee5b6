// A fighter's figure on the headless display, drawn through the world's animation set: where it
// stands, its shake point, the large models' displacement, and nothing for a hidden fighter or
// a free place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "tests/fight/fighter_fixture.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/software_store.h"
#include "tools/jma_writer.h"

namespace {
// The figure drawn for a look is 1000 plus the look, so these two need figures 1005 and 1320 in
// the animation pack.
constexpr uint16_t SmallLook = 5;
constexpr uint16_t LargeLook = 320;
constexpr uint16_t SmallFighter = 7401;
constexpr uint16_t LargeFighter = 7402;
constexpr int32_t DrawnSquare = 20;
constexpr uint32_t DrawnRgb = 0x20E040;

// A figure of 64 one-frame poses: a square of one colour centred on the figure's point.
JmaAction FighterSquare(int32_t figure) {
  JmaAction a;
  a.name = std::to_string(figure) + ".act";
  a.framesPerPose = std::vector<uint8_t>(64, 1);
  for (int32_t pose = 0; pose < 64; ++pose) {
    JmaFrameSpec frame;
    frame.canvasWidth = 64;
    frame.canvasHeight = 64;
    frame.anchorX = uint16_t(32 - DrawnSquare / 2);
    frame.anchorY = uint16_t(32 - DrawnSquare / 2);
    frame.width = uint32_t(DrawnSquare);
    frame.height = uint32_t(DrawnSquare);
    frame.pixels.assign(size_t(DrawnSquare) * size_t(DrawnSquare), 1);
    a.frames.push_back(frame);
  }
  a.palette[1] = DrawnRgb;
  return a;
}

class FighterDrawing : public FighterTest {
 protected:
  // The order matters: the picture store and both pack files are in place before the animation set
  // is made, and the NPC records before the field and its fighters.
  void SetUp() override {
    FighterTest::SetUp();
    StartSoftwareStore(draw_, store_, buffer_, 0);
    PicDB = &store_;
    const JmaFiles files =
        EncodeJma({FighterSquare(1000 + SmallLook), FighterSquare(1000 + LargeLook)});
    folder_.Write("jma\\001.jma", files.jma);
    folder_.Write("jma\\001.jxa", files.jxa);
    RoleShow001 = new Trole_show("001", 1);
    Npcs({Monster(SmallFighter, SmallLook), Monster(LargeFighter, LargeLook)});
    Field();
  }
  // The field goes first, while the animation set and the store still stand. Clearing the pointer
  // makes the second delete in the base TearDown do nothing, and PicDB must not outlive the member
  // it points to.
  void TearDown() override {
    delete FightField;
    FightField = nullptr;
    delete RoleShow001;
    RoleShow001 = nullptr;
    PicDB = nullptr;
    FighterTest::TearDown();
  }

  // The centre of what a fighter's drawing painted in the figure's colour, and how many pixels.
  struct TPainted {
    int32_t Count = 0;
    TPoint Centre{};
  };
  TPainted Drawn(int32_t place) {
    // Clearing the buffer keeps pixels of an earlier drawing out of the count.
    std::fill(buffer_.begin(), buffer_.end(), uint16_t(0));
    FightField->Fighter(place)->Draw();
    // The buffer holds 16-bit pixels, so the colour is converted the same way before comparing.
    const uint16_t colour = Rgb565(DrawnRgb);
    TPainted p;
    int64_t sx = 0, sy = 0;
    for (size_t i = 0; i < buffer_.size(); ++i) {
      if (buffer_[i] != colour) continue;
      ++p.Count;
      // Rows are 800 pixels wide: index 1605 is x 5, y 2.
      sx += int64_t(i % 800);
      sy += int64_t(i / 800);
    }
    // The mean is cut to a whole number: a square over 263 to 282 averages 272.5 and gives 272,
    // hence the tolerance of 1 in the tests. With nothing painted the centre stays (0, 0).
    if (p.Count > 0) p.Centre = {int32_t(sx / p.Count), int32_t(sy / p.Count)};
    return p;
  }

  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
};

TEST_F(FighterDrawing, AFighterIsDrawnOnItsCellAndAHiddenOneNot) {
  const int32_t place = PlaceMonster(SmallFighter, 1, 2);
  ASSERT_EQ(place, 1);
  const TPainted shown = Drawn(place);
  // All 400 pixels must appear, so a clipped or partly covered square fails too.
  EXPECT_EQ(shown.Count, DrawnSquare * DrawnSquare);
  EXPECT_NEAR(shown.Centre.X, 273, 1);
  EXPECT_NEAR(shown.Centre.Y, 281, 1);
  EXPECT_EQ(At(place).ScreenX, 273) << "the drawing puts the position back";

  At(place).Visible = 0;
  EXPECT_EQ(Drawn(place).Count, 0);
  EXPECT_EQ(Drawn(2).Count, 0) << "a free place";
}

TEST_F(FighterDrawing, ShakingIsDrawnAtTheShakePoint) {
  const int32_t place = PlaceMonster(SmallFighter, 2, 2);
  At(place).SetFightState(2);
  clock_->Advance(80);
  At(place).Frame();
  clock_->Advance(80);
  At(place).Frame();
  // Two steps of 80 ms bring the shake point 11 pixels right of X 540. The check stops the test
  // here if the shake moved otherwise, since the drawing is compared with this point.
  ASSERT_EQ(At(place).ShakeX, 551);
  const TPainted shaken = Drawn(place);
  EXPECT_NEAR(shaken.Centre.X, 551, 1);
  EXPECT_NEAR(shaken.Centre.Y, 426, 1);
  EXPECT_EQ(At(place).X, 540);
}

TEST_F(FighterDrawing, ALargeModelIsDrawnAwayFromItsPoint) {
  const int32_t place = PlaceMonster(LargeFighter, 0, 0);
  const TPainted large = Drawn(place);
  ASSERT_GT(large.Count, 0);
  // The cell's point is (340, 180) and the displacement (200, 245), so the square is centred near
  // (540, 425) while the fighter's own position stays unchanged.
  EXPECT_NEAR(large.Centre.X, 340 + 200, 1);
  EXPECT_NEAR(large.Centre.Y, 180 + 245, 1);
  EXPECT_EQ(At(place).ScreenY, 180);
}
}  // namespace
