// Every fast path against the scalar reference: thousands of seeded random
// blits, in both formats, over widths that reach every head and tail of the
// row walk. Each buffer's allocation ends right after the last byte a blit may
// touch (so ASan sees any read or write past it), and the bytes between rows
// and above the destination must come out unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "spriteblit/blit_set.h"
#include "spriteblit/sprite_runs.h"

namespace {

using spriteblit::BlitSet;
using spriteblit::Config;
using spriteblit::Path;

enum class Export {
  Normal,
  Clipper,
  ColorKey,
  Alpha,
  BlackAlpha,
  LightAlpha,
  AlphaChannel,
  AlphaChannel2,
  Fill,
  Reduce,
  ReduceColorKey,
  Runs,
  LyingRuns,
  RunsAdd,
  LyingRunsAdd,
};

const char* Name(Export e) {
  static const char* names[] = {"Normal_Blt",
                                "Clipper_Blt",
                                "Clipper_ColorKey_Blt",
                                "Clipper_Alpha_ColorKey_Blt",
                                "Clipper_BlackAlpha_ColorKey_Blt",
                                "Clipper_LightAlpha_ColorKey_Blt",
                                "Clipper_AlphaChannel_Blt",
                                "Clipper_AlphaChannel_Blt2",
                                "Clipper_Alpha_Fill",
                                "Reduce_Blt",
                                "Reduce_ColorKey_Blt",
                                "Clipper_Runs_Blt",
                                "Clipper_Runs_Blt_lying",
                                "Clipper_Runs_Add_Blt",
                                "Clipper_Runs_Add_Blt_lying"};
  return names[static_cast<int>(e)];
}

// A pixel buffer inside one allocation: `above` spare rows before row 0, and
// nothing after the last pixel of row `rows - 1` that lies in `usedWidth`.
struct Buffer {
  std::vector<uint8_t> bytes;
  size_t origin = 0;
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t rows = 0;

  uint16_t* Pixels() { return reinterpret_cast<uint16_t*>(bytes.data() + origin); }
  uint8_t* Bytes() { return bytes.data() + origin; }

  // Whether byte i belongs to a pixel of the width x rows surface.
  bool OnSurface(size_t i) const {
    if (i < origin) return false;
    const size_t at = i - origin;
    return at / pitch < static_cast<size_t>(rows) && at % pitch < static_cast<size_t>(2 * width);
  }
};

class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  int32_t In(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(engine_);
  }
  bool Chance(int percent) { return In(0, 99) < percent; }
  uint32_t Bits() { return engine_(); }

 private:
  std::mt19937 engine_;
};

// Rectangle widths: mostly 1..17, where heads and tails of 8- and 16-pixel
// groups meet; often up to 70, through the heads and tails of 32-pixel groups;
// now and then rows long enough for the copies' runs of four whole groups.
int32_t Width(Random& rnd) {
  const int32_t roll = rnd.In(0, 99);
  if (roll < 60) return rnd.In(1, 17);
  if (roll < 88) return rnd.In(18, 70);
  return rnd.In(71, 300);
}

Buffer MakeBuffer(Random& rnd, int32_t width, int32_t rows, int32_t usedWidth, bool rgb565,
                  uint16_t key) {
  Buffer b;
  b.width = width;
  b.rows = rows;
  b.pitch = 2 * width + (rnd.Chance(50) ? 0 : 2 * rnd.In(1, 9)) + (rnd.Chance(10) ? 1 : 0);
  b.origin = static_cast<size_t>(rnd.In(0, 2)) * b.pitch;
  b.bytes.resize(b.origin + static_cast<size_t>(rows - 1) * b.pitch + 2 * usedWidth);
  for (auto& byte : b.bytes) byte = static_cast<uint8_t>(rnd.Bits());
  // Pixels are laid down where the pitch puts them, which for an odd pitch
  // is at odd addresses.
  const int keyShare = rnd.Chance(20) ? 90 : rnd.In(0, 40);
  for (int32_t y = 0; y < rows; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const size_t at = b.origin + static_cast<size_t>(y) * b.pitch + 2 * static_cast<size_t>(x);
      if (at + 2 > b.bytes.size()) break;
      uint16_t v = static_cast<uint16_t>(rnd.Bits());
      if (!rgb565) v &= 0x7FFF;
      if (rnd.Chance(keyShare)) v = key;
      std::memcpy(&b.bytes[at], &v, 2);
    }
  return b;
}

struct Case {
  Config cfg;
  Export what;
  Buffer dst, src, map;
  int32_t dstW = 0, dstH = 0, dstX = 0, dstY = 0, x = 0, y = 0, w = 0, h = 0;
  fv_Rect srcRect{}, dstRect{};
  uint32_t value = 0;
  // A run-length sprite of w x h: its words, allocated to the last one, and
  // its row offsets.
  std::vector<uint16_t> runs;
  std::vector<uint32_t> rowOffsets;

  std::string Describe() const {
    return std::string(Name(what)) + (cfg.Is565 ? " 565" : " 555") + " key " +
           std::to_string(cfg.ColorKey16) + " dst " + std::to_string(dstW) + "x" +
           std::to_string(dstH) + " pitch " + std::to_string(dst.pitch) + " at " +
           std::to_string(dstX) + "," + std::to_string(dstY) + " src (" +
           std::to_string(srcRect.left) + "," + std::to_string(srcRect.top) + "," +
           std::to_string(srcRect.right) + "," + std::to_string(srcRect.bottom) + ") pitch " +
           std::to_string(src.pitch) + " dstRect (" + std::to_string(dstRect.left) + "," +
           std::to_string(dstRect.top) + "," + std::to_string(dstRect.right) + "," +
           std::to_string(dstRect.bottom) + ") fill " + std::to_string(x) + "," +
           std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h) + " value " +
           std::to_string(value);
  }
};

uint32_t Value(Random& rnd, Export what) {
  switch (what) {
    case Export::Alpha:
    case Export::LightAlpha:
      return rnd.Chance(10) ? rnd.Bits() : static_cast<uint32_t>(rnd.In(0, 300));
    case Export::BlackAlpha:
    case Export::RunsAdd:
    case Export::LyingRunsAdd:
      return rnd.Chance(10) ? rnd.Bits() : static_cast<uint32_t>(rnd.In(0, 40));
    default:
      return rnd.Bits();
  }
}

fv_Rect RandomRect(Random& rnd, int32_t w, int32_t h) {
  const int32_t left = rnd.In(0, 5), top = rnd.In(0, 3);
  if (rnd.Chance(3)) return {left + w, top, left, top + h};
  return {left, top, left + w, top + h};
}

Case MakeCase(Random& rnd, Export what) {
  Case c;
  c.what = what;
  c.cfg.Is565 = rnd.Chance(50);
  c.cfg.ColorKey16 = static_cast<uint16_t>(rnd.Chance(50) ? 0 : rnd.Bits() & 0x7FFF);
  c.value = Value(rnd, what);
  const bool is565 = c.cfg.Is565;
  const uint16_t key = c.cfg.ColorKey16;

  if (what == Export::Reduce || what == Export::ReduceColorKey) {
    const int32_t sw = Width(rnd), sh = rnd.In(1, 9), dw = Width(rnd), dh = rnd.In(1, 9);
    c.srcRect = RandomRect(rnd, sw, sh);
    c.dstRect = RandomRect(rnd, dw, dh);
    if (rnd.Chance(3)) c.dstRect.right = c.dstRect.left;
    c.src = MakeBuffer(rnd, c.srcRect.left + sw + 2, c.srcRect.top + sh, c.srcRect.left + sw, is565,
                       key);
    c.dst = MakeBuffer(rnd, c.dstRect.left + dw + 2, c.dstRect.top + dh, c.dstRect.left + dw, is565,
                       key);
    return c;
  }
  const bool lying = what == Export::LyingRuns || what == Export::LyingRunsAdd;
  if (what == Export::Runs || what == Export::RunsAdd || lying) {
    c.w = Width(rnd);
    c.h = rnd.In(1, 9);
    c.src = MakeBuffer(rnd, c.w, c.h, c.w, is565, key);
    c.runs.resize(spriteblit::RunsMaxWords(c.w, c.h));
    c.rowOffsets.resize(static_cast<size_t>(c.h));
    const int32_t words =
        spriteblit::RunsEncode(c.cfg, c.src.Pixels(), c.src.pitch, c.w, c.h, c.runs.data(),
                               static_cast<uint32_t>(c.runs.size()), c.rowOffsets.data());
    c.runs.resize(static_cast<size_t>(std::max(words, 0)));
    if (lying) {
      // Rows, starts and lengths overwritten, often with large values; rows
      // sent elsewhere or past the end; the words cut short.
      const int32_t edits = rnd.In(1, 8);
      for (int32_t e = 0; e < edits && !c.runs.empty(); ++e) {
        uint16_t& word =
            c.runs[static_cast<size_t>(rnd.In(0, static_cast<int32_t>(c.runs.size()) - 1))];
        word = static_cast<uint16_t>(rnd.Chance(30) ? 0xFFFF - rnd.In(0, 3) : rnd.In(0, 2 * c.w));
      }
      for (uint32_t& offset : c.rowOffsets)
        if (rnd.Chance(20))
          offset = rnd.Chance(50)
                       ? static_cast<uint32_t>(rnd.In(0, static_cast<int32_t>(c.runs.size()) + 3))
                       : rnd.Bits();
      if (rnd.Chance(50))
        c.runs.resize(static_cast<size_t>(rnd.In(0, static_cast<int32_t>(c.runs.size()))));
    }
    c.runs.shrink_to_fit();
    c.dstW = rnd.Chance(3) ? 0 : Width(rnd);
    c.dstH = rnd.In(1, 9);
    c.dstX = rnd.In(-c.w - 2, c.dstW + 1);
    c.dstY = rnd.In(-c.h - 2, c.dstH + 1);
    c.dst = MakeBuffer(rnd, std::max(c.dstW, 1), c.dstH, std::max(c.dstW, 1), is565, key);
    return c;
  }
  if (what == Export::Fill) {
    c.dstW = Width(rnd);
    c.dstH = rnd.In(1, 6);
    c.w = rnd.Chance(5) ? rnd.In(-3, 0) : Width(rnd);
    c.h = rnd.Chance(5) ? rnd.In(-3, 0) : rnd.In(1, 7);
    c.x = rnd.In(-c.w - 2, c.dstW + 1);
    c.y = rnd.In(-c.h - 2, c.dstH + 1);
    c.dst = MakeBuffer(rnd, c.dstW, c.dstH, c.dstW, is565, key);
    return c;
  }
  const int32_t w = Width(rnd), h = rnd.In(1, 6);
  c.srcRect = RandomRect(rnd, w, h);
  if (rnd.Chance(3)) c.srcRect.bottom = c.srcRect.top;
  const int32_t right = std::max(c.srcRect.left, c.srcRect.right);
  const int32_t bottom = std::max(c.srcRect.top + 1, c.srcRect.bottom);
  c.src = MakeBuffer(rnd, right + rnd.In(0, 3), bottom, right, is565, key);
  // One alpha byte per source pixel, rows srcPitch / 2 bytes apart; mostly
  // within the 0..32 scale, now and then above it.
  c.map.pitch = c.src.pitch / 2;
  c.map.bytes.resize(static_cast<size_t>(bottom - 1) * c.map.pitch + right);
  for (auto& a : c.map.bytes)
    a = static_cast<uint8_t>(rnd.Chance(5) ? rnd.In(33, 255) : rnd.In(0, 32));
  if (what == Export::Normal) {
    c.dstX = rnd.In(0, 4);
    c.dstY = rnd.In(0, 3);
    c.dstW = c.dstX + w + rnd.In(0, 2);
    c.dstH = c.dstY + h;
    c.dst = MakeBuffer(rnd, c.dstW, c.dstH, c.dstX + w, is565, key);
    return c;
  }
  c.dstW = rnd.Chance(3) ? 0 : Width(rnd);
  c.dstH = rnd.In(1, 6);
  c.dstX = rnd.In(-w - 2, c.dstW + 1);
  c.dstY = rnd.In(-h - 2, c.dstH + 1);
  c.dst = MakeBuffer(rnd, std::max(c.dstW, 1), c.dstH, std::max(c.dstW, 1), is565, key);
  return c;
}

void RunBlit(const BlitSet& set, Case& c, Buffer& dst) {
  const Config& k = c.cfg;
  uint16_t* d = dst.Pixels();
  const uint16_t* s = c.src.Pixels();
  const uint8_t* m = c.map.Bytes();
  const int32_t dp = dst.pitch, sp = c.src.pitch;
  switch (c.what) {
    case Export::Normal:
      return set.Normal_Blt(k, d, s, dp, sp, c.dstX, c.dstY, &c.srcRect);
    case Export::Clipper:
      return set.Clipper_Blt(k, c.dstW, c.dstH, d, s, dp, sp, c.dstX, c.dstY, &c.srcRect);
    case Export::ColorKey:
      return set.Clipper_ColorKey_Blt(k, c.dstW, c.dstH, d, s, dp, sp, c.dstX, c.dstY, &c.srcRect);
    case Export::Alpha:
      return set.Clipper_Alpha_ColorKey_Blt(k, c.dstW, c.dstH, d, s, dp, sp, c.dstX, c.dstY,
                                            &c.srcRect, c.value);
    case Export::BlackAlpha:
      return set.Clipper_BlackAlpha_ColorKey_Blt(k, c.dstW, c.dstH, d, s, dp, sp, c.dstX, c.dstY,
                                                 &c.srcRect, c.value);
    case Export::LightAlpha:
      return set.Clipper_LightAlpha_ColorKey_Blt(k, c.dstW, c.dstH, d, s, dp, sp, c.dstX, c.dstY,
                                                 &c.srcRect, c.value);
    case Export::AlphaChannel:
      return set.Clipper_AlphaChannel_Blt(k, c.dstW, c.dstH, d, s, m, dp, sp, c.dstX, c.dstY,
                                          &c.srcRect);
    case Export::AlphaChannel2:
      return set.Clipper_AlphaChannel_Blt2(k, c.dstW, c.dstH, d, s, m, dp, sp, c.dstX, c.dstY,
                                           &c.srcRect, c.value);
    case Export::Fill:
      return set.Clipper_Alpha_Fill(k, c.dstW, c.dstH, d, dp, c.x, c.y, c.w, c.h, c.value);
    case Export::Reduce:
      return set.Reduce_Blt(k, d, s, dp, sp, &c.dstRect, &c.srcRect);
    case Export::ReduceColorKey:
      return set.Reduce_ColorKey_Blt(k, d, s, dp, sp, &c.dstRect, &c.srcRect);
    case Export::Runs:
    case Export::LyingRuns:
      return set.Clipper_Runs_Blt(k, c.dstW, c.dstH, d, dp, c.dstX, c.dstY, c.w, c.h, c.runs.data(),
                                  static_cast<uint32_t>(c.runs.size()), c.rowOffsets.data());
    case Export::RunsAdd:
    case Export::LyingRunsAdd:
      return set.Clipper_Runs_Add_Blt(k, c.dstW, c.dstH, d, dp, c.dstX, c.dstY, c.w, c.h,
                                      c.runs.data(), static_cast<uint32_t>(c.runs.size()),
                                      c.rowOffsets.data(), c.value);
  }
}

// A suite run once per fast path, skipped where the processor has not got it.
class SpriteblitOnePath : public testing::TestWithParam<Path> {
 protected:
  void SetUp() override {
    if (!spriteblit::Runs(GetParam()))
      GTEST_SKIP() << "this processor cannot run the " << spriteblit::PathName(GetParam())
                   << " path";
  }
};

auto FastPaths() {
  return testing::Values(Path::Sse2, Path::Avx2, Path::Avx512);
}

std::string FastPathName(const testing::TestParamInfo<Path>& info) {
  return spriteblit::PathName(info.param);
}

class SpriteblitFastPaths : public testing::TestWithParam<std::tuple<Path, Export>> {};

INSTANTIATE_TEST_SUITE_P(
    EveryExport, SpriteblitFastPaths,
    testing::Combine(FastPaths(),
                     testing::Values(Export::Normal, Export::Clipper, Export::ColorKey,
                                     Export::Alpha, Export::BlackAlpha, Export::LightAlpha,
                                     Export::AlphaChannel, Export::AlphaChannel2, Export::Fill,
                                     Export::Reduce, Export::ReduceColorKey, Export::Runs,
                                     Export::LyingRuns, Export::RunsAdd, Export::LyingRunsAdd)),
    [](const auto& info) {
      return std::string(spriteblit::PathName(std::get<0>(info.param))) + "_" +
             Name(std::get<1>(info.param));
    });

TEST_P(SpriteblitFastPaths, EqualsTheReferenceAndStaysInsideTheBuffers) {
  const auto [path, what] = GetParam();
  if (!spriteblit::Runs(path))
    GTEST_SKIP() << "this processor cannot run the " << spriteblit::PathName(path) << " path";
  // The same seeded cases for every path.
  Random rnd(0x5B1u + static_cast<uint32_t>(what) * 7919u);
  const BlitSet& fast = spriteblit::BlitsFor(path);
  for (int i = 0; i < 2500; ++i) {
    Case c = MakeCase(rnd, what);
    const Buffer before = c.dst;
    Buffer expected = c.dst;
    RunBlit(spriteblit::ReferenceBlits(), c, expected);
    const bool clipped =
        c.what != Export::Normal && c.what != Export::Reduce && c.what != Export::ReduceColorKey;
    for (size_t b = 0; clipped && b < before.bytes.size(); ++b) {
      if (!before.OnSurface(b)) {
        ASSERT_EQ(expected.bytes[b], before.bytes[b])
            << "reference, case " << i << ": " << c.Describe();
      }
    }
    Buffer actual = c.dst;
    RunBlit(fast, c, actual);
    ASSERT_EQ(actual.bytes, expected.bytes)
        << spriteblit::PathName(path) << ", case " << i << ": " << c.Describe();
  }
}

// The alpha blend takes a way of its own at 0 (nothing changes), 128 (the
// channels' average) and 256 (the source's pixels), and the general one
// between: each, and the values around them and those whose low 16 bits
// give them, against the reference on random sprites.
class SpriteblitAlphaValues : public SpriteblitOnePath {};

INSTANTIATE_TEST_SUITE_P(EveryPath, SpriteblitAlphaValues, FastPaths(), FastPathName);

TEST_P(SpriteblitAlphaValues, EachWayOfTheBlendEqualsTheReference) {
  const Path path = GetParam();
  const BlitSet& fast = spriteblit::BlitsFor(path);
  const uint32_t values[] = {0,   1,   2,   3,   4,   63,  64,      127,     128,
                             129, 192, 254, 255, 256, 257, 0x10000, 0x10080, 0xFFFF};
  Random rnd(0xA1F4u);
  for (const uint32_t value : values)
    for (int i = 0; i < 400; ++i) {
      Case c = MakeCase(rnd, Export::Alpha);
      c.value = value;
      Buffer expected = c.dst;
      RunBlit(spriteblit::ReferenceBlits(), c, expected);
      Buffer actual = c.dst;
      RunBlit(fast, c, actual);
      ASSERT_EQ(actual.bytes, expected.bytes)
          << spriteblit::PathName(path) << ", case " << i << ": " << c.Describe();
    }
}

// Runs of every length from one pixel to well past eight registers of the
// widest path, alone in their row or after another run, at a few columns of
// rows whose pitch moves each row's start against the registers; the
// destination's allocation ends with the last pixel drawn.
class SpriteblitRunLengths : public SpriteblitOnePath {};

INSTANTIATE_TEST_SUITE_P(EveryPath, SpriteblitRunLengths, FastPaths(), FastPathName);

TEST_P(SpriteblitRunLengths, EachLengthEqualsTheReference) {
  const Path path = GetParam();
  const BlitSet& fast = spriteblit::BlitsFor(path);
  Random rnd(0x2E7u);
  for (int32_t length = 1; length <= 300; ++length)
    for (const int32_t lead : {0, 1, 3, 18})
      for (const bool second : {false, true}) {
        Case c;
        c.what = Export::Runs;
        c.cfg = Config{true, 0};
        // Three rows: the run alone after `lead` key pixels, or after a run
        // of five and a gap of two; the next row starts one pixel further in.
        c.w = lead + length + 9;
        c.h = 3;
        c.src.width = c.w;
        c.src.rows = c.h;
        c.src.pitch = 2 * c.w;
        c.src.bytes.assign(static_cast<size_t>(c.src.pitch) * c.h, 0);
        for (int32_t y = 0; y < c.h; ++y) {
          uint16_t* row = c.src.Pixels() + static_cast<size_t>(y) * c.w;
          const int32_t from = lead + y;
          for (int32_t x = 0; x < length && from + x < c.w; ++x)
            row[from + x] = static_cast<uint16_t>(rnd.Bits() | 1);
          if (second && from >= 7)
            for (int32_t x = from - 7; x < from - 2; ++x) row[x] = static_cast<uint16_t>(x + 1);
        }
        c.runs.resize(spriteblit::RunsMaxWords(c.w, c.h));
        c.rowOffsets.resize(static_cast<size_t>(c.h));
        const int32_t words =
            spriteblit::RunsEncode(c.cfg, c.src.Pixels(), c.src.pitch, c.w, c.h, c.runs.data(),
                                   static_cast<uint32_t>(c.runs.size()), c.rowOffsets.data());
        ASSERT_GT(words, 0);
        c.runs.resize(static_cast<size_t>(words));
        c.dstX = rnd.In(0, 3);
        c.dstY = 0;
        c.dstW = c.dstX + c.w;
        c.dstH = c.h;
        c.dst.width = c.dstW;
        c.dst.rows = c.h;
        c.dst.pitch = 2 * c.dstW + 2 * rnd.In(0, 5);
        c.dst.bytes.resize(static_cast<size_t>(c.h - 1) * c.dst.pitch + 2 * c.dstW);
        for (auto& byte : c.dst.bytes) byte = static_cast<uint8_t>(rnd.Bits());
        Buffer expected = c.dst;
        RunBlit(spriteblit::ReferenceBlits(), c, expected);
        Buffer actual = c.dst;
        RunBlit(fast, c, actual);
        ASSERT_EQ(actual.bytes, expected.bytes)
            << spriteblit::PathName(path) << ", run of " << length << " after " << lead
            << (second ? " and another run" : "") << ": " << c.Describe();
      }
}

}  // namespace
