// The windows' per-frame work: UpdateAll and Frame of the registry over 200
// registered windows of which 10 are shown, each a skinned form with twelve
// picture buttons, the mouse resting on one of them. Reports the time per
// frame and its share of the 30 ms frame tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/input_device.h"
#include "media/picture_store.h"
#include "platform/display.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/ui_handler.h"

namespace {

constexpr int WindowCount = 200, ShownCount = 10, ButtonsPerWindow = 12;
constexpr double FrameTickMs = 30.0;

BmpPicture Picture(int32_t w, int32_t h, uint32_t colour) {
  BmpPicture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(size_t(w) * size_t(h), colour);
  return p;
}

struct TFixture {
  TFixture() {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    folder.Write("pic\\images.Bmg",
                 EncodePack({{"skin.bmp", EncodeBmp(Picture(20, 60, 0x406080))},
                             {"strip.bmp", EncodeBmp(Picture(30, 60, 0x80A040))}}));
    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(&draw);
    PicDB->BudgetBytes = 1638400;
    PicDB->RegisterPack(AppPath + "pic\\images.Bmg");
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    for (int n = 0; n < WindowCount; ++n) {
      auto* f = new TPx_Form;
      f->Setup("skin", 20 + (n % ShownCount) * 70, 20 + (n % 7) * 60, 220, 160, true, 0, 0, 20, 20);
      for (int b = 0; b < ButtonsPerWindow; ++b) {
        auto* button = new TPx_FixedButton(f);
        button->Setup("strip", 10 + (b % 4) * 50, 20 + (b / 4) * 40, 30, 20, true, 0, 0, 30, 20);
      }
      Px_UIHandler->Add(f);
      if (n % (WindowCount / ShownCount) == 0) f->Show();
    }
    Px_HInputDevice->SetMousePos(45, 45);
  }
  ~TFixture() {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
};

void BM_WindowsFrame(benchmark::State& state) {
  TFixture fixture;
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
    benchmark::DoNotOptimize(Px_HInputDevice->FStopObject);
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
  state.counters["share_of_30ms_tick"] =
      benchmark::Counter(totalMs / FrameTickMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
