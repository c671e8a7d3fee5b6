// The receive pump draining a flood at its ceiling of 50 messages a tick:
// 1,000, 8,000 and 32,000 one-byte messages queued, then ticks until the
// queue is empty. Reports the time per message, which must stay the same
// whatever the queue's length, and the ticks the drain takes; beside it the
// string list the queue used to be, taken from its head the same way.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "platform/string_list.h"
#include "tests/kit/connection_globals.h"

namespace {

// A code without a case: the dispatcher looks it up and returns, so that the
// figure is the queue's own cost and the pump's.
constexpr char NoCaseCode = 99;

void BM_DrainAtTheCeiling(benchmark::State& state) {
  const int queued = int(state.range(0));
  ConnectionGlobals globals;
  const std::string body(1, NoCaseCode);
  int64_t ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < queued; ++i) RevQueue->Add(body);
    state.ResumeTiming();
    while (RevQueue->Count() > 0) {
      Form1->Hx_DelRevQueue();
      ++ticks;
    }
  }
  state.SetItemsProcessed(state.iterations() * queued);
  state.counters["per_message"] =
      benchmark::Counter(double(state.iterations()) * queued,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["ticks"] = double(ticks) / double(state.iterations());
}
BENCHMARK(BM_DrainAtTheCeiling)->Arg(1000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// The reference: a string list taken from its head as the pump takes it, 50
// a tick, each body copied out and the head deleted, with no dispatch. Its
// cost per message grows with the length of the list.
void BM_StringListHeadReference(benchmark::State& state) {
  const int queued = int(state.range(0));
  TStringList list;
  const std::string body(1, NoCaseCode);
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < queued; ++i) list.Add(body);
    state.ResumeTiming();
    while (list.Count() > 0) {
      for (int k = 0; k < DispatchPerTick && list.Count() > 0; ++k) {
        const std::string m = list[0];
        bytes += m.size();
        list.Delete(0);
      }
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * queued);
  state.counters["per_message"] =
      benchmark::Counter(double(state.iterations()) * queued,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StringListHeadReference)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
