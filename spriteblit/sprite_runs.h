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

// A run's length word with this bit set is a keyed span: the next word is a
// key, and the span's pixels equal to it are left out when it is drawn. A
// span is made where short runs follow each other with few key pixels
// between them (a dithered or ragged edge): one test of the key per pixel
// then costs less than starting a run for every few pixels. Plain runs are
// at most kRunsMaxLength long, so the bit is never a length's.
constexpr uint16_t kKeyedSpan = 0x8000;
constexpr uint32_t kRunsMaxLength = kKeyedSpan - 1;

uint32_t RunsMaxWords(int32_t width, int32_t height);

// Encodes with cfg's colour key; -1 as fv_Runs_Encode.
int32_t RunsEncode(const Config& cfg, const uint16_t* src, int32_t srcPitch, int32_t width,
                   int32_t height, uint16_t* runs, uint32_t runsCapacity, uint32_t* rowOffsets);

}  // namespace spriteblit
