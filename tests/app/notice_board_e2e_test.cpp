// The demo's notice board, as a person plays it: a walk to the map's north-west, a click on the
// Scribe opens the board; the leave button leaves a message, which the server puts up as the
// player's newest row; a click on that row and the delete button remove it again; the close
// button ends the service. The server shows what it received.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample pictures' colours: an NPC's body and the window skin.
constexpr uint32_t BoardNpcRgb = 0x30A050, BoardFormRgb = 0x304838;
// The board, centred, and a point of its skin right of the list.
constexpr int32_t BoardLeft = (800 - 389) / 2, BoardTop = (600 - 471) / 2;
constexpr int32_t BoardSkinX = BoardLeft + 375, BoardSkinY = BoardTop + 250;

class NoticeBoardE2E : public SampleGameE2E {
 protected:
  NoticeBoardE2E()
      : SampleGameE2E({"--show", "2401:0:2", "--show", "2402:0:4", "--show", "1406:0:2"}) {}

  static size_t Count(const std::string& log, const std::string& text) {
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  // The server's log once it holds the text.
  bool Logged(const std::string& text) {
    return WaitFor([&] { return server_.Log().find(text) != std::string::npos; });
  }
};

TEST_F(NoticeBoardE2E, TheScribesBoardTakesAndRemovesThePlayersMessage) {
  uint64_t main = 0;
  // The walk near the Shopkeeper at (160, 140) and the Scribe at (160, 230).
  int32_t viewX = 0, viewY = 0;
  WalkToTheNorthWestRole(main, viewX, viewY, {145, 185, 176, 230}, BoardNpcRgb, "board_walk");
  if (HasFatalFailure()) return;
  ClickGame(main, 160 - viewX, 230 - viewY + 4);
  RestPointer(main);
  const bool open = WaitFor([&] { return Shows(main, BoardSkinX, BoardSkinY, BoardFormRgb); });
  if (!open) Keep(input_.CaptureWindow(main), "board_open");
  ASSERT_TRUE(open) << "no board\n" << server_.Log();

  // The leave button sends the editor's greeting; the server's new message moves the view to
  // the end, where the player's row is the last of the five in view.
  ClickGame(main, BoardLeft + 291 + 35, BoardTop + 341 + 12);
  RestPointer(main);
  ASSERT_TRUE(Logged("seen 2401:0:2")) << server_.Log();
  // The new row (row 8, the fifth in view) chosen and deleted: 36/2 counts it from 1.
  ClickGame(main, BoardLeft + 18 + 150, BoardTop + 42 + 4 * 60 + 30);
  ClickGame(main, BoardLeft + 291 + 35, BoardTop + 373 + 12);
  RestPointer(main);
  ASSERT_TRUE(Logged("seen 2402:0:4")) << server_.Log();
  // The close button ends the service: one more end of a step than the talk's own.
  const size_t ends = Count(server_.Log(), "seen 1406:0:2");
  ClickGame(main, BoardLeft + 159 + 35, BoardTop + 434 + 12);
  RestPointer(main);
  const bool closed = WaitFor([&] { return !Shows(main, BoardSkinX, BoardSkinY, BoardFormRgb); });
  if (!closed) Keep(input_.CaptureWindow(main), "board_close");
  ASSERT_TRUE(closed) << "the board stayed";
  EXPECT_TRUE(WaitFor([&] { return Count(server_.Log(), "seen 1406:0:2") > ends; }))
      << server_.Log();
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 2401:0:2 24 01"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 2402:0:4 24 02 08 00"), std::string::npos) << log;
}
}  // namespace
