// The demo's music player, as a person reaches it: the chat line "music" brings the music item
// into the bag, and a double click on it in the items window (Ctrl+I) opens the player over the
// sample folder: its three tracks, the two maps' music and the play list's track, a line each.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The bag's cells (the items window at 90, 30) and the music item's picture.
constexpr TRect MusicBagArea{90 + 20, 30 + 305, 90 + 210, 30 + 495};
constexpr uint32_t MusicItemRgb = 0x2060C0;
// The player at 100, 30: a point of its frame's right margin, and its track list's rows.
constexpr int32_t MusicFrameX = 100 + 427, MusicFrameY = 30 + 250;
constexpr uint32_t MusicFrameRgb = 0x304838;
constexpr int32_t MusicListLeft = 100 + 19, MusicListTop = 30 + 102, MusicRowPitch = 20;
constexpr uint32_t MusicLineRgb = 0xF8FCF8;

TRect MusicRow(int32_t row) {
  const int32_t top = MusicListTop + MusicRowPitch * row;
  return {MusicListLeft, top, MusicListLeft + 380, top + MusicRowPitch - 2};
}

class MusicPlayerE2E : public SampleGameE2E {
 protected:
  bool RowShown(uint64_t window, int32_t row) {
    TPoint at;
    return FindRgb(window, MusicRow(row), MusicLineRgb, at);
  }
};

TEST_F(MusicPlayerE2E, TheMusicItemOpensThePlayerWithTheSampleTracks) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  RestPointer(main);
  const size_t before = server_.Requests();
  TypeText("music");
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return server_.Requests() > before; })) << "the line was not sent";
  input_.Key("Control_L", true);
  PressKey("i");
  input_.Key("Control_L", false);
  input_.Sync();
  TPoint item;
  ASSERT_TRUE(WaitFor([&] { return FindRgb(main, MusicBagArea, MusicItemRgb, item); }))
      << "no music item in the bag";
  DoubleClickGame(main, item.X + 4, item.Y + 4);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Shows(main, MusicFrameX, MusicFrameY, MusicFrameRgb); }))
      << "no music player";
  // The items window closed, so that the whole list shows.
  input_.Key("Control_L", true);
  PressKey("i");
  input_.Key("Control_L", false);
  input_.Sync();
  ASSERT_TRUE(WaitFor([&] { return !Shows(main, 90 + 215, 30 + 400, 0x30384A); }))
      << "the items window stayed";
  const bool listed = WaitFor([&] { return RowShown(main, 5); });
  if (!listed) Keep(input_.CaptureWindow(main), "music_player");
  ASSERT_TRUE(listed) << "fewer than six tracks listed";
  for (int32_t row = 0; row < 5; ++row) EXPECT_TRUE(RowShown(main, row)) << row;
  const bool six = !RowShown(main, 6);
  if (!six) Keep(input_.CaptureWindow(main), "music_player");
  EXPECT_TRUE(six) << "more than six tracks listed";
}

}  // namespace
