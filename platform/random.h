#pragma once
// Random numbers with the semantics the game code was written for:
// Random(n) is uniform in 0..n-1 and Random(0) is 0; Randomize seeds from the
// clock. Tests seed with RandSeed for repeatable draws.
#include <cstdint>

int32_t Random(int32_t range);
double RandomFloat();  // in [0, 1)
void Randomize();
void SetRandSeed(uint32_t seed);
uint32_t RandSeed();
