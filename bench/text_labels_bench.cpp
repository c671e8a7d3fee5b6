// The world draws a name label over every character each frame: 200 short
// Thai labels into the 800 x 600 back buffer, against the 30 ms tick. Labels
// repeat from frame to frame, so after the first frame they come from the
// shaped-line cache; the reference shapes every label again each frame. The
// chat box draws its lines each frame too: 12 long lines, each with its
// shadow, some cut by the buffer's edges.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/run_failure.h"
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

// Ink of any text colour in the frame's pixels (they start at 0).
bool AnyInk(const std::vector<uint16_t>& pixels) {
  return std::any_of(pixels.begin(), pixels.end(), [](uint16_t p) { return p != 0; });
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

// One frame drawn on emptied caches, which fails the run when it put no ink;
// then the timed frames, each shaping its lines anew when `reshape`. The
// caches' counts after the first frame go to `warm`. False when it failed.
bool TimeTextFrames(benchmark::State& state, void (*draw)(std::vector<uint16_t>&),
                    const char* nothing, bool reshape, TTextCacheStats* warm = nullptr) {
  std::vector<uint16_t> pixels(800 * 600);
  ClearTextCaches();
  draw(pixels);
  if (!AnyInk(pixels)) {
    FailRun(state, nothing);
    return false;
  }
  if (warm) *warm = TextCacheStats();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (reshape) ClearTextCaches(true);
    draw(pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  ReportTick(state, std::chrono::steady_clock::now() - start);
  return true;
}

void BM_NameLabelsCached(benchmark::State& state) {
  TTextCacheStats before;
  if (!TimeTextFrames(state, DrawFrame, "no font: the labels drew nothing", false, &before)) return;
  const TTextCacheStats after = TextCacheStats();
  state.counters["shaped_per_frame"] =
      double(after.Shaped - before.Shaped) / double(state.iterations());
}
BENCHMARK(BM_NameLabelsCached)->Unit(benchmark::kMillisecond);

void BM_NameLabelsShapedEachFrame(benchmark::State& state) {
  TimeTextFrames(state, DrawFrame, "no font: the labels drew nothing", true);
}
BENCHMARK(BM_NameLabelsShapedEachFrame)->Unit(benchmark::kMillisecond);

const std::vector<std::string>& ChatLines() {
  static const std::vector<std::string> lines = [] {
    const char* said[] = {"สวัสดีครับ ยินดีต้อนรับสู่โลกของเรา", "ใครอยากไปล่ามังกรไฟด้วยกันบ้าง",
                          "ขายดาบเหล็กกล้า 500 ตำลึง สนใจกระซิบมา", "ปีศาจน้ำแข็งอยู่ทางเหนือของหมู่บ้าน"};
    std::vector<std::string> out;
    for (int i = 0; i < 12; ++i)
      out.push_back("[" + cp874("ผู้เล่น") + std::to_string(i) + "] " + cp874(said[i % 4]));
    return out;
  }();
  return lines;
}

void DrawChat(std::vector<uint16_t>& pixels) {
  const TTextTarget target{pixels.data(), 800 * 2, 800, 600, false};
  TTextStyle style;
  style.Font = TTextFont{10, true};
  TTextStyle shadow = style;
  style.Color = TextRgb(248, 252, 248);
  shadow.Color = TextRgb(0, 0, 0);
  const std::vector<std::string>& lines = ChatLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    // The first and the last lines cut by the left, bottom and right edges.
    const int32_t x = i == 0 ? -30 : i + 1 == lines.size() ? 640 : 8;
    const int32_t y = 420 + int32_t(i) * 15;
    DrawText(target, x + 1, y + 1, lines[i], shadow);
    DrawText(target, x, y, lines[i], style);
  }
}

void BM_ChatLinesCached(benchmark::State& state) {
  TimeTextFrames(state, DrawChat, "no font: the chat lines drew nothing", false);
}
BENCHMARK(BM_ChatLinesCached)->Unit(benchmark::kMicrosecond);

}  // namespace
