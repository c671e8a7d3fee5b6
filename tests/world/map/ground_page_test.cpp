// The ground of a standing view, kept and copied instead of drawn tile by
// tile, in the running program: every frame shows what drawing the tiles
// would show, while the view stands, once it moves, and on another map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/jpeg_writer.h"
#include "tools/map_writer.h"
#include "tools/pack_writer.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
constexpr int32_t GroundPageAccount = 5000;
// Hundreds digit 1: a map of scene mode 1, without the mini-map's frame.
constexpr uint16_t PatternMapNo = 1101, FlatMapNo = 1102;
constexpr int32_t GroundPageW = 1600, GroundPageH = 1200, GroundPagePiece = 640;
constexpr int32_t FlatW = 400, FlatH = 300;
constexpr uint16_t FlatPiece = 1211;
constexpr uint32_t FlatRgb = 0x3070B0;

// The part of the screen the test compares: the ground away from the edges,
// where the windows of the world screen lie, and from the column of the
// player, whose name and marks stay there while the view follows a walk.
// The message panel that a walk may roll open at the top stays out of it too.
constexpr int32_t CompareLeft = 40, CompareTop = 110, CompareRight = 760, CompareBottom = 440;
// The most a view moves in a frame that the test follows.
constexpr int32_t GroundPageStep = 30;
constexpr int32_t PlayerLeft = 340, PlayerRight = 460;
bool GroundPageCompared(int32_t x) {
  return x < PlayerLeft || x >= PlayerRight;
}

class GroundPage : public MainWindowTest {
 protected:
  // The pattern map: six pieces of 8 x 8 blocks, each of its own shade, so
  // that a piece or a pixel out of place shows. The flat map: narrower and
  // lower than the screen, of one colour in one piece of whole tiles.
  void Prepare() override {
    MapFile pattern = OpenMap(GroundPageW, GroundPageH);
    std::vector<PackMember> pieces;
    uint16_t number = 1111;
    for (int32_t y = 0; y < GroundPageH; y += GroundPagePiece)
      for (int32_t x = 0; x < GroundPageW; x += GroundPagePiece, ++number) {
        JpegPicture jpeg = BlockPattern(std::min(GroundPagePiece, GroundPageW - x),
                                        std::min(GroundPagePiece, 1216 - y));
        jpeg.quality = 100;
        for (uint32_t& p : jpeg.pixels) p ^= uint32_t(number % 16) << 4;
        pieces.push_back({std::to_string(number) + ".jpg", EncodeJpeg(jpeg)});
        pattern.pieces.push_back({number, uint16_t(x), uint16_t(y)});
      }
    MapFile flat = OpenMap(FlatW, FlatH);
    JpegPicture plain;
    plain.width = FlatW + 48;
    plain.height = FlatH + 20;
    plain.quality = 100;
    plain.pixels.assign(size_t(plain.width) * size_t(plain.height), FlatRgb);
    pieces.push_back({std::to_string(FlatPiece) + ".jpg", EncodeJpeg(plain)});
    flat.pieces.push_back({FlatPiece, 0, 0});
    int32_t dw = 0, dh = 0;
    const uint32_t rgb = DecodeJpegWhole(pieces.back().bytes, dw, dh)[0];
    flat_ =
        uint16_t((rgb >> 16 & 0xFF) >> 3 << 11 | (rgb >> 8 & 0xFF) >> 2 << 5 | (rgb & 0xFF) >> 3);
    pattern.name = "Pattern";
    flat.name = "Flat";
    const std::vector<uint8_t> pack = EncodePack(pieces);
    folder_.Write("pic/map.Jmg", std::string(pack.begin(), pack.end()));
    const std::vector<uint8_t> ground = GroundPackage({{PatternMapNo, pattern}, {FlatMapNo, flat}});
    folder_.Write("Data/Ground.MMG", std::string(ground.begin(), ground.end()));
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    Player->AccountNumber = GroundPageAccount;
  }

  static void Receive(const std::string& body) {
    FConnect->Receive(uint8_t(body[0]), body.substr(1));
  }
  // Message 3: the local player stands on the map at (x, y).
  static void Enter(uint16_t mapNo, uint16_t x, uint16_t y) {
    Receive(LocalEnterMessage(
        {.Id = GroundPageAccount, .MapNo = mapNo, .X = x, .Y = y, .Name = "Own"}));
  }
  void WorldFrame(uint32_t ms = 30) {
    clock_->Advance(ms);
    Form1->DXTimer1Timer();
  }
  // Frames until the entry's transition has ended, and the first after it.
  void Settle() {
    for (int frame = 0; frame < 200 && Form1->TransKind != 0; ++frame) WorldFrame();
    ASSERT_EQ(Form1->TransKind, 0);
    WorldFrame();
  }
  // The compared part of the shown page.
  std::vector<uint16_t> ShownGround() {
    std::vector<uint16_t> pixels;
    for (int32_t y = CompareTop; y < CompareBottom; ++y)
      for (int32_t x = CompareLeft; x < CompareRight; ++x) pixels.push_back(Shown().Pixel(x, y));
    return pixels;
  }
  // The first pixel of the compared part where the page differs from the
  // expected one, as "x, y"; empty when none does.
  static std::string FirstDifference(const std::vector<uint16_t>& got,
                                     const std::vector<uint16_t>& want) {
    const int32_t w = CompareRight - CompareLeft;
    for (size_t i = 0; i < got.size() && i < want.size(); ++i)
      if (got[i] != want[i] && GroundPageCompared(CompareLeft + int32_t(i) % w))
        return std::to_string(CompareLeft + int32_t(i) % w) + ", " +
               std::to_string(CompareTop + int32_t(i) / w);
    return got.size() == want.size() ? "" : "the sizes";
  }

  uint16_t flat_ = 0;
};

TEST_F(GroundPage, EveryFrameOfAStandingViewShowsTheGroundItsTilesDraw) {
  Enter(PatternMapNo, 800, 600);
  Settle();
  const std::vector<uint16_t> drawn = ShownGround();
  ASSERT_NE(drawn.front(), drawn[size_t(CompareRight - CompareLeft) * 100 + 300])
      << "the pattern differs across the screen";
  // The second frame draws the same ground and keeps it; the frames after it copy it.
  for (int frame = 2; frame <= 6; ++frame) {
    WorldFrame();
    EXPECT_EQ(FirstDifference(ShownGround(), drawn), "") << "frame " << frame;
  }
}

// Frames of 30 ms move the view a few pixels at a time; frames of 5 ms, by
// one pixel or none.
class GroundPageWalk : public GroundPage, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(GroundPageWalk, AViewThatMovesShowsTheGroundMovedWithIt) {
  const uint32_t ms = GetParam();
  Enter(PatternMapNo, 800, 600);
  Settle();
  for (int frame = 0; frame < 3; ++frame) WorldFrame();
  // The world is ready for walks; a click to the right and below, away from the compared
  // part: the player walks there and the view follows.
  // The frame timer runs, as the loader leaves it, so that the window takes input.
  Form1->DXTimer1->SetEnabled(true);
  ConnectionOpen = 1;
  Receive(TBodyBuilder(5, 4));
  Input().Click(600, 470);
  int32_t moves = 0, singles = 0;
  for (int frame = 0; frame < 600 && moves < 8; ++frame) {
    const int32_t viewX = Map->ViewX, viewY = Map->ViewY;
    const std::vector<uint16_t> before = ShownGround();
    WorldFrame(ms);
    const int32_t dx = Map->ViewX - viewX, dy = Map->ViewY - viewY;
    if (dx == 0 && dy == 0) {
      EXPECT_EQ(FirstDifference(ShownGround(), before), "") << "a frame that did not move";
      continue;
    }
    ++moves;
    if (std::max(std::abs(dx), std::abs(dy)) == 1) ++singles;
    ASSERT_LE(std::abs(dx), GroundPageStep);
    ASSERT_LE(std::abs(dy), GroundPageStep);
    // Each pixel now shows what the pixel (dx, dy) away showed before.
    const std::vector<uint16_t> after = ShownGround();
    const int32_t w = CompareRight - CompareLeft;
    for (int32_t y = CompareTop + GroundPageStep; y < CompareBottom - GroundPageStep; ++y)
      for (int32_t x = CompareLeft + GroundPageStep; x < CompareRight - GroundPageStep; ++x) {
        const uint16_t was =
            before[size_t(y + dy - CompareTop) * size_t(w) + size_t(x + dx - CompareLeft)];
        const uint16_t now = after[size_t(y - CompareTop) * size_t(w) + size_t(x - CompareLeft)];
        if (was != now && GroundPageCompared(x) && GroundPageCompared(x + dx)) {
          ADD_FAILURE() << "moved by " << dx << ", " << dy << ": pixel " << x << ", " << y;
          return;
        }
      }
  }
  EXPECT_GE(moves, 8) << "the view followed the walk";
  if (ms < 10) EXPECT_GT(singles, 0) << "the view moved by a single pixel";
}
INSTANTIATE_TEST_SUITE_P(Frames, GroundPageWalk, ::testing::Values(30u, 5u));

TEST_F(GroundPage, AMapSmallerThanTheScreenShowsBlackAroundItsGround) {
  Enter(PatternMapNo, 800, 600);
  Settle();
  for (int frame = 0; frame < 3; ++frame) WorldFrame();
  // The flat map, centred on the screen: what its ground leaves is black, however long the
  // pattern's ground stood before.
  Enter(FlatMapNo, 200, 150);
  ASSERT_EQ(Player->MapNo, FlatMapNo);
  const int32_t left = Map->OffsetX - Map->ViewX, top = Map->OffsetY - Map->ViewY;
  ASSERT_GE(left - 10, CompareLeft);
  ASSERT_LT(left - 10, PlayerLeft);
  ASSERT_GE(top + 60, CompareTop);
  // The first frame, still darkened by the entry.
  WorldFrame();
  EXPECT_EQ(Shown().Pixel(left - 10, top + 60), 0);
  EXPECT_EQ(Shown().Pixel(left - 10, CompareTop), 0);
  Settle();
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_EQ(Shown().Pixel(left + 10, top + 60), flat_) << "frame " << frame;
    EXPECT_EQ(Shown().Pixel(left - 10, top + 60), 0) << "frame " << frame;
    EXPECT_EQ(Shown().Pixel(left - 10, CompareTop), 0) << "frame " << frame;
    WorldFrame();
  }
}
}  // namespace
