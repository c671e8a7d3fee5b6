// The world draws a name label over every character each frame: 200 short
// Thai labels into the 800 x 600 back buffer, against the 30 ms tick. Labels
// repeat from frame to frame, so after the first frame they come from the
// shaped-line cache; the reference shapes every label again each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/text_output.h"

namespace {

constexpr double kTickSeconds = 0.030;
constexpr int kLabels = 200;

const std::vector<std::string>& Labels() {
  static const std::vector<std::string> labels = [] {
    const char* names[] = {"ชาวบ้าน", "ทหารยาม",   "พ่อค้า",     "นักดาบ", "ผู้พิทักษ์",
                           "หมาป่า",  "ปีศาจน้ำแข็ง", "หัวหน้าโจร", "นางฟ้า", "มังกรไฟ"};
    std::vector<std::string> out;
    for (int i = 0; i < kLabels; ++i) {
      out.push_back(cp874(names[i % 10]) + " " + std::to_string(i % 40));
    }
    return out;
  }();
  return labels;
}

void DrawFrame(std::vector<uint16_t>& pixels) {
  const TTextTarget target{pixels.data(), 800 * 2, 800, 600, false};
  TTextStyle style;
  style.Font = TTextFont{10, true};
  style.Color = TextRgb(248, 252, 248);
  const std::vector<std::string>& labels = Labels();
  for (int i = 0; i < kLabels; ++i) {
    style.Opaque = i % 4 == 0;
    style.BackColor = TextRgb(8, 8, 8);
    DrawText(target, (i * 37) % 760, (i * 53) % 580, labels[size_t(i)], style);
  }
}

// Time per frame as a share of the 30 ms tick (1.0 would use the whole tick).
void ReportTick(benchmark::State& state, std::chrono::steady_clock::duration spent) {
  const double perFrame = std::chrono::duration<double>(spent).count() /
                          double(std::max<int64_t>(1, state.iterations()));
  state.counters["tick_ratio"] = perFrame / kTickSeconds;
}

void BM_NameLabelsCached(benchmark::State& state) {
  std::vector<uint16_t> pixels(800 * 600);
  ClearTextCaches();
  DrawFrame(pixels);
  const TTextCacheStats before = TextCacheStats();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    DrawFrame(pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  ReportTick(state, std::chrono::steady_clock::now() - start);
  const TTextCacheStats after = TextCacheStats();
  state.counters["shaped_per_frame"] =
      double(after.Shaped - before.Shaped) / double(state.iterations());
}
BENCHMARK(BM_NameLabelsCached)->Unit(benchmark::kMillisecond);

void BM_NameLabelsShapedEachFrame(benchmark::State& state) {
  std::vector<uint16_t> pixels(800 * 600);
  ClearTextCaches();
  DrawFrame(pixels);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ClearTextCaches(true);
    DrawFrame(pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  ReportTick(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_NameLabelsShapedEachFrame)->Unit(benchmark::kMillisecond);

}  // namespace
