#pragma once
// The animated cursor files (.ani: a RIFF "ACON" form holding an "anih"
// header, a "fram" list of icon images and optional "rate" and "seq "
// tables), read into 16-bit frames. Every byte of the file is untrusted: a
// read that would leave the file, a header that does not fit, or an image of
// a kind not read here makes the whole file fail, and the caller keeps the
// standard arrow.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TAniFrame {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t HotX = 0;
  int32_t HotY = 0;
  // RGB565, top row first; 0 is transparent, opaque black becomes 1.
  std::vector<uint16_t> Pixels;
};

struct TAniCursor {
  std::vector<TAniFrame> Frames;
  // Frame indexes in the order shown and their times in jiffies (1/60 s).
  std::vector<uint32_t> Sequence;
  std::vector<uint32_t> Rates;

  // The frame shown elapsedMs after the animation started.
  const TAniFrame* FrameAt(uint32_t elapsedMs) const;
};

constexpr int32_t AniMaxSide = 256;
constexpr uint32_t AniMaxSteps = 4096;
// The "anih" chunk's header; a longer chunk is read for its first fields.
constexpr size_t AniHeaderSize = 36;

bool ReadAniCursor(const std::vector<uint8_t>& bytes, TAniCursor& cursor);
bool LoadAniCursor(const std::string& path, TAniCursor& cursor);
