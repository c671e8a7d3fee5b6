#include "media/figure_frame_cache.h"

#include <algorithm>

#include "core/frame_globals.h"
#include "core/settings.h"
#include "media/figure_blits.h"
#include "media/palette_blit.h"
#include "spriteblit/spriteblit.h"

TFigureFrameCache FigureFrames;

size_t TFigureFrameCache::TKeyHash::operator()(const TFigureFrameKey& k) const {
  uint64_t h = k.Palette * 0x9E3779B97F4A7C15ull;
  h ^= (uint64_t(k.Record) << 32 | k.Width << 1 | k.Mirrored) + 0x632BE59BD9B4E019ull + (h << 6) +
       (h >> 2);
  h ^= uint64_t(k.Height) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
  return size_t(h ^ (h >> 29));
}

uint64_t TFigureFrameCache::LimitBytes() {
  return uint64_t(ClientSettings.FrameCacheMegabytes) << 20;
}

uint64_t TFigureFrameCache::FrameBytes(const TFigureFrame& f) {
  return uint64_t(f.Pixels.capacity()) * 2 + uint64_t(f.Runs.capacity()) * 2 +
         uint64_t(f.RowOffsets.capacity()) * 4;
}

uint64_t TFigureFrameCache::EntryBytes(const TEntry& e) {
  // The pixels, their runs and what keeping the entry costs besides them.
  return FrameBytes(e.Frame) + sizeof(TEntry) + 32;
}

TFigureFrameCache::~TFigureFrameCache() {
  FigureBlits.Flush();
}

void TFigureFrameCache::Finish(TFigureFrame& Frame) {
  FigureBlits.Flush();
  const uint64_t before = FrameBytes(Frame);
  const uint32_t capacity = fv_Runs_MaxWords(Frame.Width, Frame.Height);
  Frame.Runs.assign(capacity, 0);
  Frame.RowOffsets.assign(size_t(std::max(Frame.Height, 0)), 0);
  const int32_t words = capacity == 0 ? -1
                                      : fv_Runs_Encode(Frame.Pixels.data(), Frame.Width * 2,
                                                       Frame.Width, Frame.Height, Frame.Runs.data(),
                                                       capacity, Frame.RowOffsets.data());
  if (words < 0) {
    Frame.Runs = {};
    Frame.RowOffsets = {};
  } else {
    Frame.Runs.resize(size_t(words));
    Frame.Runs.shrink_to_fit();
  }
  bytes_ += FrameBytes(Frame) - before;
  // The runs may take the cache past its bound: older frames make room.
  const uint64_t limit = LimitBytes();
  // The frame being finished stays: it is the one Add gave last.
  uint32_t self = added_ < entries_.size() && &entries_[added_].Frame == &Frame ? added_ : None;
  for (uint32_t e = 0; self == None && e < uint32_t(entries_.size()); ++e)
    if (&entries_[e].Frame == &Frame) self = e;
  while (bytes_ > limit && DropOldest(self)) {
  }
}

void TFigureFrameCache::Release(uint32_t e) {
  TEntry& entry = entries_[e];
  bytes_ -= EntryBytes(entry);
  // The pixels' memory goes: a frame kept for reuse would still count.
  entry.Frame = TFigureFrame{};
  drawn_[e] = NotKept;
  free_.push_back(e);
}

// Drops are rare once the frames on the screen are kept, and each follows
// the conversion of a frame, which costs far more than this one pass over
// the stamps.
bool TFigureFrameCache::DropOldest(uint32_t Except) {
  uint32_t oldest = None;
  uint64_t when = NotKept;
  for (uint32_t e = 0; e < uint32_t(drawn_.size()); ++e)
    if (drawn_[e] < when && e != Except) {
      when = drawn_[e];
      oldest = e;
    }
  if (oldest == None) return false;
  index_.erase(entries_[oldest].Key);
  Release(oldest);
  return true;
}

const TFigureFrame* TFigureFrameCache::FindKey(const TFigureFrameKey& Key, uint32_t* Hint) {
  const auto it = index_.find(Key);
  if (it == index_.end()) return nullptr;
  if (Hint) *Hint = it->second;
  Touch(it->second);
  return &entries_[it->second].Frame;
}

TFigureFrame* TFigureFrameCache::Add(const TFigureFrameKey& Key, int32_t Width, int32_t Height,
                                     uint32_t* Hint) {
  if (Width <= 0 || Height <= 0) return nullptr;
  // Frames held for a blit must neither move nor go.
  FigureBlits.Flush();
  const uint64_t limit = LimitBytes();
  const uint64_t need = uint64_t(Width) * uint64_t(Height) * 2 + sizeof(TEntry) + 32;
  if (need > limit / 8) return nullptr;
  if (const auto it = index_.find(Key); it != index_.end()) {
    const uint32_t old = it->second;
    index_.erase(it);
    Release(old);
  }
  while (bytes_ + need > limit && DropOldest()) {
  }
  uint32_t e;
  if (!free_.empty()) {
    e = free_.back();
    free_.pop_back();
  } else {
    e = uint32_t(entries_.size());
    entries_.emplace_back();
    drawn_.push_back(NotKept);
  }
  TEntry& entry = entries_[e];
  entry.Key = Key;
  entry.Frame.Width = Width;
  entry.Frame.Height = Height;
  entry.Frame.Pixels.assign(size_t(Width) * size_t(Height), 0);
  bytes_ += EntryBytes(entry);
  index_.emplace(Key, e);
  Touch(e);
  added_ = e;
  if (Hint) *Hint = e;
  return &entry.Frame;
}

void TFigureFrameCache::Clear() {
  FigureBlits.Flush();
  entries_.clear();
  free_.clear();
  index_.clear();
  drawn_.clear();
  bytes_ = 0;
}

// The library's colour key is 0, as the client sets it at start. The runs
// skip the transparent pixels without looking at them.
void DrawFigureFrame(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW, int32_t TargetH,
                     int32_t X, int32_t Y) {
  if (!Frame.RowOffsets.empty()) {
    fv_Clipper_Runs_Blt(TargetW, TargetH, Target, TargetW * 2, X, Y, Frame.Width, Frame.Height,
                        Frame.Runs.data(), uint32_t(Frame.Runs.size()), Frame.RowOffsets.data());
    return;
  }
  const fv_Rect all{0, 0, Frame.Width, Frame.Height};
  fv_Clipper_ColorKey_Blt(TargetW, TargetH, Target, Frame.Pixels.data(), TargetW * 2,
                          Frame.Width * 2, X, Y, &all);
}

// The library adds in the display's format, which the client sets at start:
// the runs serve where that is RGB565, as the palette blit adds.
void AddFigureFrame(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW, int32_t TargetH,
                    int32_t X, int32_t Y, uint32_t Level) {
  if (!Frame.RowOffsets.empty() && Rgb555Display != 1) {
    fv_Clipper_Runs_Add_Blt(TargetW, TargetH, Target, TargetW * 2, X, Y, Frame.Width, Frame.Height,
                            Frame.Runs.data(), uint32_t(Frame.Runs.size()), Frame.RowOffsets.data(),
                            Level);
    return;
  }
  AddBlit565(
      TargetW, TargetH,
      std::span<uint16_t>(Target, size_t(std::max(TargetW, 0)) * size_t(std::max(TargetH, 0))),
      Frame.Pixels, Frame.Width, Frame.Height, X, Y, Level << 27);
}
