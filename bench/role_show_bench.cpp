// A crowded map: 800 characters of 10 layers each (8,000 frames of 80 x 120
// palette pixels, dyed, placed and hover-tested) drawn by Trole_show into the
// 800 x 600 frame buffer. The frame loop ticks every 30 ms; the benchmark
// reports the time of one such screen as a share of that tick
// (tick_share = 1 would leave no time for anything else).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_records.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tools/jma_writer.h"
#include "tools/program_folder.h"
#include "world/characters/human.h"

namespace {

constexpr int Figures = 800, Layers = 10;
constexpr double TickSeconds = 0.030;

JmaAction Layer(int32_t id) {
  JmaAction a;
  a.name = std::to_string(id) + ".act";
  a.framesPerPose = {4};
  for (int32_t f = 0; f < 4; ++f) {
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
  TCrowd() {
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
      const JmaFiles files = EncodeJma({Layer(1000 + l)});
      folder.Write("jma\\" + name + ".jma", files.jma);
      folder.Write("jma\\" + name + ".jxa", files.jxa);
      sets.push_back(std::make_unique<Trole_show>(name, uint8_t(60 + l)));
    }
    for (int i = 0; i < Figures; ++i) {
      auto h = std::make_unique<THuman>();
      h->ScreenX = (i * 37) % 840 - 20;
      h->ScreenY = (i * 53) % 660;
      h->Ground = 2;
      h->Dyes.fill(uint8_t(i % 9));
      humans.push_back(std::move(h));
    }
  }
  ~TCrowd() {
    PicDB = nullptr;
    fMouse = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
  TfMouse mouse;
  std::vector<std::unique_ptr<Trole_show>> sets;
  std::vector<std::unique_ptr<THuman>> humans;
};

void BM_CrowdOfFigures(benchmark::State& state) {
  TCrowd crowd;
  uint8_t frame = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (auto& h : crowd.humans)
      for (int l = 0; l < Layers; ++l) {
        uint8_t count = 0, st = frame;
        crowd.sets[size_t(l)]->Draw(1000 + l, 0, count, st, *h, true, frame, 1, 255, 0, false);
      }
    frame = uint8_t((frame + 1) % 4);
    benchmark::DoNotOptimize(crowd.buffer.data());
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["tick_share"] =
      spent.count() / double(std::max<int64_t>(state.iterations(), 1)) / TickSeconds;
  state.counters["figures"] = Figures;
  state.counters["layers"] = Layers;
}
BENCHMARK(BM_CrowdOfFigures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
