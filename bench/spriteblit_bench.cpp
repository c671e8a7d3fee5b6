// Every blit on the scalar reference, SSE2, AVX2 and AVX-512, against memcpy,
// pixman's matching composites and SDL2's 565 blits (its default paths and its
// run-length paths), in one run, and the opaque copies also through the
// library's exports; then the run-length sprites on the kinds of sprite
// the client draws, against SDL2's run-length path and the colour-key blit,
// and their addition (the hover highlight) on every path; and one row per
// path and kind of sprite (per_path/...) holding the run-length sprite, its
// floor (the C library's copy of exactly its opaque runs, and the same copy in
// 16-byte moves), SDL2's run-length blit and the alpha colour-key blits, with
// their ratios as counters.
// Ends with a summary of the ratios, each with the two figures it divides.
// With --benchmark_repetitions the summary uses the medians.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <emmintrin.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/run_failure.h"
#include "bench/thread_clock.h"
#include "spriteblit/blit_set.h"
#include "spriteblit/simd_blits.h"
#include "spriteblit/sprite_runs.h"

namespace {

using spriteblit::BlitSet;
using spriteblit::Config;
using spriteblit::Path;
using spriteblit::PathName;

// Where the sprite's transparent pixels lie: in runs of seven, scattered one
// by one (the worst case for run-length encoding), around a figure's
// silhouette (one or two opaque runs a row between long transparent ones), or
// in runs of 27.
enum class Content { Runs, Scattered, Figure, LongRuns };

struct Size {
  const char* name;
  int32_t w, h, x, y;
  Content content;
};

// Every blit runs at these. Odd widths and unaligned x among them; the last is
// larger than the last-level cache (two buffers of 32 MiB). At 32 x 32 and
// 800 x 600 source and destination rows are as wide as the picture, as in
// whole-frame copies; the other two are copies between buffers of different
// pitches.
const Size kSizes[] = {
    {"32x32", 32, 32, 0, 0, Content::Runs},
    {"255x256+1", 255, 256, 1, 0, Content::Runs},
    {"800x600", 800, 600, 0, 0, Content::Runs},
    {"4093x4096+3", 4093, 4096, 3, 0, Content::Runs},
};

// The keyed blits also run on sprites drawn at odd positions, about 30% key
// pixels, in runs and scattered, against SDL2's run-length paths.
const Size kSprites[] = {
    {"64x64@3,3", 64, 64, 3, 3, Content::Runs},
    {"256x256@5,5", 256, 256, 5, 5, Content::Runs},
    {"800x600@7,7", 800, 600, 7, 7, Content::Runs},
    {"64x64@3,3~scattered", 64, 64, 3, 3, Content::Scattered},
    {"256x256@5,5~scattered", 256, 256, 5, 5, Content::Scattered},
    {"800x600@7,7~scattered", 800, 600, 7, 7, Content::Scattered},
};

// The kinds of sprite the client draws, each of a figure layer's size at an
// odd position: a figure, key runs of 27 pixels, the 7-pixel runs of the
// sprites above, and short runs (each pixel key by a 30% chance: opaque runs
// of one to six pixels mostly, as on a dressed body's layers).
const Size kKinds[] = {
    {"figure", 80, 120, 3, 5, Content::Figure},
    {"long_runs", 80, 120, 3, 5, Content::LongRuns},
    {"scattered", 80, 120, 3, 5, Content::Runs},
    {"short_runs", 80, 120, 3, 5, Content::Scattered},
};

constexpr uint16_t kKey = 0;

// A standing figure scaled to w x h: a round head, a body with its arms that
// narrows towards the waist, and two legs apart; nothing in the top and bottom
// rows.
bool InFigure(int32_t x, int32_t y, int32_t w, int32_t h) {
  const double u = std::fabs((x + 0.5) / w - 0.5), v = (y + 0.5) / h;
  if (v < 0.04 || v > 0.97) return false;
  if (v < 0.22) {
    const double t = (v - 0.13) / 0.09;
    return u < 0.14 * std::sqrt(std::max(0.0, 1 - t * t));
  }
  if (v < 0.62) return u < 0.2 + 0.14 * std::sin(3.14159 * (v - 0.22) / 0.4);
  return u > 0.03 && u < 0.17;
}

// A source sprite and a destination large enough for it at (x, y), with rows
// a multiple of four bytes as pixman wants them.
struct Buffers {
  int32_t w, h, x, y;
  int32_t srcStride, dstStride;  // pixels
  std::vector<uint16_t> src, dst, copy;
  std::vector<uint8_t> alpha;
  // The source encoded as runs.
  std::vector<uint16_t> runs;
  std::vector<uint32_t> rowOffsets;
  // Each opaque run as a plain copy: its pixels in the encoding, and where
  // they go from the sprite's corner in the destination, in bytes.
  struct Span {
    size_t to;
    const uint16_t* from;
    size_t bytes;
  };
  std::vector<Span> spans;

  explicit Buffers(const Size& s) : w(s.w), h(s.h), x(s.x), y(s.y) {
    srcStride = (w + 1) & ~1;
    dstStride = (w + x + 1) & ~1;
    src.resize(static_cast<size_t>(srcStride) * h);
    dst.resize(static_cast<size_t>(dstStride) * (h + y));
    copy.resize(static_cast<size_t>(w) * h);
    alpha.resize(static_cast<size_t>(srcStride) * h);
    std::mt19937 rnd(42);
    // A third of the sprite is transparent: in runs of seven (i / 7 + row /
    // 5 picks every third run) or 27, or each pixel by a 30% chance; or all
    // around a figure.
    auto transparentAt = [&](int32_t i, int32_t row) {
      switch (s.content) {
        case Content::Runs:
          return (i / 7 + row / 5) % 3 == 0;
        case Content::Scattered:
          return rnd() % 10 < 3;
        case Content::Figure:
          return !InFigure(i, row, w, h);
        case Content::LongRuns:
          return (i / 27 + row / 5) % 3 == 0;
      }
      return false;
    };
    for (int32_t row = 0; row < h; ++row)
      for (int32_t i = 0; i < srcStride; ++i) {
        const bool transparent = transparentAt(i, row);
        src[static_cast<size_t>(row) * srcStride + i] =
            transparent ? kKey : static_cast<uint16_t>(rnd() | 1);
        alpha[static_cast<size_t>(row) * srcStride + i] = static_cast<uint8_t>(rnd() % 33);
      }
    for (auto& p : dst) p = static_cast<uint16_t>(rnd());
    runs.resize(spriteblit::RunsMaxWords(w, h));
    rowOffsets.resize(static_cast<size_t>(h));
    const int32_t words =
        spriteblit::RunsEncode(Config{true, kKey}, src.data(), SrcPitch(), w, h, runs.data(),
                               static_cast<uint32_t>(runs.size()), rowOffsets.data());
    runs.resize(static_cast<size_t>(std::max(words, 0)));
    for (size_t at = 0; at + 3 <= runs.size();) {
      const size_t row = runs[at], column = runs[at + 1], length = runs[at + 2];
      at += 3;
      spans.push_back({2 * (row * dstStride + column), runs.data() + at, 2 * length});
      at += length;
    }
  }
  int32_t SrcPitch() const { return srcStride * 2; }
  int32_t DstPitch() const { return dstStride * 2; }
  int32_t DstHeight() const { return h + y; }
  int64_t Pixels() const { return int64_t{w} * h; }
};

std::map<std::string, std::unique_ptr<Buffers>>& Pool() {
  static std::map<std::string, std::unique_ptr<Buffers>> pool;
  return pool;
}

Buffers& BuffersFor(const Size& s) {
  auto& b = Pool()[s.name];
  if (!b) b = std::make_unique<Buffers>(s);
  return *b;
}

// The loop holds the blit itself (no std::function), so that our calls and
// the references' pay the same for the harness.
template <class Blit>
void Register(const std::string& name, const Size& size, Blit blit, int64_t pixels = 0) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [size, blit, pixels](benchmark::State& state) {
                                 Buffers& b = BuffersFor(size);
                                 for (auto _ : state) {
                                   blit(b);
                                   benchmark::DoNotOptimize(b.dst.data());
                                   benchmark::ClobberMemory();
                                 }
                                 const int64_t n = pixels ? pixels : b.Pixels();
                                 state.SetItemsProcessed(state.iterations() * n);
                                 state.SetBytesProcessed(state.iterations() * n * 2);
                               })
      ->MinTime(0.2)
      ->Unit(benchmark::kMicrosecond);
}

const Config k565{true, kKey};

enum class Sprites { No, Yes };

struct ExportBench {
  const char* name;
  void (*run)(const BlitSet&, Buffers&);
  Sprites sprites = Sprites::No;
  bool reduces = false;
};

fv_Rect SourceRect(const Buffers& b) {
  return {0, 0, b.w, b.h};
}

fv_Rect HalfRect(const Buffers& b) {
  return {b.x, b.y, b.x + (b.w + 1) / 2, b.y + (b.h + 1) / 2};
}

const ExportBench kExports[] = {
    {"Normal_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Normal_Blt(k565, b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(), b.x, b.y, &r);
     }},
    {"Clipper_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.src.data(), b.DstPitch(),
                     b.SrcPitch(), b.x, b.y, &r);
     }},
    {"Clipper_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_ColorKey_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.src.data(),
                              b.DstPitch(), b.SrcPitch(), b.x, b.y, &r);
     },
     Sprites::Yes},
    {"Clipper_Alpha_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_Alpha_ColorKey_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.src.data(),
                                    b.DstPitch(), b.SrcPitch(), b.x, b.y, &r, 128);
     },
     Sprites::Yes},
    {"Clipper_BlackAlpha_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_BlackAlpha_ColorKey_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(),
                                         b.src.data(), b.DstPitch(), b.SrcPitch(), b.x, b.y, &r,
                                         16);
     }},
    {"Clipper_LightAlpha_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_LightAlpha_ColorKey_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(),
                                         b.src.data(), b.DstPitch(), b.SrcPitch(), b.x, b.y, &r,
                                         32);
     }},
    {"Clipper_AlphaChannel_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_AlphaChannel_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.src.data(),
                                  b.alpha.data(), b.DstPitch(), b.SrcPitch(), b.x, b.y, &r);
     }},
    {"Clipper_AlphaChannel_Blt2",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_AlphaChannel_Blt2(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.src.data(),
                                   b.alpha.data(), b.DstPitch(), b.SrcPitch(), b.x, b.y, &r,
                                   0x80FF4020);
     }},
    {"Clipper_Alpha_Fill",
     [](const BlitSet& s, Buffers& b) {
       s.Clipper_Alpha_Fill(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.DstPitch(), b.x, b.y,
                            b.w, b.h, 0x80282828);
     }},
    {"Reduce_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect from = SourceRect(b), to = HalfRect(b);
       s.Reduce_Blt(k565, b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(), &to, &from);
     },
     Sprites::No, true},
    {"Reduce_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect from = SourceRect(b), to = HalfRect(b);
       s.Reduce_ColorKey_Blt(k565, b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(), &to,
                             &from);
     },
     Sprites::No, true},
};

int64_t ReducedPixels(const Size& s) {
  return int64_t{(s.w + 1) / 2} * ((s.h + 1) / 2);
}

// pixman and SDL views of the same buffers.
struct PixmanImages {
  pixman_image_t* src;
  pixman_image_t* dst;
  pixman_image_t* alpha;
  pixman_image_t* solid;
};

PixmanImages& PixmanFor(Buffers& b) {
  static std::map<Buffers*, PixmanImages> images;
  auto it = images.find(&b);
  if (it != images.end()) return it->second;
  PixmanImages im{};
  im.src = pixman_image_create_bits(PIXMAN_r5g6b5, b.w, b.h,
                                    reinterpret_cast<uint32_t*>(b.src.data()), b.SrcPitch());
  im.dst = pixman_image_create_bits(PIXMAN_r5g6b5, b.w + b.x, b.DstHeight(),
                                    reinterpret_cast<uint32_t*>(b.dst.data()), b.DstPitch());
  // An a8 image needs rows of a multiple of four bytes.
  const int32_t alphaStride = (b.w + 3) & ~3;
  static std::vector<std::vector<uint8_t>> keep;
  keep.emplace_back(static_cast<size_t>(alphaStride) * b.h);
  for (int32_t y = 0; y < b.h; ++y)
    for (int32_t x = 0; x < b.w; ++x)
      keep.back()[static_cast<size_t>(y) * alphaStride + x] =
          static_cast<uint8_t>(b.alpha[static_cast<size_t>(y) * b.srcStride + x] * 255 / 32);
  im.alpha = pixman_image_create_bits(PIXMAN_a8, b.w, b.h,
                                      reinterpret_cast<uint32_t*>(keep.back().data()), alphaStride);
  const pixman_color_t colour{0x8080, 0x2828, 0x2828, 0x8080};
  im.solid = pixman_image_create_solid_fill(&colour);
  return images.emplace(&b, im).first->second;
}

// SDL's ways of drawing the same sprite, each a surface over the same pixels
// whose settings never change, so that no blit pays for SDL working out its
// blit (or, for the run-length ones, encoding the sprite) again: the first
// blit of each does that once, before the timing.
enum class SdlWay { Copy, Key, AlphaKey, KeyRle, AlphaKeyRle, Scaled, Count };

struct SdlSurfaces {
  SDL_Surface* src[static_cast<int>(SdlWay::Count)];
  SDL_Surface* dst;
};

SdlSurfaces& SdlFor(Buffers& b) {
  static std::map<Buffers*, SdlSurfaces> surfaces;
  auto it = surfaces.find(&b);
  if (it != surfaces.end()) return it->second;
  SdlSurfaces s{};
  s.dst = SDL_CreateRGBSurfaceWithFormatFrom(b.dst.data(), b.w + b.x, b.DstHeight(), 16,
                                             b.DstPitch(), SDL_PIXELFORMAT_RGB565);
  for (int i = 0; i < static_cast<int>(SdlWay::Count); ++i) {
    const SdlWay way = static_cast<SdlWay>(i);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(b.src.data(), b.w, b.h, 16, b.SrcPitch(),
                                                          SDL_PIXELFORMAT_RGB565);
    const bool key = way == SdlWay::Key || way == SdlWay::AlphaKey || way == SdlWay::KeyRle ||
                     way == SdlWay::AlphaKeyRle;
    const bool alpha = way == SdlWay::AlphaKey || way == SdlWay::AlphaKeyRle;
    SDL_SetColorKey(src, key ? SDL_TRUE : SDL_FALSE, kKey);
    SDL_SetSurfaceAlphaMod(src, alpha ? 128 : 255);
    SDL_SetSurfaceBlendMode(src, alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetSurfaceRLE(src, way == SdlWay::KeyRle || way == SdlWay::AlphaKeyRle ? 1 : 0);
    s.src[i] = src;
  }
  return surfaces.emplace(&b, s).first->second;
}

void SdlBlit(Buffers& b, SdlWay way) {
  SdlSurfaces& s = SdlFor(b);
  SDL_Rect to{b.x, b.y, b.w, b.h};
  SDL_BlitSurface(s.src[static_cast<int>(way)], nullptr, s.dst, &to);
}

std::vector<Path> Paths() {
  std::vector<Path> paths;
  for (Path p : {Path::Scalar, Path::Sse2, Path::Avx2, Path::Avx512})
    if (spriteblit::Runs(p)) paths.push_back(p);
  return paths;
}

// The sizes a blit runs at.
std::vector<const Size*> SizesOf(Sprites sprites) {
  std::vector<const Size*> sizes;
  for (const Size& s : kSizes) sizes.push_back(&s);
  if (sprites == Sprites::Yes)
    for (const Size& s : kSprites) sizes.push_back(&s);
  return sizes;
}

void RegisterAll() {
  for (const ExportBench& e : kExports)
    for (const Size* size : SizesOf(e.sprites))
      for (Path p : Paths()) {
        const BlitSet* set = &spriteblit::BlitsFor(p);
        auto run = e.run;
        Register(
            std::string(e.name) + "/" + PathName(p) + "/" + size->name, *size,
            [set, run](Buffers& b) { run(*set, b); }, e.reduces ? ReducedPixels(*size) : 0);
      }
  // The opaque copies as a program calls them: through the library's exports,
  // on the path it picked when it was loaded.
  for (const Size& size : kSizes) {
    const std::string tail = std::string("/") + size.name;
    Register("fv_Normal_Blt" + tail, size, [](Buffers& b) {
      const fv_Rect r = SourceRect(b);
      fv_Normal_Blt(b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(), b.x, b.y, &r);
    });
    Register("fv_Clipper_Blt" + tail, size, [](Buffers& b) {
      const fv_Rect r = SourceRect(b);
      fv_Clipper_Blt(b.dstStride, b.DstHeight(), b.dst.data(), b.src.data(), b.DstPitch(),
                     b.SrcPitch(), b.x, b.y, &r);
    });
  }
  for (const Size* size : SizesOf(Sprites::Yes)) {
    const std::string tail = std::string("/") + size->name;
    Register("memcpy" + tail, *size, [](Buffers& b) {
      std::memcpy(b.copy.data(), b.src.data(), static_cast<size_t>(b.Pixels()) * 2);
    });
    // The same rows copied one by one between the same buffers, with the
    // blit's pitches and at its position, where the block copy above moves
    // the pixels as one block into a buffer of their own. This is the
    // reference an opaque copy is held to.
    Register("memcpy_rows" + tail, *size, [](Buffers& b) {
      const uint16_t* from = b.src.data();
      uint16_t* to = b.dst.data() + static_cast<ptrdiff_t>(b.y) * b.dstStride + b.x;
      for (int32_t row = 0; row < b.h; ++row, from += b.srcStride, to += b.dstStride)
        std::memcpy(to, from, static_cast<size_t>(b.w) * 2);
    });
    Register("sdl_colorkey_565" + tail, *size, [](Buffers& b) { SdlBlit(b, SdlWay::Key); });
    Register("sdl_alpha_colorkey_565" + tail, *size,
             [](Buffers& b) { SdlBlit(b, SdlWay::AlphaKey); });
    Register("sdl_rle_colorkey_565" + tail, *size, [](Buffers& b) { SdlBlit(b, SdlWay::KeyRle); });
    Register("sdl_rle_alpha_colorkey_565" + tail, *size,
             [](Buffers& b) { SdlBlit(b, SdlWay::AlphaKeyRle); });
  }
  for (const Size& size : kKinds) {
    const std::string tail = std::string("/") + size.name;
    for (Path p : Paths()) {
      const BlitSet* set = &spriteblit::BlitsFor(p);
      Register(std::string("Clipper_Runs_Blt/") + PathName(p) + tail, size, [set](Buffers& b) {
        set->Clipper_Runs_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.DstPitch(), b.x,
                              b.y, b.w, b.h, b.runs.data(), static_cast<uint32_t>(b.runs.size()),
                              b.rowOffsets.data());
      });
      // The hover highlight's addition of the same runs, at its level.
      Register(std::string("Clipper_Runs_Add_Blt/") + PathName(p) + tail, size, [set](Buffers& b) {
        set->Clipper_Runs_Add_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(), b.DstPitch(), b.x,
                                  b.y, b.w, b.h, b.runs.data(),
                                  static_cast<uint32_t>(b.runs.size()), b.rowOffsets.data(), 17);
      });
    }
    Register("fv_Clipper_Runs_Blt" + tail, size, [](Buffers& b) {
      fv_Clipper_Runs_Blt(b.dstStride, b.DstHeight(), b.dst.data(), b.DstPitch(), b.x, b.y, b.w,
                          b.h, b.runs.data(), static_cast<uint32_t>(b.runs.size()),
                          b.rowOffsets.data());
    });
    Register("fv_Clipper_ColorKey_Blt" + tail, size, [](Buffers& b) {
      const fv_Rect r = SourceRect(b);
      fv_Clipper_ColorKey_Blt(b.dstStride, b.DstHeight(), b.dst.data(), b.src.data(), b.DstPitch(),
                              b.SrcPitch(), b.x, b.y, &r);
    });
    Register("sdl_rle_colorkey_565" + tail, size, [](Buffers& b) { SdlBlit(b, SdlWay::KeyRle); });
    Register("memcpy_rows" + tail, size, [](Buffers& b) {
      const uint16_t* from = b.src.data();
      uint16_t* to = b.dst.data() + static_cast<ptrdiff_t>(b.y) * b.dstStride + b.x;
      for (int32_t row = 0; row < b.h; ++row, from += b.srcStride, to += b.dstStride)
        std::memcpy(to, from, static_cast<size_t>(b.w) * 2);
    });
  }
  for (const Size& size : kSizes) {
    const std::string tail = std::string("/") + size.name;
    Register("pixman_src_0565_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_SRC, im.src, nullptr, im.dst, 0, 0, 0, 0, b.x, b.y, b.w,
                               b.h);
    });
    Register("pixman_add_0565_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_ADD, im.src, nullptr, im.dst, 0, 0, 0, 0, b.x, b.y, b.w,
                               b.h);
    });
    Register("pixman_over_n_8_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_OVER, im.solid, im.alpha, im.dst, 0, 0, 0, 0, b.x, b.y,
                               b.w, b.h);
    });
    Register("pixman_over_n_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_OVER, im.solid, nullptr, im.dst, 0, 0, 0, 0, b.x, b.y, b.w,
                               b.h);
    });
    Register("pixman_fill" + tail, size, [](Buffers& b) {
      pixman_fill(reinterpret_cast<uint32_t*>(b.dst.data()), b.DstPitch() / 4, 16, b.x, b.y, b.w,
                  b.h, 0x2945);
    });
    Register("sdl_copy_565" + tail, size, [](Buffers& b) { SdlBlit(b, SdlWay::Copy); });
    Register(
        "sdl_scaled_565" + tail, size,
        [](Buffers& b) {
          SdlSurfaces& s = SdlFor(b);
          SDL_Rect to{b.x, b.y, (b.w + 1) / 2, (b.h + 1) / 2};
          SDL_BlitScaled(s.src[static_cast<int>(SdlWay::Scaled)], nullptr, s.dst, &to);
        },
        ReducedPixels(size));
  }
}

// The floor of a run-length sprite: the C library's copy of exactly its
// opaque runs, nothing else read or written.
void CopyOpaqueRuns(Buffers& b) {
  uint8_t* corner =
      reinterpret_cast<uint8_t*>(b.dst.data() + static_cast<ptrdiff_t>(b.y) * b.dstStride + b.x);
  for (const Buffers::Span& s : b.spans) std::memcpy(corner + s.to, s.from, s.bytes);
}

// The same copy of exactly the opaque runs, moving 16 bytes at most at a
// time, as a path without wider registers (SSE2) must: the C library's copy
// above takes the widest the processor has, so that on a machine whose
// stores cost alike at 16 and 32 bytes its floor is out of that path's
// reach on long runs. Runs under 16 bytes take the library's two overlapping
// moves of 8, 4 or 2 bytes, longer ones 16 bytes at a time and one that ends
// at the run's end: the fewest stores there can be.
void CopyOpaqueRuns16(Buffers& b) {
  uint8_t* corner =
      reinterpret_cast<uint8_t*>(b.dst.data() + static_cast<ptrdiff_t>(b.y) * b.dstStride + b.x);
  for (const Buffers::Span& s : b.spans) {
    uint8_t* to = corner + s.to;
    const uint8_t* from = reinterpret_cast<const uint8_t*>(s.from);
    const size_t n = s.bytes;
    if (n < 16) {
      if (n != 0) spriteblit::CopyShortRow<16>(to, from, n);
      continue;
    }
    size_t i = 0;
    for (; i + 16 < n; i += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 16),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + n - 16)));
  }
}

// What a row per path and kind of sprite compares, in the order timed.
enum Contender { Ours, Floor, Floor16, SdlRle, OursAlpha, SdlRleAlpha, Contenders };
const char* const kContenderNames[Contenders] = {"ours",    "floor",     "floor_16",
                                                 "sdl_rle", "alpha_key", "sdl_rle_alpha"};

// One row per path and kind: the run-length sprite (ours), the floor, the
// floor in 16-byte moves (x_floor_16, shown beside the goals, not one of
// them), SDL2's run-length colour-key blit, and the alpha colour-key blit at
// 128 against SDL2's run-length one (its plain one, tens of times slower, is
// compared on the larger sprites above). They take turns within every
// iteration, a batch of each timed on the thread's processor clock, so that a
// load that comes and goes on a shared machine weighs on all of them alike;
// the iteration's time is ours, and every figure and ratio is a counter of
// the row.
void RegisterPerPath() {
  constexpr int kBatch = 32;
  for (const Size& kind : kKinds)
    for (Path p : Paths()) {
      if (p == Path::Scalar) continue;
      const BlitSet* set = &spriteblit::BlitsFor(p);
      const std::string name = std::string("per_path/") + PathName(p) + "/" + kind.name;
      benchmark::RegisterBenchmark(
          name.c_str(),
          [set, &kind](benchmark::State& state) {
            Buffers& b = BuffersFor(kind);
            const fv_Rect r = SourceRect(b);
            const auto run = [&](int which) {
              switch (which) {
                case Ours:
                  set->Clipper_Runs_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(),
                                        b.DstPitch(), b.x, b.y, b.w, b.h, b.runs.data(),
                                        static_cast<uint32_t>(b.runs.size()), b.rowOffsets.data());
                  break;
                case Floor:
                  CopyOpaqueRuns(b);
                  break;
                case Floor16:
                  CopyOpaqueRuns16(b);
                  break;
                case SdlRle:
                  SdlBlit(b, SdlWay::KeyRle);
                  break;
                case OursAlpha:
                  set->Clipper_Alpha_ColorKey_Blt(k565, b.dstStride, b.DstHeight(), b.dst.data(),
                                                  b.src.data(), b.DstPitch(), b.SrcPitch(), b.x,
                                                  b.y, &r, 128);
                  break;
                case SdlRleAlpha:
                  SdlBlit(b, SdlWay::AlphaKeyRle);
                  break;
              }
              benchmark::DoNotOptimize(b.dst.data());
              benchmark::ClobberMemory();
            };
            // SDL encodes its run-length surfaces on their first blit.
            for (int which = 0; which < Contenders; ++which) run(which);
            double spent[Contenders] = {};
            for (auto _ : state) {
              double ours = 0;
              for (int which = 0; which < Contenders; ++which) {
                const double start = ThreadSeconds();
                for (int i = 0; i < kBatch; ++i) run(which);
                const double took = ThreadSeconds() - start;
                spent[which] += took;
                if (which == Ours) ours = took;
              }
              state.SetIterationTime(ours);
            }
            const double pixels = static_cast<double>(state.iterations()) * kBatch * b.Pixels();
            double mpx[Contenders];
            for (int which = 0; which < Contenders; ++which) {
              mpx[which] = spent[which] > 0 ? pixels / spent[which] / 1e6 : 0;
              state.counters[kContenderNames[which]] = mpx[which];
            }
            const auto ratio = [&](int a, int c) { return mpx[c] > 0 ? mpx[a] / mpx[c] : 0; };
            state.counters["x_floor"] = ratio(Ours, Floor);
            state.counters["x_floor_16"] = ratio(Ours, Floor16);
            state.counters["x_sdl_rle"] = ratio(Ours, SdlRle);
            state.counters["alpha_x_sdl_rle"] = ratio(OursAlpha, SdlRleAlpha);
            state.SetItemsProcessed(state.iterations() * kBatch * b.Pixels());
          })
          ->UseManualTime()
          ->MinTime(0.1)
          ->Unit(benchmark::kMicrosecond);
    }
}

// Keeps the pixels per second of every benchmark for the summary: its one
// run, or with repetitions the median of them (never the mean, the standard
// deviation or the coefficient of variation, which come after it).
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      auto it = r.counters.find("items_per_second");
      if (it == r.counters.end()) continue;
      const std::string& name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name != "median") continue;
        medians = true;
      } else if (r.repetitions > 1) {
        continue;
      }
      rates[name] = it->second.value;
      for (const auto& [counter, value] : r.counters) counters[name][counter] = value.value;
    }
  }
  std::map<std::string, double> rates;
  std::map<std::string, std::map<std::string, double>> counters;
  bool medians = false;
};

// Millions of pixels per second of a benchmark; 0 when it did not run.
double Mpx(const std::map<std::string, double>& rates, const std::string& name) {
  auto it = rates.find(name);
  return it == rates.end() ? 0 : it->second / 1e6;
}

// The rows per path, each against its goals: the run-length sprite at 0.9x
// its floor or better on every path, and over SDL2's run-length blit by 1.5x
// on AVX-512 and 1.2x on AVX2; the alpha colour-key blit 4x SDL2's on both.
void PrintPerPath(const SummaryReporter& reporter) {
  struct Goals {
    Path path;
    double floor, sdl, alpha;
  };
  const Goals goals[] = {
      {Path::Sse2, 0.9, 0, 0}, {Path::Avx2, 0.9, 1.2, 4}, {Path::Avx512, 0.9, 1.5, 4}};
  std::printf(
      "\nThe client's sprites per path (80 x 120 at 3, 5), taking turns in one row each, Mpx/s; "
      "alpha 128\n");
  std::printf("%-7s %-10s %7s %7s %7s %8s %8s %8s %9s %8s %10s %6s\n", "path", "kind", "ours",
              "floor", "sdl_rle", "x_floor", "x_fl_16", "x_sdl", "alpha_key", "sdl_rle", "alpha_x",
              "goals");
  for (const Goals& g : goals)
    for (const Size& kind : kKinds) {
      const auto it =
          reporter.counters.find(std::string("per_path/") + PathName(g.path) + "/" + kind.name);
      if (it == reporter.counters.end()) continue;
      const auto at = [&](const char* counter) {
        const auto c = it->second.find(counter);
        return c == it->second.end() ? 0.0 : c->second;
      };
      const bool met =
          at("x_floor") >= g.floor && at("x_sdl_rle") >= g.sdl && at("alpha_x_sdl_rle") >= g.alpha;
      std::printf("%-7s %-10s %7.0f %7.0f %7.0f %7.2fx %7.2fx %7.2fx %9.0f %8.0f %9.2fx %6s\n",
                  PathName(g.path), kind.name, at("ours"), at("floor"), at("sdl_rle"),
                  at("x_floor"), at("x_floor_16"), at("x_sdl_rle"), at("alpha_key"),
                  at("sdl_rle_alpha"), at("alpha_x_sdl_rle"), met ? "met" : "missed");
    }
}

void PrintSummary(const SummaryReporter& reporter) {
  const auto& rates = reporter.rates;
  const std::string best = PathName(spriteblit::BestPath());
  const std::vector<Path> paths = Paths();
  std::printf("\nMillions of pixels per second (%s; %s is the path the library uses here)\n",
              reporter.medians ? "medians of the repetitions" : "one run each", best.c_str());
  std::printf("%-32s %-22s", "blit", "size");
  for (Path p : paths) std::printf(" %9s", PathName(p));
  std::printf(" %20s\n", (best + "/scalar").c_str());
  for (const ExportBench& e : kExports)
    for (const Size* s : SizesOf(e.sprites)) {
      const std::string base = std::string(e.name) + "/", tail = std::string("/") + s->name;
      const double scalar = Mpx(rates, base + "scalar" + tail);
      const double ours = Mpx(rates, base + best + tail);
      if (scalar == 0 && ours == 0) continue;
      std::printf("%-32s %-22s", e.name, s->name);
      for (Path p : paths) std::printf(" %9.0f", Mpx(rates, base + PathName(p) + tail));
      std::printf(" %19.2fx\n", scalar > 0 ? ours / scalar : 0.0);
    }
  struct Versus {
    const char* ours;
    const char* theirs;
  };
  const Versus versus[] = {
      {"Clipper_Blt", "memcpy"},
      {"Normal_Blt", "memcpy"},
      {"Clipper_Blt", "memcpy_rows"},
      {"Normal_Blt", "memcpy_rows"},
      {"Clipper_Blt", "pixman_src_0565_0565"},
      {"Clipper_Blt", "sdl_copy_565"},
      {"Clipper_ColorKey_Blt", "sdl_colorkey_565"},
      {"Clipper_ColorKey_Blt", "sdl_rle_colorkey_565"},
      {"Clipper_Alpha_ColorKey_Blt", "sdl_alpha_colorkey_565"},
      {"Clipper_Alpha_ColorKey_Blt", "sdl_rle_alpha_colorkey_565"},
      {"Clipper_LightAlpha_ColorKey_Blt", "pixman_add_0565_0565"},
      {"Clipper_AlphaChannel_Blt2", "pixman_over_n_8_0565"},
      {"Clipper_Alpha_Fill", "pixman_over_n_0565"},
      {"Clipper_Alpha_Fill", "pixman_fill"},
      {"Reduce_Blt", "sdl_scaled_565"},
  };
  std::printf("\nOurs (%s) against the references: ours / theirs, Mpx/s\n", best.c_str());
  std::printf("%-32s %-27s %-22s %9s %9s %9s\n", "ours", "against", "size", "ratio", "ours",
              "theirs");
  for (const Versus& v : versus)
    for (const Size* s : SizesOf(Sprites::Yes)) {
      const std::string tail = std::string("/") + s->name;
      const double ours = Mpx(rates, std::string(v.ours) + "/" + best + tail);
      const double theirs = Mpx(rates, v.theirs + tail);
      if (ours == 0 || theirs == 0) continue;
      std::printf("%-32s %-27s %-22s %8.2fx %9.0f %9.0f\n", v.ours, v.theirs, s->name,
                  ours / theirs, ours, theirs);
    }
  // The opaque copies are held to at least 0.9 of memcpy of the same rows, at
  // a small sprite, rows with a gap between them and a whole frame.
  constexpr double kTarget = 0.9;
  const char* targetSizes[] = {"32x32", "255x256+1", "800x600"};
  const std::string copies[] = {"Normal_Blt/" + best, "Clipper_Blt/" + best, "fv_Normal_Blt",
                                "fv_Clipper_Blt"};
  std::printf("\nOpaque copies against memcpy of the same rows (target %.1fx), Mpx/s\n", kTarget);
  std::printf("%-32s %-22s %9s %9s %9s %s\n", "ours", "size", "ratio", "ours", "memcpy_rows",
              "target");
  for (const std::string& copy : copies)
    for (const char* size : targetSizes) {
      const double ours = Mpx(rates, copy + "/" + size);
      const double theirs = Mpx(rates, std::string("memcpy_rows/") + size);
      if (ours == 0 || theirs == 0) continue;
      std::printf("%-32s %-22s %8.2fx %9.0f %11.0f %s\n", copy.c_str(), size, ours / theirs, ours,
                  theirs, ours / theirs >= kTarget ? "met" : "missed");
    }
  // The client's sprites: run-length encoded once, drawn through the export,
  // held to 1.5x SDL2's run-length path; the colour-key blit of the same
  // pixels beside them.
  constexpr double kRunsTarget = 1.5;
  std::printf(
      "\nThe client's sprites (80 x 120 at 3, 5): fv_Clipper_Runs_Blt against SDL2's run-length "
      "colour-key blit (target %.1fx), Mpx/s\n",
      kRunsTarget);
  std::printf("%-10s %9s %12s %12s %7s %13s %12s %9s\n", "kind", "runs/sdl", "runs", "sdl_rle",
              "target", "colorkey/sdl", "colorkey", "sdl_rle");
  for (const Size& kind : kKinds) {
    const std::string tail = std::string("/") + kind.name;
    const double runs = Mpx(rates, "fv_Clipper_Runs_Blt" + tail);
    const double sdl = Mpx(rates, "sdl_rle_colorkey_565" + tail);
    const double keyed = Mpx(rates, "fv_Clipper_ColorKey_Blt" + tail);
    if (runs == 0 || sdl == 0) continue;
    std::printf("%-10s %8.2fx %12.0f %12.0f %7s %12.2fx %12.0f %9.0f\n", kind.name, runs / sdl,
                runs, sdl, runs / sdl >= kRunsTarget ? "met" : "missed", keyed / sdl, keyed, sdl);
  }
  PrintPerPath(reporter);
  std::printf("\nClipper_Runs_Blt per path, Mpx/s\n%-10s", "kind");
  for (Path p : paths) std::printf(" %9s", PathName(p));
  std::printf(" %12s\n", "memcpy_rows");
  for (const Size& kind : kKinds) {
    const std::string tail = std::string("/") + kind.name;
    std::printf("%-10s", kind.name);
    for (Path p : paths)
      std::printf(" %9.0f", Mpx(rates, std::string("Clipper_Runs_Blt/") + PathName(p) + tail));
    std::printf(" %12.0f\n", Mpx(rates, "memcpy_rows" + tail));
  }
  std::printf("\nClipper_Runs_Add_Blt per path (level 17), Mpx/s\n%-10s", "kind");
  for (Path p : paths) std::printf(" %9s", PathName(p));
  std::printf(" %12s\n", "best/scalar");
  for (const Size& kind : kKinds) {
    const std::string tail = std::string("/") + kind.name;
    std::printf("%-10s", kind.name);
    for (Path p : paths)
      std::printf(" %9.0f", Mpx(rates, std::string("Clipper_Runs_Add_Blt/") + PathName(p) + tail));
    const double scalar = Mpx(rates, "Clipper_Runs_Add_Blt/scalar" + tail);
    const double fast = Mpx(rates, "Clipper_Runs_Add_Blt/" + best + tail);
    std::printf(" %11.2fx\n", scalar == 0 ? 0 : fast / scalar);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  RegisterPerPath();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter);
  benchmark::Shutdown();
  return RunFailed() ? 1 : 0;
}
