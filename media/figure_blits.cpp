#include "media/figure_blits.h"

#include "media/figure_frame_cache.h"
#include "spriteblit/spriteblit.h"

TFigureBlits FigureBlits;

namespace {
// How much of the next frame's runs is asked for while one is drawn: the
// rows the blit starts on, until the processor's own fetching ahead has
// seen the stream.
constexpr size_t RunsAskedAhead = 512;

void BlitOrAdd(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW, int32_t TargetH,
               int32_t X, int32_t Y, uint32_t Level) {
  if (Level == 0)
    DrawFigureFrame(Frame, Target, TargetW, TargetH, X, Y);
  else
    AddFigureFrame(Frame, Target, TargetW, TargetH, X, Y, Level);
}
}  // namespace

void TFigureBlits::DrawOtherwise(const TFigureFrame& Frame, uint16_t* Target, int32_t TargetW,
                                 int32_t TargetH, int32_t X, int32_t Y, uint32_t Level) {
  if (holds_ == 0) {
    BlitOrAdd(Frame, Target, TargetW, TargetH, X, Y, Level);
    return;
  }
  if (count_ != 0 && (Target != target_ || TargetW != targetW_ || TargetH != targetH_)) FlushHeld();
  if (count_ == Most) FlushHeld();
  target_ = Target;
  targetW_ = TargetW;
  targetH_ = TargetH;
  Hold(Frame, X, Y, Level);
}

void TFigureBlits::FlushHeld() {
  // Emptied first: a blit never comes back here, yet a frame is drawn once.
  const size_t n = count_;
  count_ = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i + 1 < n) {
      const THeld& next = held_[i + 1];
      const char* ahead = static_cast<const char*>(next.Ahead);
      for (size_t at = 0; ahead && at < RunsAskedAhead; at += 64)
        __builtin_prefetch(ahead + at, 0, 3);
      // The offset of its first row, which the blit reads before any run.
      if (next.Runs) __builtin_prefetch(next.RowOffsets, 0, 3);
    }
    const THeld& h = held_[i];
    // As DrawFigureFrame draws a frame with runs.
    if (h.Runs)
      fv_Clipper_Runs_Blt(targetW_, targetH_, target_, targetW_ * 2, h.X, h.Y, h.Width, h.Height,
                          h.Runs, h.Words, h.RowOffsets);
    else
      BlitOrAdd(*h.Frame, target_, targetW_, targetH_, h.X, h.Y, h.Level);
  }
}
