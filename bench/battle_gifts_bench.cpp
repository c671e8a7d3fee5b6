// The battle gift exchange builds its list each time it is shown: a scan of all 10,000 records
// of the item table for the priced ones, the exchange sort of the gifts found and the first
// page. Rows: a full table with 150 gifts spread through it (the scan runs to the end), and one
// with a gift in every record (the list stops at 200 gifts, and the sort is at its largest),
// each reported as a share of the 30 ms tick; the scan alone over a table with no gift at all is
// the floor the two are measured against in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/run_failure.h"
#include "games/battle_form.h"
#include "items/item_table.h"
#include "tools/record_file_writer.h"

namespace {

constexpr double GiftTickSeconds = 0.030;

// An item table of every record, `every`th one priced (0: none).
std::unique_ptr<TFItem> GiftTable(size_t every) {
  using namespace table_rows;
  TRecordFileWriter items = ItemFile();
  for (size_t r = 1; r <= TFItem::Rows; ++r) {
    TItemRow row = Item(uint16_t(r));
    row.Name("item" + std::to_string(r)).Picture(uint16_t(r)).Description("a gift of the battles");
    if (every != 0 && r % every == 0) row.BattlePrice(uint16_t(1 + (r * 7919) % 5000));
    items.Add(row);
  }
  auto table = std::make_unique<TFItem>();
  table->ReadRecords(items.Bytes());
  return table;
}

void GiftRun(benchmark::State& state, size_t every, size_t expected) {
  std::unique_ptr<TFItem> table = GiftTable(every);
  TFItem* const held = FItem;
  FItem = table.get();
  TNz_Battleform form;
  form.LoadGifts();
  if (form.GiftCount != expected) {
    FItem = held;
    return FailRun(state, "the item table did not give the gifts it holds");
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    form.LoadGifts();
    benchmark::DoNotOptimize(form.GiftCount);
  }
  const double spent =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["tick_ratio"] =
      spent / double(std::max<int64_t>(1, state.iterations())) / GiftTickSeconds;
  state.counters["gifts"] = double(form.GiftCount);
  FItem = held;
}

void BM_GiftsScanNoGift(benchmark::State& state) {
  GiftRun(state, 0, 0);
}
BENCHMARK(BM_GiftsScanNoGift)->Unit(benchmark::kMicrosecond);

void BM_GiftsSpreadThroughTheTable(benchmark::State& state) {
  GiftRun(state, 66, 151);
}
BENCHMARK(BM_GiftsSpreadThroughTheTable)->Unit(benchmark::kMicrosecond);

void BM_GiftsInEveryRecord(benchmark::State& state) {
  GiftRun(state, 1, TNz_Battleform::MostGifts);
}
BENCHMARK(BM_GiftsInEveryRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
