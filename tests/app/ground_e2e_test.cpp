// The items the demo server drops beside the player, as a person takes them: a click on the herb
// and one on the money pile ask for them and the server's answers take them off the ground; a
// double click on the herbs in the items window uses one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// Where the demo drops them on the screen (the view centres the player at 400, 300), and their
// pictures' colours; a point of each picture that its name leaves in its colour.
constexpr int32_t DroppedHerbX = 480, DroppedHerbY = 300, DroppedPileX = 400, DroppedPileY = 380;
constexpr uint32_t DroppedHerbRgb = 0x30A040, DroppedPileRgb = 0xC0A020;
constexpr int32_t DropPlainX = 11, DropPlainY = -12;
// The items window and its first bag cell.
constexpr int32_t DropItemsLeft = 90, DropItemsTop = 30;
constexpr TPoint DropFirstBagCell{DropItemsLeft + 25 + 16, DropItemsTop + 310 + 16};
constexpr uint32_t DropPopLineRgb = 0xF8FC00;

class GroundE2E : public SampleGameE2E {
 protected:
  // The pick-ups and the use the client sent, shown when the server stops.
  GroundE2E() : SampleGameE2E({"--show", "1702:0:4", "--show", "170F:0:6"}) {}
};

TEST_F(GroundE2E, TheDroppedHerbAndPileArePickedUpAndAHerbIsUsed) {
  uint64_t main = 0;
  EnterWorld(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, DroppedHerbX + DropPlainX, DroppedHerbY + DropPlainY, DroppedHerbRgb);
  })) << "no herb on the ground";
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, DroppedPileX + DropPlainX, DroppedPileY + DropPlainY, DroppedPileRgb);
  })) << "no money pile on the ground";

  ClickGame(main, DroppedHerbX, DroppedHerbY);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] {
    return !Shows(main, DroppedHerbX + DropPlainX, DroppedHerbY + DropPlainY, DroppedHerbRgb);
  })) << "the herb stayed on the ground";
  ClickGame(main, DroppedPileX, DroppedPileY);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] {
    return !Shows(main, DroppedPileX + DropPlainX, DroppedPileY + DropPlainY, DroppedPileRgb);
  })) << "the pile stayed on the ground";

  input_.Key("Control_L", true);
  input_.Key("i", true);
  input_.Key("i", false);
  input_.Key("Control_L", false);
  input_.Sync();
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, DropFirstBagCell.X + DropPlainX, DropFirstBagCell.Y + DropPlainY,
                 DroppedHerbRgb);
  })) << "no herbs in the bag";
  // The pointer rests on the cell until its pop-up shows that a frame found the cell there.
  PointAt(main, DropFirstBagCell.X, DropFirstBagCell.Y);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    for (int32_t y = DropFirstBagCell.Y - 16; y < DropFirstBagCell.Y + 30; ++y)
      for (int32_t x = DropFirstBagCell.X + 20; x < DropFirstBagCell.X + 190; ++x)
        if (NearRgb(shot.At(x, y), DropPopLineRgb)) return true;
    return false;
  })) << "no pop-up beside the herbs";
  // The double click in one batch, so that SDL counts it however busy the machine is.
  input_.Clicks(1, 2);
  // The player may still be finishing its walk to the pile, whose steps are requests too: wait
  // for the use itself.
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 170F:0:6") != std::string::npos; }))
      << "nothing was used";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 1702:0:4 17 02 01 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1702:0:4 17 02 02 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 170F:0:6 17 0F 01 01 00 00"), std::string::npos) << log;
}
}  // namespace
