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

struct TFigureFrame;

class TFigureBlits {
 public:
  // Draws the frame as DrawFigureFrame does (Level 0) or adds it as
  // AddFigureFrame does at Level 1..31, now or, while frames are held,
  // when they are flushed.
  void Draw(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW, int32_t TargetH,
            int32_t X, int32_t Y, uint32_t Level = 0);
  // Blits what is held.
  void Flush() {
    if (count_ != 0) FlushHeld();
  }
  bool Holding() const { return holds_ != 0; }
  size_t Held() const { return count_; }

 private:
  friend class TFigureBlitsHold;
  void FlushHeld();
  struct THeld {
    const TFigureFrame* Frame;
    const void* Runs;  // what the blit reads first, asked for ahead
    int32_t X, Y;
    uint32_t Level;
  };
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
