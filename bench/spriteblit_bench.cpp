// Every blit on the scalar reference, SSE2 and AVX2, against memcpy, pixman's
// matching composites and SDL2's 565 blits, in one run; ends with a summary of
// the ratios.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "spriteblit/blit_set.h"

namespace {

using spriteblit::BlitSet;
using spriteblit::Config;
using spriteblit::Path;

struct Size {
  const char* name;
  int32_t w, h, x;
};

// Odd widths and unaligned x among them; the last is larger than the
// last-level cache (two buffers of 32 MiB). At 32 x 32 and 800 x 600 source
// and destination rows are as wide as the picture, as in whole-frame copies;
// the other two are copies between buffers of different pitches.
const Size kSizes[] = {
    {"32x32", 32, 32, 0},
    {"255x256+1", 255, 256, 1},
    {"800x600", 800, 600, 0},
    {"4093x4096+3", 4093, 4096, 3},
};

constexpr uint16_t kKey = 0;

// A source sprite and a destination large enough for it at x, with rows a
// multiple of four bytes as pixman wants them.
struct Buffers {
  int32_t w, h, x;
  int32_t srcStride, dstStride;  // pixels
  std::vector<uint16_t> src, dst, copy;
  std::vector<uint8_t> alpha;

  explicit Buffers(const Size& s) : w(s.w), h(s.h), x(s.x) {
    srcStride = (w + 1) & ~1;
    dstStride = (w + x + 1) & ~1;
    src.resize(static_cast<size_t>(srcStride) * h);
    dst.resize(static_cast<size_t>(dstStride) * h);
    copy.resize(static_cast<size_t>(w) * h);
    alpha.resize(static_cast<size_t>(srcStride) * h);
    std::mt19937 rnd(42);
    // A third of the sprite is transparent, in runs, as sprites are.
    for (int32_t y = 0; y < h; ++y)
      for (int32_t i = 0; i < srcStride; ++i) {
        const bool transparent = (i / 7 + y / 5) % 3 == 0;
        src[static_cast<size_t>(y) * srcStride + i] =
            transparent ? kKey : static_cast<uint16_t>(rnd() | 1);
        alpha[static_cast<size_t>(y) * srcStride + i] = static_cast<uint8_t>(rnd() % 33);
      }
    for (auto& p : dst) p = static_cast<uint16_t>(rnd());
  }
  int32_t SrcPitch() const { return srcStride * 2; }
  int32_t DstPitch() const { return dstStride * 2; }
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

const char* PathName(Path p) {
  switch (p) {
    case Path::Scalar:
      return "scalar";
    case Path::Sse2:
      return "sse2";
    case Path::Avx2:
      return "avx2";
  }
  return "";
}

using Blit = std::function<void(Buffers&)>;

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

struct ExportBench {
  const char* name;
  std::function<void(const BlitSet&, Buffers&)> run;
  bool reduces = false;
};

const fv_Rect SourceRect(const Buffers& b) {
  return {0, 0, b.w, b.h};
}

const ExportBench kExports[] = {
    {"Normal_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Normal_Blt(k565, b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(), b.x, 0, &r);
     }},
    {"Clipper_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_Blt(k565, b.dstStride, b.h, b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(),
                     b.x, 0, &r);
     }},
    {"Clipper_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_ColorKey_Blt(k565, b.dstStride, b.h, b.dst.data(), b.src.data(), b.DstPitch(),
                              b.SrcPitch(), b.x, 0, &r);
     }},
    {"Clipper_Alpha_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_Alpha_ColorKey_Blt(k565, b.dstStride, b.h, b.dst.data(), b.src.data(),
                                    b.DstPitch(), b.SrcPitch(), b.x, 0, &r, 128);
     }},
    {"Clipper_BlackAlpha_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_BlackAlpha_ColorKey_Blt(k565, b.dstStride, b.h, b.dst.data(), b.src.data(),
                                         b.DstPitch(), b.SrcPitch(), b.x, 0, &r, 16);
     }},
    {"Clipper_LightAlpha_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_LightAlpha_ColorKey_Blt(k565, b.dstStride, b.h, b.dst.data(), b.src.data(),
                                         b.DstPitch(), b.SrcPitch(), b.x, 0, &r, 32);
     }},
    {"Clipper_AlphaChannel_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_AlphaChannel_Blt(k565, b.dstStride, b.h, b.dst.data(), b.src.data(),
                                  b.alpha.data(), b.DstPitch(), b.SrcPitch(), b.x, 0, &r);
     }},
    {"Clipper_AlphaChannel_Blt2",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect r = SourceRect(b);
       s.Clipper_AlphaChannel_Blt2(k565, b.dstStride, b.h, b.dst.data(), b.src.data(),
                                   b.alpha.data(), b.DstPitch(), b.SrcPitch(), b.x, 0, &r,
                                   0x80FF4020);
     }},
    {"Clipper_Alpha_Fill",
     [](const BlitSet& s, Buffers& b) {
       s.Clipper_Alpha_Fill(k565, b.dstStride, b.h, b.dst.data(), b.DstPitch(), b.x, 0, b.w, b.h,
                            0x80282828);
     }},
    {"Reduce_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect from = SourceRect(b), to{b.x, 0, b.x + (b.w + 1) / 2, (b.h + 1) / 2};
       s.Reduce_Blt(k565, b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(), &to, &from);
     },
     true},
    {"Reduce_ColorKey_Blt",
     [](const BlitSet& s, Buffers& b) {
       const fv_Rect from = SourceRect(b), to{b.x, 0, b.x + (b.w + 1) / 2, (b.h + 1) / 2};
       s.Reduce_ColorKey_Blt(k565, b.dst.data(), b.src.data(), b.DstPitch(), b.SrcPitch(), &to,
                             &from);
     },
     true},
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
  im.dst = pixman_image_create_bits(PIXMAN_r5g6b5, b.w + b.x, b.h,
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

struct SdlSurfaces {
  SDL_Surface* src;
  SDL_Surface* dst;
};

SdlSurfaces& SdlFor(Buffers& b) {
  static std::map<Buffers*, SdlSurfaces> surfaces;
  auto it = surfaces.find(&b);
  if (it != surfaces.end()) return it->second;
  SdlSurfaces s{SDL_CreateRGBSurfaceWithFormatFrom(b.src.data(), b.w, b.h, 16, b.SrcPitch(),
                                                   SDL_PIXELFORMAT_RGB565),
                SDL_CreateRGBSurfaceWithFormatFrom(b.dst.data(), b.w + b.x, b.h, 16, b.DstPitch(),
                                                   SDL_PIXELFORMAT_RGB565)};
  return surfaces.emplace(&b, s).first->second;
}

void SdlBlit(Buffers& b, bool key, int alpha) {
  SdlSurfaces& s = SdlFor(b);
  SDL_SetColorKey(s.src, key ? SDL_TRUE : SDL_FALSE, kKey);
  SDL_SetSurfaceAlphaMod(s.src, static_cast<Uint8>(alpha));
  SDL_SetSurfaceBlendMode(s.src, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_Rect to{b.x, 0, b.w, b.h};
  SDL_BlitSurface(s.src, nullptr, s.dst, &to);
}

void RegisterAll() {
  std::vector<Path> paths{Path::Scalar, Path::Sse2};
  if (spriteblit::CpuHasAvx2()) paths.push_back(Path::Avx2);
  for (const ExportBench& e : kExports)
    for (const Size& size : kSizes)
      for (Path p : paths) {
        const BlitSet& set = spriteblit::BlitsFor(p);
        auto run = e.run;
        Register(
            std::string(e.name) + "/" + PathName(p) + "/" + size.name, size,
            [&set, run](Buffers& b) { run(set, b); }, e.reduces ? ReducedPixels(size) : 0);
      }
  for (const Size& size : kSizes) {
    const std::string tail = std::string("/") + size.name;
    Register("memcpy" + tail, size, [](Buffers& b) {
      std::memcpy(b.copy.data(), b.src.data(), static_cast<size_t>(b.Pixels()) * 2);
    });
    Register("pixman_src_0565_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_SRC, im.src, nullptr, im.dst, 0, 0, 0, 0, b.x, 0, b.w,
                               b.h);
    });
    Register("pixman_add_0565_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_ADD, im.src, nullptr, im.dst, 0, 0, 0, 0, b.x, 0, b.w,
                               b.h);
    });
    Register("pixman_over_n_8_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_OVER, im.solid, im.alpha, im.dst, 0, 0, 0, 0, b.x, 0, b.w,
                               b.h);
    });
    Register("pixman_over_n_0565" + tail, size, [](Buffers& b) {
      PixmanImages& im = PixmanFor(b);
      pixman_image_composite32(PIXMAN_OP_OVER, im.solid, nullptr, im.dst, 0, 0, 0, 0, b.x, 0, b.w,
                               b.h);
    });
    Register("pixman_fill" + tail, size, [](Buffers& b) {
      pixman_fill(reinterpret_cast<uint32_t*>(b.dst.data()), b.DstPitch() / 4, 16, b.x, 0, b.w, b.h,
                  0x2945);
    });
    Register("sdl_copy_565" + tail, size, [](Buffers& b) { SdlBlit(b, false, 255); });
    Register("sdl_colorkey_565" + tail, size, [](Buffers& b) { SdlBlit(b, true, 255); });
    Register("sdl_alpha_colorkey_565" + tail, size, [](Buffers& b) { SdlBlit(b, true, 128); });
    Register(
        "sdl_scaled_565" + tail, size,
        [](Buffers& b) {
          SdlSurfaces& s = SdlFor(b);
          SDL_SetColorKey(s.src, SDL_FALSE, kKey);
          SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_NONE);
          SDL_Rect to{b.x, 0, (b.w + 1) / 2, (b.h + 1) / 2};
          SDL_BlitScaled(s.src, nullptr, s.dst, &to);
        },
        ReducedPixels(size));
  }
}

// Keeps the pixels per second of every run for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      auto it = r.counters.find("items_per_second");
      if (it != r.counters.end()) rates[r.run_name.function_name] = it->second.value;
    }
  }
  std::map<std::string, double> rates;
};

double Ratio(const std::map<std::string, double>& rates, const std::string& a,
             const std::string& b) {
  auto x = rates.find(a), y = rates.find(b);
  if (x == rates.end() || y == rates.end() || y->second == 0) return 0;
  return x->second / y->second;
}

void PrintSummary(const std::map<std::string, double>& rates) {
  const std::string best = spriteblit::CpuHasAvx2() ? "avx2" : "sse2";
  std::printf("\nRatios (pixels per second; %s is the path the library uses here)\n", best.c_str());
  std::printf("%-34s %-12s %9s %9s %9s\n", "blit", "size", "sse2/ref", "avx2/ref", "Mpx/s");
  for (const ExportBench& e : kExports)
    for (const Size& s : kSizes) {
      const std::string base = std::string(e.name) + "/";
      const std::string tail = std::string("/") + s.name;
      auto rate = rates.find(base + best + tail);
      std::printf("%-34s %-12s %8.2fx %8.2fx %9.0f\n", e.name, s.name,
                  Ratio(rates, base + "sse2" + tail, base + "scalar" + tail),
                  Ratio(rates, base + "avx2" + tail, base + "scalar" + tail),
                  rate == rates.end() ? 0.0 : rate->second / 1e6);
    }
  struct Versus {
    const char* ours;
    const char* theirs;
  };
  const Versus versus[] = {
      {"Clipper_Blt", "memcpy"},
      {"Normal_Blt", "memcpy"},
      {"Clipper_Blt", "pixman_src_0565_0565"},
      {"Clipper_Blt", "sdl_copy_565"},
      {"Clipper_ColorKey_Blt", "sdl_colorkey_565"},
      {"Clipper_Alpha_ColorKey_Blt", "sdl_alpha_colorkey_565"},
      {"Clipper_LightAlpha_ColorKey_Blt", "pixman_add_0565_0565"},
      {"Clipper_AlphaChannel_Blt2", "pixman_over_n_8_0565"},
      {"Clipper_Alpha_Fill", "pixman_over_n_0565"},
      {"Clipper_Alpha_Fill", "pixman_fill"},
      {"Reduce_Blt", "sdl_scaled_565"},
  };
  std::printf("\n%-34s %-24s",
              "ours ("
              "best path)",
              "against");
  for (const Size& s : kSizes) std::printf(" %12s", s.name);
  std::printf("\n");
  for (const Versus& v : versus) {
    std::printf("%-34s %-24s", v.ours, v.theirs);
    for (const Size& s : kSizes) {
      const std::string tail = std::string("/") + s.name;
      std::printf(" %11.2fx", Ratio(rates, std::string(v.ours) + "/" + best + tail,
                                    std::string(v.theirs) + tail));
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.rates);
  benchmark::Shutdown();
  return 0;
}
