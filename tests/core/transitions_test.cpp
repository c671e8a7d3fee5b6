#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "platform/random.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/main_window_fixture.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace {
constexpr int W = 800;
constexpr int H = 600;
constexpr int Tile = 40;

using TFrame = std::vector<uint16_t>;

// What a frame should show; the world's picture is MainWindowTest::Pattern.
struct TLook {
  enum TKind { Picture, Black, Faded, Scaled, Inset, RowsSlid, ColumnsSlid, Fallen } kind;
  int a = 0, b = 0, c = 0, d = 0;  // alpha / rectangle / inset / offset / step factor
  bool line = false;               // the position line written over it
};

TLook Picture() {
  return {TLook::Picture};
}
TLook Black() {
  return {TLook::Black};
}
TLook Faded(int alpha) {
  return {TLook::Faded, alpha};
}
TLook Scaled(int l, int t, int r, int b) {
  return {TLook::Scaled, l, t, r, b};
}
TLook Inset(int s) {
  return {TLook::Inset, s};
}
// Even rows (columns) moved by d, odd ones by -d.
TLook RowsSlid(int d) {
  return {TLook::RowsSlid, d};
}
TLook ColumnsSlid(int d) {
  return {TLook::ColumnsSlid, d};
}
// Every tile moved down by factor x its speed.
TLook Fallen(int factor) {
  return {TLook::Fallen, factor};
}
// The look with the position line over it, as the world's frames have it
// whenever no transition runs (the last frame of one included) and nothing
// is frozen.
TLook WithLine(TLook look) {
  look.line = true;
  return look;
}

class TransitionTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    FCtrl->SetInWorld(1);
    SetRandSeed(7);
  }
  void TearDown() override {
    // An interrupted tile kind leaves its tiles for the next one to free.
    Form1->freeGridBuf();
    MainWindowTest::TearDown();
  }

  // One frame tick; the world draws its picture whenever the frame loop
  // draws the world at all.
  void Tick() {
    if (Form1->ShowFrozen == 0) FillStillBuf();
    Form1->DXTimer1Timer();
  }

  TFrame Expected(const TLook& look) {
    TFrame f(size_t(W) * H, 0);
    auto at = [&](int x, int y) -> uint16_t& { return f[size_t(y) * W + size_t(x)]; };
    auto tileMoved = [&](int c, int r, int dx, int dy) {
      for (int j = 0; j < Tile; ++j)
        for (int i = 0; i < Tile; ++i) {
          const int x = Tile * c + i + dx, y = Tile * r + j + dy;
          if (x >= 0 && x < W && y >= 0 && y < H) at(x, y) = Pattern(Tile * c + i, Tile * r + j);
        }
    };
    switch (look.kind) {
      case TLook::Picture:
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) at(x, y) = Pattern(x, y);
        break;
      case TLook::Black:
        break;
      case TLook::Faded:
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) at(x, y) = Pattern(x, y);
        fv_Clipper_Alpha_Fill(W, H, f.data(), W * 2, 0, 0, W, H, fv_ARGB(look.a, 0, 0, 0), 0);
        break;
      case TLook::Scaled: {
        // Each pixel of the rectangle takes the picture's pixel under its centre.
        const int dw = look.c - look.a, dh = look.d - look.b;
        for (int j = 0; j < dh; ++j)
          for (int i = 0; i < dw; ++i)
            at(look.a + i, look.b + j) =
                Pattern((2 * i + 1) * W / (2 * dw), (2 * j + 1) * H / (2 * dh));
        break;
      }
      case TLook::Inset:
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            const int i = x % Tile, j = y % Tile;
            if (i >= look.a && i <= Tile - look.a && j >= look.a && j <= Tile - look.a)
              at(x, y) = Pattern(x, y);
          }
        break;
      case TLook::RowsSlid:
        for (int c = 0; c < GridColumns; ++c)
          for (int r = 0; r < GridRows; ++r) tileMoved(c, r, r % 2 == 0 ? look.a : -look.a, 0);
        break;
      case TLook::ColumnsSlid:
        for (int c = 0; c < GridColumns; ++c)
          for (int r = 0; r < GridRows; ++r) tileMoved(c, r, 0, c % 2 == 0 ? look.a : -look.a);
        break;
      case TLook::Fallen:
        for (int c = 0; c < GridColumns; ++c)
          for (int r = 0; r < GridRows; ++r)
            tileMoved(c, r, 0, look.a * TileSpeed[size_t(c)][size_t(r)]);
        break;
    }
    if (look.line)
      for (const auto& [at, pixel] : PositionLine()) f[at] = pixel;
    return f;
  }

  // The pixels the position line sets, each with its value: the line drawn
  // over two plain backs, the pixels of either that changed (the text is
  // drawn without blending, so each pixel it sets has one value).
  std::vector<std::pair<size_t, uint16_t>> PositionLine() {
    std::vector<std::pair<size_t, uint16_t>> line;
    std::vector<bool> seen(size_t(W) * H, false);
    for (const uint16_t plain : {uint16_t(0x1234), uint16_t(0x4321)}) {
      Back().Fill(plain);
      HumManage->DrawPosition();
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const uint16_t got = Back().Pixel(x, y);
          const size_t at = size_t(y) * W + size_t(x);
          if (got == plain || seen[at]) continue;
          seen[at] = true;
          line.emplace_back(at, got);
        }
    }
    EXPECT_FALSE(line.empty()) << "the position line draws nothing";
    return line;
  }

  // The number of pixels of the screen that differ from the look; the first
  // one goes to the message.
  int Differences(const TLook& look, std::string& first) {
    const TFrame want = Expected(look);
    int count = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const uint16_t got = Shown().Pixel(x, y);
        if (got == want[size_t(y) * W + size_t(x)]) continue;
        if (count++ == 0)
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                  std::to_string(got) + ", expected " +
                  std::to_string(want[size_t(y) * W + size_t(x)]);
      }
    return count;
  }
};

struct TKindCase {
  uint8_t kind;
  int steps;
  TLook first;
  TLook last;
};

TEST_F(TransitionTest, EachKindRunsItsStepsFromItsFirstToItsLastFrame) {
  const TKindCase cases[] = {
      {1, 15, Faded(12), Faded(180)},
      {2, 15, Faded(180), Faded(12)},
      {3, 20, Scaled(0, 1, 800, 600), Scaled(0, 300, 800, 301)},
      {4, 20, Scaled(0, 300, 800, 301), Scaled(0, 1, 800, 600)},
      {5, 20, Scaled(1, 0, 798, 600), Black()},
      {6, 20, Black(), Scaled(1, 0, 798, 600)},
      {7, 20, Inset(1), Inset(20)},
      {8, 20, Inset(20), Inset(1)},
      {9, 20, RowsSlid(2), Black()},
      {10, 20, Black(), RowsSlid(-2)},
      {11, 20, Picture(), ColumnsSlid(570)},
      {12, 20, ColumnsSlid(-570), Picture()},
      {13, 20, Picture(), Fallen(19)},
      {14, 20, Fallen(-20), Fallen(-1)},
  };
  for (const TKindCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    int told = 0;
    Form1->StartTransition(c.kind);
    Form1->OnTransitionDone = [&] { ++told; };
    std::string where;
    for (int step = 1; step <= c.steps; ++step) {
      ASSERT_EQ(Form1->TransKind, c.kind) << "ended early, before step " << step;
      ASSERT_EQ(told, 0);
      Tick();
      if (step == 1) {
        EXPECT_EQ(Differences(c.first, where), 0) << "first frame: " << where;
      }
    }
    // The transition ends within its last frame, which the line is then written over, unless
    // the fade to black froze it.
    EXPECT_EQ(Differences(c.kind == 1 ? c.last : WithLine(c.last), where), 0)
        << "last frame: " << where;
    EXPECT_EQ(Form1->TransKind, 0);
    EXPECT_EQ(Form1->TransStep, 0);
    EXPECT_EQ(told, 1);
    if (c.kind >= 7) {
      EXPECT_EQ(GridBuf[0][0], nullptr) << "the tiles are freed";
    }
    if (c.kind >= 3 && c.kind <= 6) {
      EXPECT_EQ(FrozenBuf, nullptr) << "the frozen copy is freed";
    }
    EXPECT_EQ(Form1->ShowFrozen, c.kind == 1 ? 1 : 0);
    // The next tick shows the live world again, or the dark frozen frame
    // that a fade to black leaves.
    Form1->StartTransition(0);
    if (c.kind == 1) Form1->ShowFrozen = 1;
    FillStillBuf();
    Form1->DXTimer1Timer();
    EXPECT_EQ(Differences(c.kind == 1 ? Faded(180) : WithLine(Picture()), where), 0)
        << "after: " << where;
    Form1->ShowFrozen = 0;
  }
}

TEST_F(TransitionTest, FallingTilesTakeSpeedsThatSpreadByRow) {
  for (uint8_t kind : {uint8_t(13), uint8_t(14)}) {
    Form1->StartTransition(kind);
    Tick();
    for (int c = 0; c < GridColumns; ++c)
      for (int r = 0; r < GridRows; ++r) {
        const int32_t base = kind == 13 ? 30 - 2 * r : 2 * r;
        const int32_t spread = TileSpeed[size_t(c)][size_t(r)] - base;
        EXPECT_TRUE(spread == 0 || spread == 10 || spread == 20 || spread == 30)
            << int(kind) << " tile " << c << "," << r << " speed "
            << TileSpeed[size_t(c)][size_t(r)];
      }
    while (Form1->TransKind != 0) Tick();
  }
}

TEST_F(TransitionTest, FadeToBlackStaysFrozenUntilTheFadeIn) {
  for (int i = 0; i < 15; ++i) Tick();
  Form1->StartTransition(1);
  for (int i = 0; i < 15; ++i) Tick();
  ASSERT_EQ(Form1->ShowFrozen, 1);
  std::string where;
  for (int i = 0; i < 3; ++i) {
    FillStillBuf();  // whatever would be drawn, the frozen frame covers it
    Form1->DXTimer1Timer();
    EXPECT_EQ(Differences(Faded(180), where), 0) << where;
  }
  Form1->StartTransition(2);
  EXPECT_EQ(Form1->ShowFrozen, 0);
  Tick();
  EXPECT_EQ(Differences(Faded(180), where), 0) << "the live world, darkened: " << where;
  for (int i = 0; i < 14; ++i) Tick();
  EXPECT_EQ(Form1->TransKind, 0);
  Tick();
  EXPECT_EQ(Differences(WithLine(Picture()), where), 0) << where;
}

TEST_F(TransitionTest, FadeToBlackTellsBeforeItFreezes) {
  Form1->StartTransition(1);
  // What the callback draws (the fight's background) belongs to the frozen frame.
  Form1->OnTransitionDone = [] { std::fill(StillBuf, StillBuf + W * H, uint16_t(0x07E0)); };
  for (int i = 0; i < 15; ++i) Tick();
  ASSERT_NE(FrozenBuf, nullptr);
  EXPECT_EQ(FrozenBuf[W * 300 + 400], 0x07E0);
  EXPECT_EQ(FrozenBuf[0], 0x07E0);
}

TEST_F(TransitionTest, ANewTransitionTellsThePendingOneFirst) {
  struct TCase {
    uint8_t running;
    int ticks;
    uint8_t next;
    uint8_t step;
  };
  const TCase cases[] = {{1, 3, 2, 15}, {7, 1, 3, 1}, {4, 2, 0, 1}, {13, 5, 14, 20}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.running) + " then " + std::to_string(c.next));
    int first = 0, second = 0;
    Form1->StartTransition(c.running);
    Form1->OnTransitionDone = [&] { ++first; };
    for (int i = 0; i < c.ticks; ++i) Tick();
    Form1->StartTransition(c.next);
    EXPECT_EQ(first, 1) << "told at once, inside the start";
    EXPECT_EQ(Form1->TransKind, c.next);
    EXPECT_EQ(Form1->TransStep, c.step);
    EXPECT_EQ(Form1->ShowFrozen, 0);
    EXPECT_FALSE(Form1->OnTransitionDone);
    Form1->OnTransitionDone = [&] { ++second; };
    for (int i = 0; i < 20 && Form1->TransKind != 0; ++i) Tick();
    EXPECT_EQ(Form1->TransKind, 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, c.next == 0 ? 0 : 1);
    Form1->OnTransitionDone = nullptr;
  }
}

TEST_F(TransitionTest, AKindPastTheLastEndsAtOnce) {
  for (uint8_t kind : {uint8_t(15), uint8_t(200)}) {
    int told = 0;
    Form1->StartTransition(kind);
    Form1->OnTransitionDone = [&] { ++told; };
    Tick();
    EXPECT_EQ(Form1->TransKind, 0) << int(kind);
    EXPECT_EQ(told, 1) << int(kind);
    std::string where;
    EXPECT_EQ(Differences(WithLine(Picture()), where), 0) << where;
  }
}

TEST_F(TransitionTest, OnTheUnfadedMapTheFadesDarkenNothingButStillRun) {
  Player->MapNo = 11009;
  int told = 0;
  std::string where;
  Form1->StartTransition(1);
  Form1->OnTransitionDone = [&] { ++told; };
  for (int i = 0; i < 14; ++i) Tick();
  EXPECT_EQ(told, 0);
  Tick();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Form1->ShowFrozen, 1);
  EXPECT_EQ(Differences(Picture(), where), 0) << where;
  Form1->StartTransition(2);
  Form1->OnTransitionDone = [&] { ++told; };
  Tick();
  EXPECT_EQ(Differences(Picture(), where), 0) << where;
  for (int i = 0; i < 14; ++i) Tick();
  EXPECT_EQ(told, 2);
  EXPECT_EQ(Form1->TransKind, 0);
}
}  // namespace
