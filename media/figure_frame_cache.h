#pragma once
// TFigureFrameCache: character frames as they are drawn on the screen,
// converted once to 16-bit pixels at their drawn size (dyed palette, blue
// shift, mirror and scale all applied) and then drawn by one keyed blit
// instead of a palette lookup per pixel. Pixel value 0 is transparent, as
// the converted palettes make it. The cache keeps what was drawn lately
// within a memory bound (Setup.ini, System, FrameCacheMegabytes) and drops
// the least recently drawn frames first; once the frames on the screen are
// in it, drawing them allocates nothing.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct TFigureFrameKey {
  uint64_t Palette = 0;  // serial of the converted palette (set, block, dyes)
  uint32_t Record = 0;   // frame record of the action block
  uint32_t Width = 0;    // drawn size
  uint32_t Height = 0;
  uint8_t Mirrored = 0;
  bool operator==(const TFigureFrameKey&) const = default;
};

// One converted frame: Width x Height pixels in one block, rows Width * 2
// bytes apart, and the same pixels as the blitting library's opaque runs,
// which are what is drawn (no row offsets when they could not be made: then
// the pixels are drawn keyed; a frame of nothing but key has offsets and no
// runs).
struct TFigureFrame {
  // What drawing reads first: with the cache's key before it, one cache line.
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint16_t> Runs;
  std::vector<uint32_t> RowOffsets;
  std::vector<uint16_t> Pixels;
};

class TFigureFrameCache {
 public:
  TFigureFrameCache() = default;
  // Frames held for a blit (TFigureBlits) are drawn before any frame of a
  // cache moves or goes.
  ~TFigureFrameCache();
  TFigureFrameCache(const TFigureFrameCache&) = delete;
  TFigureFrameCache& operator=(const TFigureFrameCache&) = delete;

  // The frame of the key, marked as drawn now; null when it is not kept.
  // Hint, when given, is where the caller was told the frame lay the last
  // time: a frame still there is found without hashing its key, and Hint
  // is told where it lies otherwise. Marking a frame drawn writes its own
  // stamp and nothing else, so that a crowd's look-ups stay on few cache
  // lines while the blits stream frames through the caches.
  const TFigureFrame* Find(const TFigureFrameKey& Key, uint32_t* Hint = nullptr) {
    if (Hint && *Hint < entries_.size() && drawn_[*Hint] != NotKept && entries_[*Hint].Key == Key) {
      Touch(*Hint);
      return &entries_[*Hint].Frame;
    }
    return FindKey(Key, Hint);
  }
  // A frame of width x height for the key, its pixels for the caller to
  // fill, made room for by dropping the least recently drawn; null when one
  // frame of that size would take more than an eighth of the bound. Hint is
  // told where it lies, as Find tells it.
  TFigureFrame* Add(const TFigureFrameKey& Key, int32_t Width, int32_t Height,
                    uint32_t* Hint = nullptr);
  // Once the caller has filled a frame that Add gave: its runs are made and
  // counted against the bound.
  void Finish(TFigureFrame& Frame);
  void Clear();
  // The bound in bytes, from the setting.
  static uint64_t LimitBytes();
  uint64_t Bytes() const { return bytes_; }
  size_t Count() const { return index_.size(); }

 private:
  static constexpr uint32_t None = UINT32_MAX;
  struct TKeyHash {
    size_t operator()(const TFigureFrameKey& k) const;
  };
  // Finding a frame and drawing it read the first cache line of its entry
  // alone.
  struct alignas(64) TEntry {
    TFigureFrameKey Key;
    TFigureFrame Frame;
  };
  // Find of a frame not where Hint says.
  const TFigureFrame* FindKey(const TFigureFrameKey& Key, uint32_t* Hint);
  static uint64_t FrameBytes(const TFigureFrame& f);
  static uint64_t EntryBytes(const TEntry& e);
  // Drops the least recently drawn entry but Except; false when there is none.
  bool DropOldest(uint32_t Except = None);
  void Touch(uint32_t e) { drawn_[e] = ++stamp_; }
  void Release(uint32_t e);

  std::vector<TEntry> entries_;
  std::vector<uint32_t> free_;
  // By entry: when it was last drawn (a count of draws), NotKept once it
  // was dropped and waits for reuse. Kept apart from the entries so that finding
  // the least recently drawn reads only these.
  static constexpr uint64_t NotKept = UINT64_MAX;
  std::vector<uint64_t> drawn_;
  uint64_t stamp_ = 0;
  uint32_t added_ = None;  // the entry Add gave last
  std::unordered_map<TFigureFrameKey, uint32_t, TKeyHash> index_;
  uint64_t bytes_ = 0;
};

extern TFigureFrameCache FigureFrames;

// Draws a converted frame with its top-left corner at (x, y) into a target
// of targetW x targetH pixels (rows targetW * 2 bytes apart), clipped to it,
// leaving the transparent pixels out. Every cached frame is drawn here.
void DrawFigureFrame(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW, int32_t TargetH,
                     int32_t X, int32_t Y);
// Adds a converted frame placed as DrawFigureFrame places it at strength
// Level (0..31): the RGB565 add of the palette blit (pbAdd) for the palette
// picture the frame was converted from, pixel for pixel.
void AddFigureFrame(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW, int32_t TargetH,
                    int32_t X, int32_t Y, uint32_t Level);
