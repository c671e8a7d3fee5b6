#pragma once
// TFigureBlits: the converted frames of one figure's layers, held while the
// figure's layers are placed and then blitted one after another, in the
// order they came. Placing a layer reads the figure, its set, the view and
// the frame cache; a blit between two layers pushes all of that out of the
// nearest caches, so that each layer read it again. Held, the figure's
// layers are placed with what they share near, and each blit asks for the
// first runs of the frame after it while it draws.
//
// A held frame is drawn later than it was placed, never out of order: every
// other drawing that may happen while frames are held (a layer drawn the
// plain way, a shadow, an after-image) flushes them first, and so does the
// frame cache before it moves or drops a frame. Nothing is allocated.
#include <array>
#include <cstddef>
#include <cstdint>

#include "media/figure_frame_cache.h"

class TFigureBlits {
 public:
  // Draws the frame as DrawFigureFrame does (Level 0) or adds it as
  // AddFigureFrame does at Level 1..31, now or, while frames are held,
  // when they are flushed.
  [[gnu::always_inline]] void Draw(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW,
                                   int32_t TargetH, int32_t X, int32_t Y, uint32_t Level = 0) {
    // Held with no call while there is room and the target stays.
    if (holds_ != 0 && count_ < Most &&
        (count_ == 0 || (Target == target_ && TargetW == targetW_ && TargetH == targetH_))) {
      target_ = Target;
      targetW_ = TargetW;
      targetH_ = TargetH;
      Hold(Frame, X, Y, Level);
      return;
    }
    DrawOtherwise(Frame, Target, TargetW, TargetH, X, Y, Level);
  }
  // Blits what is held.
  void Flush() {
    if (count_ != 0) FlushHeld();
  }
  bool Holding() const { return holds_ != 0; }
  size_t Held() const { return count_; }

 private:
  friend class TFigureBlitsHold;
  void FlushHeld();
  void DrawOtherwise(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW, int32_t TargetH,
                     int32_t X, int32_t Y, uint32_t Level);
  // A frame drawn by its runs (Level 0, runs made) is held with what the
  // blit is given, so that flushing it reads nothing of the frame; any other
  // is drawn from the frame (Runs null).
  struct THeld {
    const TFigureFrame* Frame;
    const void* Ahead;  // what the blit reads first, asked for ahead
    const uint16_t* Runs;
    const uint32_t* RowOffsets;
    uint32_t Words;
    int32_t Width, Height;
    int32_t X, Y;
    uint32_t Level;
  };
  [[gnu::always_inline]] void Hold(const TFigureFrame& Frame, int32_t X, int32_t Y,
                                   uint32_t Level) {
    THeld& h = held_[count_++];
    h.Frame = &Frame;
    h.X = X;
    h.Y = Y;
    h.Level = Level;
    if (Frame.RowOffsets.empty()) {
      h.Ahead = Frame.Pixels.data();
      h.Runs = nullptr;
      return;
    }
    h.Ahead = Frame.Runs.data();
    h.Runs = Level == 0 ? Frame.Runs.data() : nullptr;
    h.RowOffsets = Frame.RowOffsets.data();
    h.Words = uint32_t(Frame.Runs.size());
    h.Width = Frame.Width;
    h.Height = Frame.Height;
  }
  // A dressed figure's layers and their highlights fit; more flush early.
  static constexpr size_t Most = 32;
  std::array<THeld, Most> held_{};
  size_t count_ = 0;
  uint32_t holds_ = 0;
  uint16_t* target_ = nullptr;
  int32_t targetW_ = 0, targetH_ = 0;
};

extern TFigureBlits FigureBlits;

// Holds the figure's frames from here until End or the end of the scope,
// which flush them. Holds may nest; each end flushes.
class TFigureBlitsHold {
 public:
  TFigureBlitsHold() { ++FigureBlits.holds_; }
  TFigureBlitsHold(const TFigureBlitsHold&) = delete;
  TFigureBlitsHold& operator=(const TFigureBlitsHold&) = delete;
  ~TFigureBlitsHold() { End(); }
  void End() {
    if (ended_) return;
    ended_ = true;
    FigureBlits.Flush();
    --FigureBlits.holds_;
  }

 private:
  bool ended_ = false;
};
