// A screenful of pictures (8 x 6 pictures of 100 x 100 from a fixture pack)
// drawn through the picture store, cold (a new store: pack directory, BMP
// decoding, then the draw) and warm (pictures and surfaces in place), against
// the raw spriteblit colour-key blit of the same rectangles from the same
// pixels. Each run reports its time per picture and its ratio to the raw blit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/display.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

constexpr int Columns = 8, Rows = 6, Side = 100, Pictures = Columns * Rows;
constexpr int32_t ScreenW = 800, ScreenH = 600;

struct TFixture {
  TFixture() : buffer(size_t(ScreenW) * ScreenH) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    std::vector<PackMember> members;
    for (int n = 0; n < Pictures; ++n) {
      BmpPicture p;
      p.width = p.height = Side;
      for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
          // A round picture on a transparent (pure green) ground.
          const int dx = x - Side / 2, dy = y - Side / 2;
          p.pixels.push_back(dx * dx + dy * dy < 45 * 45
                                 ? uint32_t((n * 5 + x) & 0xFF) << 16 | uint32_t(y * 2) << 8 | 0x40
                                 : 0x00FF00);
        }
      members.push_back({"pic" + std::to_string(n) + ".bmp", EncodeBmp(p)});
    }
    folder.Write("pic\\images.Bmg", EncodePack(members));
    packPath = AppPath + "pic\\images.Bmg";
    warm = MakeStore();
    for (int n = 0; n < Pictures; ++n) indexes.push_back(warm->GetIndex(Name(n)));
  }
  static std::string Name(int n) { return "pic" + std::to_string(n); }
  std::unique_ptr<TPx_CachePicDB> MakeStore() {
    auto store = std::make_unique<TPx_CachePicDB>();
    store->SetDXDraw(&draw);
    store->SetTargetBuffer(buffer.data());
    store->BudgetBytes = 1638400;
    store->RegisterPack(packPath);
    return store;
  }
  static int32_t X(int n) { return (n % Columns) * Side; }
  static int32_t Y(int n) { return (n / Columns) * Side; }

  ProgramFolder folder;
  TDXDraw draw;
  std::vector<uint16_t> buffer;
  std::string packPath;
  std::unique_ptr<TPx_CachePicDB> warm;
  std::vector<int32_t> indexes;
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

double rawNsPerPicture = 0;

// Runs body once per screen and reports nanoseconds per picture and the
// ratio to the raw blit.
template <typename Body>
void Screens(benchmark::State& state, Body body, bool isRaw = false) {
  const auto start = std::chrono::steady_clock::now();
  int64_t screens = 0;
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
    ++screens;
  }
  const double ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count()) /
                    double(screens * Pictures);
  state.SetItemsProcessed(screens * Pictures);
  state.counters["ns_per_picture"] = ns;
  if (isRaw) rawNsPerPicture = ns;
  if (rawNsPerPicture > 0) state.counters["x_raw"] = ns / rawNsPerPicture;
}

void BM_RawColorKeyBlit(benchmark::State& state) {
  TFixture& f = Fixture();
  const fv_Rect whole{0, 0, Side, Side};
  Screens(
      state,
      [&] {
        for (int n = 0; n < Pictures; ++n)
          fv_Clipper_ColorKey_Blt(ScreenW, ScreenH, f.buffer.data(),
                                  f.warm->Bitmaps[size_t(f.indexes[size_t(n)])].Pixels.data(),
                                  ScreenW * 2, Side * 2, TFixture::X(n), TFixture::Y(n), &whole);
      },
      true);
}

void BM_StoreWarmColorKey(benchmark::State& state) {
  TFixture& f = Fixture();
  Screens(state, [&] {
    for (int n = 0; n < Pictures; ++n)
      f.warm->DrawColorKey(f.indexes[size_t(n)], TFixture::X(n), TFixture::Y(n));
  });
}

void BM_StoreWarmColorKeyByName(benchmark::State& state) {
  TFixture& f = Fixture();
  Screens(state, [&] {
    for (int n = 0; n < Pictures; ++n)
      f.warm->DrawColorKey(f.warm->GetIndex(TFixture::Name(n)), TFixture::X(n), TFixture::Y(n));
  });
}

void BM_StoreWarmSurface(benchmark::State& state) {
  TFixture& f = Fixture();
  Screens(state, [&] {
    for (int n = 0; n < Pictures; ++n)
      f.warm->Draw(f.indexes[size_t(n)], TFixture::X(n), TFixture::Y(n), true);
    f.warm->AgeSurfaces();
  });
}

// Pictures loaded, surfaces made anew for every screen.
void BM_StoreSurfacesRemade(benchmark::State& state) {
  TFixture& f = Fixture();
  Screens(state, [&] {
    f.warm->FreeSurfaces();
    for (int n = 0; n < Pictures; ++n)
      f.warm->Draw(f.indexes[size_t(n)], TFixture::X(n), TFixture::Y(n), true);
  });
}

// A new store for every screen: the pack's directory, every picture found
// and decoded, then drawn.
void BM_StoreCold(benchmark::State& state) {
  TFixture& f = Fixture();
  Screens(state, [&] {
    std::unique_ptr<TPx_CachePicDB> store = f.MakeStore();
    for (int n = 0; n < Pictures; ++n)
      store->DrawColorKey(store->GetIndex(TFixture::Name(n)), TFixture::X(n), TFixture::Y(n));
  });
}

}  // namespace

BENCHMARK(BM_RawColorKeyBlit);
BENCHMARK(BM_StoreWarmColorKey);
BENCHMARK(BM_StoreWarmColorKeyByName);
BENCHMARK(BM_StoreWarmSurface);
BENCHMARK(BM_StoreSurfacesRemade);
BENCHMARK(BM_StoreCold);
