#include "platform/random.h"

#include "platform/clock.h"

namespace {
// A linear congruential generator: one 32-bit state, the next value the state
// times 134775813 plus 1; Random(n) takes the high 32 bits of state * n.
uint32_t g_seed = 0;

uint32_t Next() {
  g_seed = g_seed * 134775813u + 1u;
  return g_seed;
}
}  // namespace

int32_t Random(int32_t range) {
  if (range <= 0) return 0;
  const uint64_t product = uint64_t(Next()) * uint64_t(uint32_t(range));
  return int32_t(product >> 32);
}

double RandomFloat() {
  return double(Next()) / 4294967296.0;
}

void Randomize() {
  g_seed = GetTickCount() * 2654435761u + 12345u;
}
void SetRandSeed(uint32_t seed) {
  g_seed = seed;
}
uint32_t RandSeed() {
  return g_seed;
}
