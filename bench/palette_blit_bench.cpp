// A character frame (8-bit palette picture, 160 x 160) drawn scaled onto an
// 800 x 600 buffer, 12 times a screen, by PaletteScaleBlit in each of its
// modes and at three scales, against a plain nearest-pixel scaled copy of
// the same rectangle from an already-paletted 16-bit copy of the frame. Each
// run reports nanoseconds per frame and the ratio to the plain copy at the
// same scale (registered first), on the per-pixel path and on the fastest
// vector path the processor runs (the run's label names it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "media/palette_blit.h"
#include "media/palette_rows.h"

namespace {

constexpr int32_t ScreenW = 800, ScreenH = 600;
constexpr int32_t FrameSide = 160;
constexpr int Frames = 12;

struct TFixture {
  TFixture()
      : screen(size_t(ScreenW) * ScreenH, 0x4208),
        indexed(size_t(FrameSide) * FrameSide),
        paletted(indexed.size()) {
    for (int i = 0; i < 256; ++i) palette[size_t(i)] = uint16_t(i == 0 ? 0 : i * 257 | 0x0821);
    for (int y = 0; y < FrameSide; ++y)
      for (int x = 0; x < FrameSide; ++x) {
        // A figure on a transparent ground, as character frames are.
        const int dx = x - FrameSide / 2, dy = y - FrameSide / 2;
        const uint8_t v = dx * dx + dy * dy < 70 * 70 ? uint8_t(1 + (x * 3 + y * 5) % 255) : 0;
        indexed[size_t(y * FrameSide + x)] = v;
        paletted[size_t(y * FrameSide + x)] = palette[v];
      }
  }
  std::vector<uint16_t> screen;
  std::vector<uint8_t> indexed;
  std::vector<uint16_t> paletted;
  std::array<uint16_t, 256> palette{};
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

TRect Place(int n, int32_t side) {
  const int32_t x = (n % 6) * 130 - 20, y = (n / 6) * 300 + 10;  // the first column is cut
  return TRect{x, y, x + side, y + side};
}

// The reference: each destination pixel from the source pixel at the same
// hundredths scale, clipped to the screen, no palette and no key; the
// columns looked up from a table made once per frame.
void PlainScaledCopy(TFixture& f, TRect dst, TRect src) {
  const int32_t sw = src.Right - src.Left, sh = src.Bottom - src.Top;
  const int32_t dw = dst.Right - dst.Left, dh = dst.Bottom - dst.Top;
  const int32_t xs = sw * 100 / dw, ys = sh * 100 / dh;
  const int32_t x0 = std::max(dst.Left, 0), y0 = std::max(dst.Top, 0);
  const int32_t x1 = std::min(dst.Right, ScreenW), y1 = std::min(dst.Bottom, ScreenH);
  uint16_t* out = f.screen.data();
  if (x1 <= x0) return;
  // The source column of every destination column once, as a fast copy would.
  std::array<int32_t, ScreenW> columns;
  for (int32_t x = x0; x < x1; ++x) columns[size_t(x - x0)] = (x - dst.Left) * xs / 100;
  for (int32_t y = y0; y < y1; ++y) {
    const uint16_t* row =
        f.paletted.data() + size_t(src.Top + (y - dst.Top) * ys / 100) * FrameSide + src.Left;
    uint16_t* d = out + size_t(y) * ScreenW + x0;
    for (int32_t i = 0; i < x1 - x0; ++i) d[i] = row[columns[size_t(i)]];
  }
}

std::map<int64_t, double> plainNsPerFrame;

template <typename Body>
void Screens(benchmark::State& state, int64_t side, Body body, bool isPlain = false) {
  const auto start = std::chrono::steady_clock::now();
  int64_t screens = 0;
  for (auto _ : state) {
    for (int n = 0; n < Frames; ++n) body(Place(n, int32_t(side)));
    benchmark::ClobberMemory();
    ++screens;
  }
  const double ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count()) /
                    double(screens * Frames);
  state.SetItemsProcessed(screens * Frames);
  state.counters["ns_per_frame"] = ns;
  if (isPlain) plainNsPerFrame[side] = ns;
  if (plainNsPerFrame.count(side)) state.counters["x_plain"] = ns / plainNsPerFrame[side];
}

void BM_PlainScaledCopy(benchmark::State& state) {
  TFixture& f = Fixture();
  Screens(
      state, state.range(0),
      [&](TRect dst) {
        PlainScaledCopy(f, dst, TRect{0, 0, FrameSide, FrameSide});
      },
      true);
}

// The fastest path this processor runs.
TPalettePath FastestPath() {
  TPalettePath fastest = TPalettePath::Scalar;
  for (TPalettePath p : {TPalettePath::Sse2, TPalettePath::Avx2, TPalettePath::Avx512})
    if (PalettePathRuns(p)) fastest = p;
  return fastest;
}

void BM_PaletteScaleBlit(benchmark::State& state) {
  TFixture& f = Fixture();
  const uint8_t mode = uint8_t(state.range(1));
  // 0 the per-pixel path, 1 the fastest the processor runs.
  const TPalettePath path = state.range(2) == 0 ? TPalettePath::Scalar : FastestPath();
  UsePalettePath(path);
  state.SetLabel(PalettePathName(path));
  Screens(state, state.range(0), [&](TRect dst) {
    TRect src{0, 0, FrameSide, FrameSide};
    PaletteScaleBlit(ScreenW, ScreenH, f.screen, f.indexed, f.palette, ScreenW * 2, FrameSide, dst,
                     src, mode, 0x80C06030, true);
  });
}

// Destination sides: shrunk, same size, enlarged.
void Args(benchmark::internal::Benchmark* b) {
  for (int64_t side : {96, 160, 240})
    for (int64_t mode = 0; mode <= 4; ++mode)
      for (int64_t path : {0, 1}) b->Args({side, mode, path});
}

}  // namespace

BENCHMARK(BM_PlainScaledCopy)->Arg(96)->Arg(160)->Arg(240);
BENCHMARK(BM_PaletteScaleBlit)->Apply(Args);
