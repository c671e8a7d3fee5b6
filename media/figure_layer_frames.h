#pragma once
// TFigureLayerFrames: what one figure's layers were last drawn with on the
// software path, so that drawing a layer again, screen after screen, finds
// its converted frame without looking its dyed palette up: for each action
// block the figure wears, the serial of the palette its dyes and flags made
// and where the frame cache kept the frames of a run of its records.
//
// It names nothing the cache does not check: a frame is taken through it
// only while the cache holds it under exactly the key drawing asks for
// (palette, record, drawn size, mirror), so that an evicted or replaced
// frame is converted anew. A block read again gets a new serial, another
// action or look another block, and every entry goes when the figure's dyes
// change.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Two figures' dyes compared eight bytes at a time (the last five
// overlapping), with no call: drawing compares them for every layer.
inline bool SameDyes(const std::array<uint8_t, 45>& A, const std::array<uint8_t, 45>& B) {
  uint64_t differ = 0;
  for (size_t at : {0, 8, 16, 24, 32, 37}) {
    uint64_t x, y;
    std::memcpy(&x, A.data() + at, sizeof x);
    std::memcpy(&y, B.data() + at, sizeof y);
    differ |= x ^ y;
  }
  return differ == 0;
}

// Asks for the bytes from..to to be brought near, ahead of their reads.
inline void PrefetchBytes(const void* from, const void* to) {
  for (auto at = static_cast<const char*>(from); at < static_cast<const char*>(to); at += 64)
    __builtin_prefetch(at, 0, 2);
}

struct TFigureLayerFrames {
  static constexpr size_t Ways = 16;
  static constexpr uint32_t Records = 8;
  static constexpr uint32_t NoHint = UINT32_MAX;
  // One cache line a layer.
  struct alignas(64) TLayer {
    uint64_t Block = 0;    // serial of the action block; 0: unused
    uint64_t Palette = 0;  // serial of the dyed palette; 0: not known yet
    uint32_t FirstRecord = 0;
    uint8_t Flags = 0;
    uint8_t Mirrored = 0;
    // The way of the layer drawn after this one last time (Ways: none).
    uint8_t Next = Ways;
    // By record from FirstRecord: where the cache said it keeps the frame.
    std::array<uint32_t, Records> Hints{};
  };

  // The entry of the block drawn with Flags and the mirror, its hints
  // covering Record, made anew when another block held its place; every
  // entry is dropped first when Dyes are not the ones they were made with.
  TLayer& Layer(uint64_t Block, uint8_t Flags, bool Mirror, uint32_t Record,
                const std::array<uint8_t, 45>& Dyes) {
    if (!SameDyes(Dyes, dyes_)) {
      dyes_ = Dyes;
      layers_.fill(TLayer{});
    }
    // A figure's layers come in the same order screen after screen, each
    // after a blit that has pushed the others out of the nearest cache:
    // the entry of the layer that followed last time is fetched ahead.
    const uint8_t way = uint8_t(Block % Ways);
    if (last_ < Ways) layers_[last_].Next = way;
    last_ = way;
    TLayer& l = layers_[way];
    if (l.Next < Ways) __builtin_prefetch(&layers_[l.Next]);
    if (l.Block != Block || l.Flags != Flags || l.Mirrored != uint8_t(Mirror)) {
      l = TLayer{};
      l.Block = Block;
      l.Flags = Flags;
      l.Mirrored = uint8_t(Mirror);
      l.FirstRecord = Record + 1;  // no record is covered yet
    }
    if (Record - l.FirstRecord >= Records) {
      l.FirstRecord = Record - Record % Records;
      l.Hints.fill(NoHint);
    }
    return l;
  }
  // Asks for the whole record to be brought near, ahead of drawing the figure.
  void Prefetch() const { PrefetchBytes(this, this + 1); }
  static uint32_t& HintOf(TLayer& Layer, uint32_t Record) {
    return Layer.Hints[Record - Layer.FirstRecord];
  }

 private:
  std::array<uint8_t, 45> dyes_{};
  uint8_t last_ = Ways;  // the way taken last
  std::array<TLayer, Ways> layers_{};
};
