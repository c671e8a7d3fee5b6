#pragma once
// The run-length encoding of sprites behind fv_Runs_MaxWords and
// fv_Runs_Encode (the layout is described in spriteblit.h). The encoding
// happens once per sprite, so one scalar encoder serves every path; the
// drawing is a blit of each set (Clipper_Runs_Blt).
#include <cstdint>

#include "spriteblit/blit_set.h"

namespace spriteblit {

// The widest and tallest sprite a record can hold: a run's row, start and
// length are 16-bit words.
constexpr int32_t kRunsMaxSide = 65535;

uint32_t RunsMaxWords(int32_t width, int32_t height);

// Encodes with cfg's colour key; -1 as fv_Runs_Encode.
int32_t RunsEncode(const Config& cfg, const uint16_t* src, int32_t srcPitch, int32_t width,
                   int32_t height, uint16_t* runs, uint32_t runsCapacity, uint32_t* rowOffsets);

}  // namespace spriteblit
