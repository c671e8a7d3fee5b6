#include "ui/editor_plot.h"

#include <algorithm>

void TOy_EditorPlot::Clear() {
  TotalWidth = 0;
  TotalBytes = 0;
  Caret = 0;
  CellCount = 0;
  CellWidth.fill(0);
  CellBytes.fill(0);
}

int32_t TOy_EditorPlot::BytesOf(int32_t First, int32_t Last) const {
  int32_t n = 0;
  for (int32_t i = std::max(First, 1); i <= std::min<int32_t>(Last, CellCount); ++i)
    n += CellBytes[size_t(i)];
  return n;
}

int32_t TOy_EditorPlot::WidthOf(int32_t First, int32_t Last) const {
  int32_t n = 0;
  for (int32_t i = std::max(First, 1); i <= std::min<int32_t>(Last, CellCount); ++i)
    n += CellWidth[size_t(i)];
  return n;
}

void TOy_EditorPlot::RemoveCell(int32_t Cell) {
  for (int32_t i = Cell; i < CellCount; ++i) {
    CellWidth[size_t(i)] = CellWidth[size_t(i) + 1];
    CellBytes[size_t(i)] = CellBytes[size_t(i) + 1];
  }
  CellWidth[CellCount] = 0;
  CellBytes[CellCount] = 0;
  --CellCount;
}

void TOy_EditorPlot::DeleteBefore() {
  if (Caret == 0) return;
  if (CellBytes[Caret] > 1) {
    --CellBytes[Caret];
    --TotalBytes;
    return;
  }
  TotalWidth -= CellWidth[Caret];
  --TotalBytes;
  RemoveCell(Caret);
  --Caret;
}

void TOy_EditorPlot::DeleteAt() {
  if (Caret >= CellCount) return;
  const size_t at = size_t(Caret) + 1;
  TotalWidth -= CellWidth[at];
  TotalBytes -= CellBytes[at];
  RemoveCell(int32_t(at));
}

TOy_EditorPlot::TStep TOy_EditorPlot::StepFor(int32_t Bytes, int32_t Width, bool Overwrite) const {
  if (Overwrite && Caret < CellCount) return TStep::Overwrite;
  if (Width == TotalWidth && Bytes == TotalBytes) return TStep::None;
  if (Bytes == TotalBytes) return TStep::None;  // the width alone changed: no byte to place
  // A byte without width joins the cell before the caret; at the very start
  // there is none, and it opens a cell of its own so that the caret stays
  // after it.
  if (Width != TotalWidth || Caret == 0) return TStep::NewCell;
  return TStep::JoinCell;
}

bool TOy_EditorPlot::CanTake(int32_t Bytes, int32_t Width, bool Overwrite) const {
  switch (StepFor(Bytes, Width, Overwrite)) {
    case TStep::NewCell:
      return CellCount < EditorPlotCells;
    case TStep::JoinCell:
      return Caret <= CellCount && CellBytes[Caret] < 255;
    case TStep::Overwrite:
    case TStep::None:
      return true;
  }
  return false;
}

void TOy_EditorPlot::Update(const std::string& Shown, int32_t Width, bool Overwrite) {
  if (Shown.empty()) return;
  const int32_t n = int32_t(Shown.size());
  if (Caret > CellCount) Caret = CellCount;
  const TStep step = StepFor(n, Width, Overwrite);
  if (step == TStep::None) {
    TotalWidth = Width;
    return;
  }
  if (!CanTake(n, Width, Overwrite)) {
    // The editor asks beforehand; a model that is out of step with its text
    // keeps its cells and only follows the totals.
    TotalBytes = n;
    TotalWidth = Width;
    return;
  }
  switch (step) {
    case TStep::Overwrite:
      ++Caret;
      CellBytes[Caret] = uint8_t(CellBytes[Caret] + (n - TotalBytes));
      break;
    case TStep::NewCell:
      for (int32_t i = CellCount; i > Caret; --i) {
        CellWidth[size_t(i) + 1] = CellWidth[size_t(i)];
        CellBytes[size_t(i) + 1] = CellBytes[size_t(i)];
      }
      ++Caret;
      ++CellCount;
      CellWidth[Caret] = 0;
      CellBytes[Caret] = 1;
      break;
    case TStep::JoinCell:
      ++CellBytes[Caret];
      break;
    case TStep::None:
      break;
  }
  TotalBytes = n;
  // A cell's width is the growth of the whole text's width that its
  // character caused, so that the cells add up to the measured width.
  CellWidth[Caret] = uint8_t(CellWidth[Caret] + (Width - TotalWidth));
  TotalWidth = Width;
}

void TOy_EditorPlot::Assign(const TOy_EditorPlot& Other) {
  TotalWidth = Other.TotalWidth;
  TotalBytes = Other.TotalBytes;
  CellCount = std::min<uint16_t>(Other.CellCount, EditorPlotCells);
  CellWidth = Other.CellWidth;
  CellBytes = Other.CellBytes;
  CellWidth[0] = 0;
  CellBytes[0] = 0;
  Caret = CellCount;
}
