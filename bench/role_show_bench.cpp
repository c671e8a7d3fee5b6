// Crowds of characters of 10 layers each (frames of 80 x 120 palette
// pixels, figure-shaped: one opaque run a row, dyed, placed and hover-tested)
// drawn by Trole_show into the 800 x 600 frame buffer as the character pass
// draws them, a figure whose box lies off the view skipped whole:
// - CrowdOfFigures: 800 figures, all on the screen;
// - CrowdedScreen: the realistic crowded screen, 150 figures on the screen
//   and 650 off it;
// - AllOffScreen: 800 figures, all off the screen;
// - SdlRunLengthReference: the frames of CrowdedScreen's 150 (the same
//   frames, converted with the same dyes) through SDL2's run-length
//   colour-key blit, measured in the same run. It draws no hover highlight:
//   the mouse at (401, 301) lies over a few figures, whose layers the
//   client draws a second time, added at strength 17 of 32 (lit_layers
//   counts them);
// - SdlRunLengthReferenceLit: the same with those layers added once more
//   through SDL2's additive blend (alpha 0x8C), the highlight's output;
// - CrowdedScreenAgainstSdl: CrowdedScreen and SdlRunLengthReference in
//   turn, screen by screen, and the ratio of their times;
// - RunsReferenceAgainstSdl: the same frames, converted as there, drawn by
//   the frame cache's own blit (the library's opaque runs) and nothing
//   else, in turn with SdlRunLengthReference: what the crowded screen
//   would cost without its bookkeeping.
// - CrowdedScreenAgainstRuns: CrowdedScreen and those frames through the
//   blit alone, in turn: runs_over_ours is the share of the crowded screen
//   that its blits take, its bookkeeping the rest, told within one run
//   whatever speed the machine gives that run.
// The frame loop ticks every 30 ms; each reports the time of one such
// screen as a share of that tick (tick_share = 1 would leave no time for
// anything else).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/run_failure.h"
#include "core/mouse_records.h"
#include "media/figure_blits.h"
#include "media/figure_frame_cache.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tools/jma_writer.h"
#include "tools/program_folder.h"
#include "world/characters/human.h"

namespace {

constexpr int Layers = 10, Frames = 4, DyeKinds = 9;
constexpr double TickSeconds = 0.030;

JmaAction Layer(int32_t id) {
  JmaAction a;
  a.name = std::to_string(id) + ".act";
  a.framesPerPose = {Frames};
  for (int32_t f = 0; f < Frames; ++f) {
    JmaFrameSpec frame;
    frame.canvasWidth = 128;
    frame.canvasHeight = 128;
    frame.anchorX = 24;
    frame.anchorY = 8;
    frame.width = 80;
    frame.height = 120;
    for (uint32_t y = 0; y < frame.height; ++y)
      for (uint32_t x = 0; x < frame.width; ++x) {
        // A figure on a transparent ground, as character frames are.
        const int32_t dx = int32_t(x) - 40, dy = int32_t(y) - 60;
        frame.pixels.push_back(dx * dx * 4 + dy * dy < 56 * 56 ? uint8_t(1 + (x + y * 3 + f) % 250)
                                                               : 0);
      }
    a.frames.push_back(frame);
  }
  for (uint32_t i = 0; i < 256; ++i) a.palette[i] = i * 0x010203u;
  return a;
}

struct TCrowd {
  TCrowd(int onScreen, int offScreen) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    buffer.assign(size_t(draw.SurfaceWidth()) * size_t(draw.SurfaceHeight()), 0x4208);
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
    PicDB = &store;
    mouse.X = 401;
    mouse.Y = 301;
    fMouse = &mouse;
    for (int l = 0; l < Layers; ++l) {
      const std::string name = "layer" + std::to_string(l);
      actions.push_back(Layer(1000 + l));
      const JmaFiles files = EncodeJma({actions.back()});
      folder.Write("jma\\" + name + ".jma", files.jma);
      folder.Write("jma\\" + name + ".jxa", files.jxa);
      sets.push_back(std::make_unique<Trole_show>(name, uint8_t(60 + l)));
    }
    // Feet from (40, 100) to (760, 560): every layer wholly on the screen.
    for (int i = 0; i < onScreen; ++i) Add(40 + (i * 37) % 720, 100 + (i * 53) % 460, i);
    // Around the view, up to 3,000 pixels away on every side.
    for (int i = 0; i < offScreen; ++i) {
      const int side = i % 4, along = (i * 53) % 3800 - 1500;
      const int away = 200 + (i * 31) % 2800;
      if (side == 0) Add(-away, along, i);
      if (side == 1) Add(800 + away, along, i);
      if (side == 2) Add(along, -away, i);
      if (side == 3) Add(along, 600 + away + 100, i);
    }
  }
  ~TCrowd() {
    PicDB = nullptr;
    fMouse = nullptr;
  }
  void Add(int x, int y, int i) {
    auto h = std::make_unique<THuman>();
    h->ScreenX = x;
    h->ScreenY = y;
    h->Ground = 2;
    h->Dyes.fill(uint8_t(i % DyeKinds));
    humans.push_back(std::move(h));
  }
  // One screen as the character pass draws it, one reading of the clock and
  // one hold of the converted frames a figure; the layers lit under the
  // mouse are counted.
  void Draw(uint8_t frame) {
    lit = 0;
    for (auto& h : humans) {
      if (h->FigureOffView()) continue;
      h->FigureBox = TRect{};
      const uint32_t now = GetTickCount();
      TFigureBlitsHold hold;
      for (int l = 0; l < Layers; ++l) {
        uint8_t count = 0, st = frame;
        sets[size_t(l)]->Draw(1000 + l, 0, count, st, *h, true, frame, 1, 255, 0, false, now);
        lit += sets[size_t(l)]->Hover;
      }
    }
  }
  int lit = 0;
  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
  TfMouse mouse;
  std::vector<JmaAction> actions;
  std::vector<std::unique_ptr<Trole_show>> sets;
  std::vector<std::unique_ptr<THuman>> humans;
};

void SetCounters(benchmark::State& state, std::chrono::steady_clock::time_point start, int figures,
                 int onScreen, int lit) {
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["tick_share"] =
      spent.count() / double(std::max<int64_t>(state.iterations(), 1)) / TickSeconds;
  state.counters["figures"] = figures;
  state.counters["on_screen"] = onScreen;
  state.counters["layers"] = Layers;
  state.counters["lit_layers"] = lit;
}

void RunCrowd(benchmark::State& state, int onScreen, int offScreen) {
  TCrowd crowd(onScreen, offScreen);
  // A first screen, as the one before it, places every figure once.
  crowd.Draw(0);
  uint8_t frame = 1;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    crowd.Draw(frame);
    frame = uint8_t((frame + 1) % Frames);
    benchmark::DoNotOptimize(crowd.buffer.data());
  }
  SetCounters(state, start, onScreen + offScreen, onScreen, crowd.lit);
}

void BM_CrowdOfFigures(benchmark::State& state) {
  RunCrowd(state, 800, 0);
}
BENCHMARK(BM_CrowdOfFigures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrowdedScreen(benchmark::State& state) {
  RunCrowd(state, 150, 650);
}
BENCHMARK(BM_CrowdedScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AllOffScreen(benchmark::State& state) {
  RunCrowd(state, 0, 800);
}
BENCHMARK(BM_AllOffScreen)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The frames of the crowded screen's 150, converted as the figures' dyes
// and the drawing's hidden entries make them, each an SDL surface with
// pixel 0 as its run-length key, blitted where the figures stand; with
// `lit`, the layers whose drawn pixel lies under the mouse added once more.
struct TSdlCrowd {
  static constexpr int OnScreen = 150;
  explicit TSdlCrowd(bool lit) : lit(lit), crowd(OnScreen, 0) {
    target = SDL_CreateRGBSurfaceWithFormatFrom(
        crowd.buffer.data(), crowd.draw.SurfaceWidth(), crowd.draw.SurfaceHeight(), 16,
        crowd.draw.SurfaceWidth() * 2, SDL_PIXELFORMAT_RGB565);
    for (int l = 0; l < Layers; ++l)
      for (int f = 0; f < Frames; ++f)
        for (int d = 0; d < DyeKinds; ++d) {
          const JmaAction& a = crowd.actions[size_t(l)];
          std::array<uint8_t, JmaPaletteSize> colours{};
          for (size_t i = 0; i < 256; ++i)
            for (size_t c = 0; c < 3; ++c) colours[i * 4 + c] = uint8_t(a.palette[i] >> (8 * c));
          std::array<uint8_t, 45> dyes{};
          dyes.fill(uint8_t(d));
          Trole_show::ApplyDyes(colours, dyes, false);
          for (size_t e : {254u, 255u}) {
            colours[e * 4] = 0;
            colours[e * 4 + 1] = 255;
            colours[e * 4 + 2] = 0;
          }
          std::array<uint16_t, 256> palette{};
          Trole_show::PaletteTo16(colours, palette);
          const JmaFrameSpec& frame = a.frames[size_t(f)];
          std::vector<uint16_t> converted;
          for (uint8_t p : frame.pixels) converted.push_back(palette[p]);
          pixels.push_back(std::move(converted));
          SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
              pixels.back().data(), int(frame.width), int(frame.height), 16, int(frame.width) * 2,
              SDL_PIXELFORMAT_RGB565);
          SDL_SetColorKey(s, SDL_TRUE, 0);
          SDL_SetSurfaceRLE(s, 1);
          frames.push_back(s);
          SDL_Surface* added = SDL_CreateRGBSurfaceWithFormatFrom(
              pixels.back().data(), int(frame.width), int(frame.height), 16, int(frame.width) * 2,
              SDL_PIXELFORMAT_RGB565);
          SDL_SetColorKey(added, SDL_TRUE, 0);
          SDL_SetSurfaceBlendMode(added, SDL_BLENDMODE_ADD);
          SDL_SetSurfaceAlphaMod(added, 0x8C);
          addedFrames.push_back(added);
          const TFigureFrameKey key{uint64_t(pixels.size()), 0, frame.width, frame.height, 0};
          if (TFigureFrame* made = runs.Add(key, int32_t(frame.width), int32_t(frame.height))) {
            made->Pixels = pixels.back();
            runs.Finish(*made);
          }
          runKeys.push_back(key);
        }
    // Found once all are made: making more may move them.
    for (const TFigureFrameKey& key : runKeys) runFrames.push_back(runs.Find(key));
    Draw(0);  // SDL encodes the runs on the first blit
  }
  ~TSdlCrowd() {
    for (SDL_Surface* s : frames) SDL_FreeSurface(s);
    for (SDL_Surface* s : addedFrames) SDL_FreeSurface(s);
    SDL_FreeSurface(target);
  }
  // The places: the frame's top-left corner from the feet, as the figure's.
  const JmaFrameSpec& Layout() const { return crowd.actions[0].frames[0]; }
  int32_t Dx() const { return -Layout().canvasWidth / 2 + Layout().anchorX; }
  int32_t Dy() const { return -Layout().canvasHeight + Layout().anchorY + 32; }
  // The client lights a layer whose pixel under the mouse is drawn; every
  // frame has the same figure, so that is a matter of the place alone.
  bool UnderMouse(const THuman& h) const {
    const JmaFrameSpec& layout = Layout();
    const int32_t x = crowd.mouse.X - (h.ScreenX + Dx()), y = crowd.mouse.Y - (h.ScreenY + Dy());
    return lit && x > 0 && x < int32_t(layout.width) && y > 0 && y < int32_t(layout.height) &&
           layout.pixels[size_t(y) * layout.width + size_t(x)] != 0;
  }
  void Draw(int f) {
    const JmaFrameSpec& layout = Layout();
    litLayers = 0;
    for (size_t i = 0; i < crowd.humans.size(); ++i) {
      const THuman& h = *crowd.humans[i];
      const bool hovered = UnderMouse(h);
      for (int l = 0; l < Layers; ++l) {
        const size_t frame = At(l, f, int(i % DyeKinds));
        SDL_Rect to{h.ScreenX + Dx(), h.ScreenY + Dy(), int(layout.width), int(layout.height)};
        SDL_BlitSurface(frames[frame], nullptr, target, &to);
        if (!hovered) continue;
        to = SDL_Rect{h.ScreenX + Dx(), h.ScreenY + Dy(), int(layout.width), int(layout.height)};
        SDL_BlitSurface(addedFrames[frame], nullptr, target, &to);
        ++litLayers;
      }
    }
  }
  // The same frames at the same places through the frame cache's blit.
  void DrawRuns(int f) {
    for (size_t i = 0; i < crowd.humans.size(); ++i) {
      const THuman& h = *crowd.humans[i];
      for (int l = 0; l < Layers; ++l)
        if (const TFigureFrame* frame = runFrames[At(l, f, int(i % DyeKinds))])
          DrawFigureFrame(*frame, crowd.buffer.data(), crowd.draw.SurfaceWidth(),
                          crowd.draw.SurfaceHeight(), h.ScreenX + Dx(), h.ScreenY + Dy());
    }
  }
  static size_t At(int l, int f, int d) { return size_t((l * Frames + f) * DyeKinds + d); }
  bool lit;
  TCrowd crowd;
  TFigureFrameCache runs;
  std::vector<TFigureFrameKey> runKeys;
  std::vector<const TFigureFrame*> runFrames;  // by layer, frame and dye
  SDL_Surface* target = nullptr;
  std::vector<std::vector<uint16_t>> pixels;
  std::vector<SDL_Surface*> frames, addedFrames;  // by layer, frame and dye
  int litLayers = 0;
};

void SdlRunLength(benchmark::State& state, bool lit) {
  TSdlCrowd sdl(lit);
  int f = 1;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    sdl.Draw(f);
    f = (f + 1) % Frames;
    benchmark::DoNotOptimize(sdl.crowd.buffer.data());
  }
  SetCounters(state, start, TSdlCrowd::OnScreen, TSdlCrowd::OnScreen, sdl.litLayers);
}

void BM_SdlRunLengthReference(benchmark::State& state) {
  SdlRunLength(state, false);
}
BENCHMARK(BM_SdlRunLengthReference)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SdlRunLengthReferenceLit(benchmark::State& state) {
  SdlRunLength(state, true);
}
BENCHMARK(BM_SdlRunLengthReferenceLit)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two screens drawn in turn, screen after screen, each timed apart:
// whatever else the machine runs falls on both alike, so that their ratio
// holds on a loaded machine. Each is given the frame number to draw; the
// counters are named "<first>_ms", "<second>_ms" and
// "<second>_over_<first>" (above 1: the first is faster).
template <typename TFirst, typename TSecond>
void InTurn(benchmark::State& state, const std::string& first, TFirst&& drawFirst,
            const std::string& second, TSecond&& drawSecond) {
  using TClock = std::chrono::steady_clock;
  TClock::duration firstSpent{}, secondSpent{};
  uint8_t frame = 1;
  for (auto _ : state) {
    const TClock::time_point t0 = TClock::now();
    drawFirst(frame);
    const TClock::time_point t1 = TClock::now();
    drawSecond(frame);
    secondSpent += TClock::now() - t1;
    firstSpent += t1 - t0;
    frame = uint8_t((frame + 1) % Frames);
  }
  const double n = double(std::max<int64_t>(state.iterations(), 1));
  const double firstMs = std::chrono::duration<double, std::milli>(firstSpent).count() / n;
  const double secondMs = std::chrono::duration<double, std::milli>(secondSpent).count() / n;
  state.counters[first + "_ms"] = firstMs;
  state.counters[second + "_ms"] = secondMs;
  state.counters[second + "_over_" + first] = firstMs > 0 ? secondMs / firstMs : 0;
}

// The drawings timed in turn below, each given the frame to draw.
auto DrawingOurs(TCrowd& crowd) {
  return [&crowd](uint8_t f) {
    crowd.Draw(f);
    benchmark::DoNotOptimize(crowd.buffer.data());
  };
}
auto DrawingSdl(TSdlCrowd& sdl) {
  return [&sdl](uint8_t f) {
    sdl.Draw(f);
    benchmark::DoNotOptimize(sdl.crowd.buffer.data());
  };
}
auto DrawingRuns(TSdlCrowd& sdl) {
  return [&sdl](uint8_t f) {
    sdl.DrawRuns(f);
    benchmark::DoNotOptimize(sdl.crowd.buffer.data());
  };
}
// The blit alone has nothing to measure unless every frame was kept: the
// program fails then.
void NeedEveryRunFrame(benchmark::State& state, const TSdlCrowd& sdl) {
  if (sdl.runFrames.empty() || std::count(sdl.runFrames.begin(), sdl.runFrames.end(), nullptr) != 0)
    FailRun(state, "a frame was not kept");
}

// The crowded screen and the plain SDL reference of its frames in turn;
// sdl_over_ours is the reference's time over ours (above 1: ours is faster).
void BM_CrowdedScreenAgainstSdl(benchmark::State& state) {
  TCrowd ours(150, 650);
  ours.Draw(0);
  TSdlCrowd sdl(false);
  InTurn(state, "ours", DrawingOurs(ours), "sdl", DrawingSdl(sdl));
}
BENCHMARK(BM_CrowdedScreenAgainstSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frames alone through the frame cache's blit, and the plain SDL
// reference, in turn; sdl_over_runs above 1: the blit is faster.
void BM_RunsReferenceAgainstSdl(benchmark::State& state) {
  TSdlCrowd sdl(false);
  NeedEveryRunFrame(state, sdl);
  InTurn(state, "runs", DrawingRuns(sdl), "sdl", DrawingSdl(sdl));
}
BENCHMARK(BM_RunsReferenceAgainstSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

// The crowded screen and its frames through the frame cache's blit alone,
// in turn; runs_over_ours below 1 by the share its bookkeeping takes (and
// the lit layers, which the blit alone leaves out).
void BM_CrowdedScreenAgainstRuns(benchmark::State& state) {
  TCrowd ours(150, 650);
  ours.Draw(0);
  TSdlCrowd runs(false);
  NeedEveryRunFrame(state, runs);
  InTurn(state, "ours", DrawingOurs(ours), "runs", DrawingRuns(runs));
}
BENCHMARK(BM_CrowdedScreenAgainstRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
