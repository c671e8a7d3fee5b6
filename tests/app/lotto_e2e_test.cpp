// The demo's lotto as a newcomer meets it: the chat line "lotto" opens the betting screen over the
// world, its leave button closes it; opened again, five balls picked on the board and the bet
// button send the bet, the server lists it and starts the drawing machine, six balls roll out,
// and the machine's leave button brings the world back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample pictures' colours: the two screens' backgrounds and a chosen ball.
constexpr uint32_t BettingRgb = 0x1E2A50, MachineRgb = 0x3A2418, ChosenBallRgb = 0xE0B020;

class LottoE2E : public SampleGameE2E {
 protected:
  LottoE2E() : SampleGameE2E({"--long-waits", "never", "--show", "3D01:0:7"}) {}

  // A spot of the screen's own picture, left of the board, where no window of the world lies.
  bool Screen(uint64_t window, uint32_t rgb) { return Shows(window, 60, 420, rgb); }
  void Open(uint64_t window) {
    RestPointer(window);
    TypeText("lotto");
    PressKey("Return");
  }
  // Ball n of the board, a little left of its number.
  void ClickBall(uint64_t window, int32_t n) {
    ClickGame(window, 120 + 40 * ((n - 1) % 10) + 10, 180 + 40 * ((n - 1) / 10) + 20);
  }
};

TEST_F(LottoE2E, ABetStartsTheDrawingMachineAndEachLeaveButtonEndsItsScreen) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;

  Open(main);
  ASSERT_TRUE(WaitFor([&] { return Screen(main, BettingRgb); }))
      << "no betting screen; drawn: " << Shot(main, "lotto_open");
  ClickGame(main, 680 + 45, 480 + 15);
  ASSERT_TRUE(WaitFor([&] { return !Screen(main, BettingRgb); }))
      << "the leave button did not end the betting screen; drawn: " << Shot(main, "lotto_leave");

  Open(main);
  ASSERT_TRUE(WaitFor([&] { return Screen(main, BettingRgb); }))
      << "no betting screen again; drawn: " << Shot(main, "lotto_again");
  for (int32_t n : {1, 2, 3, 4, 5}) ClickBall(main, n);
  // The fifth ball in the fifth slot of the choice line.
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 100 + 45 * 5 + 8, 470, ChosenBallRgb); }))
      << "the choice is not shown; drawn: " << Shot(main, "lotto_choice");
  ClickGame(main, 430 + 45, 480 + 15);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("seen 3D01:0:7") != std::string::npos; }))
      << server_.Log();

  ASSERT_TRUE(WaitFor([&] { return Screen(main, MachineRgb); }))
      << "no drawing machine; drawn: " << Shot(main, "lotto_machine");
  // The special number, the sixth ball, lands last at its place on the top row.
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 195 + 50 * 6 + 8, 70, ChosenBallRgb); }))
      << "the sixth ball did not come out; drawn: " << Shot(main, "lotto_balls");
  ClickGame(main, 680 + 45, 480 + 15);
  PointerAway(main);
  EXPECT_TRUE(WaitFor([&] { return !Screen(main, MachineRgb); }))
      << "the leave button did not end the machine; drawn: " << Shot(main, "lotto_machine_leave");
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 3D01:0:7 3D 01 01 02 03 04 05"), std::string::npos)
      << "the bet carries the five balls in their slots: " << log;
}
}  // namespace
