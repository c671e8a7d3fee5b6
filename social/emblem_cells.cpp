/*
 * Converts between the emblem editor's cell array and the packed emblem, and lists the cells that
 * a line, rectangle or ellipse covers. Nothing is kept between calls: the shape functions take two
 * corners and return a plain list, leaving the painting to the caller. They do not clip, so the
 * cells lie in the grid only when both corners do.
 */
#include "social/emblem_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Nearest integer, halves to the even neighbour.
int32_t EmblemCellRound(double v) {
  // nearbyint follows the current rounding mode; by default 0.5 goes to 0 and 1.5 to 2.
  return int32_t(std::nearbyint(v));
}
int32_t EmblemCellRoundF(float v) {
  return int32_t(std::nearbyintf(v));
}
}  // namespace

TEnsign CellsToEmblem(const TEmblemCells& Cells) {
  TEnsign e{};
  for (int32_t n = 0; n < EnsignPixels; ++n) SetEnsignPixel(e, n, Cells[size_t(n)]);
  return e;
}

TEmblemCells EmblemToCells(const TEnsign& Emblem) {
  TEmblemCells c{};
  for (int32_t n = 0; n < EnsignPixels; ++n) c[size_t(n)] = GetEnsignPixel(Emblem, n);
  return c;
}

TEmblemCells BlankCells() {
  TEmblemCells c;
  c.fill(BlankCellColour);
  return c;
}

// Walks the longer side upward from its smaller coordinate, whichever end A is. From (0,0) to
// (4,2) the heights 0, 0.5, 1, 1.5, 2 round to y = 0, 0, 1, 2, 2. With A equal to B the list is
// that one cell.
std::vector<TCellPoint> LineCells(TCellPoint A, TCellPoint B) {
  std::vector<TCellPoint> out;
  if (A.X < 0) return out;
  const int32_t dx = B.X - A.X, dy = B.Y - A.Y;
  if (dx == 0) {
    for (int32_t k = 0; k <= std::abs(dy); ++k) out.push_back({A.X, std::min(A.Y, B.Y) + k});
  } else if (dy == 0) {
    for (int32_t k = 0; k <= std::abs(dx); ++k) out.push_back({std::min(A.X, B.X) + k, A.Y});
  } else if (std::abs(dx) > std::abs(dy)) {
    for (int32_t k = 0; k <= std::abs(dx); ++k) {
      const int32_t x = std::min(A.X, B.X) + k;
      out.push_back({x, A.Y + EmblemCellRound(double(x - A.X) * dy / dx)});
    }
  } else {
    for (int32_t k = 0; k <= std::abs(dy); ++k) {
      const int32_t y = std::min(A.Y, B.Y) + k;
      out.push_back({A.X + EmblemCellRound(double(y - A.Y) * dx / dy), y});
    }
  }
  return out;
}

std::vector<TCellPoint> RectCells(TCellPoint A, TCellPoint B) {
  std::vector<TCellPoint> out;
  if (A.X < 0) return out;
  const int32_t left = std::min(A.X, B.X), top = std::min(A.Y, B.Y);
  for (int32_t k = 0; k <= std::abs(B.X - A.X); ++k) {
    out.push_back({left + k, A.Y});
    out.push_back({left + k, B.Y});
  }
  // The two rows above already hold the corners, so the sides leave them out: a height difference
  // of 3 adds only the rows 1 and 2 below the top.
  for (int32_t k = 0; k <= std::abs(B.Y - A.Y) - 2; ++k) {
    out.push_back({A.X, top + 1 + k});
    out.push_back({B.X, top + 1 + k});
  }
  return out;
}

std::vector<TCellPoint> EllipseCells(TCellPoint A, TCellPoint B) {
  std::vector<TCellPoint> out;
  const float w = float(std::abs(A.X - B.X)), h = float(std::abs(A.Y - B.Y));
  const float left = float(std::min(A.X, B.X)), top = float(std::min(A.Y, B.Y));
  const float cx = left + w / 2.0f, cy = top + h / 2.0f;
  // A zero width skips this loop and so its division by w / 2.
  for (int32_t k = 0; k < int32_t(w); ++k) {
    const float fx = left + float(k);
    const float r = (fx - cx) / (w / 2.0f);
    // Rounding can carry r * r just past 1; fabs keeps the square root's argument from going
    // negative.
    const float t = std::fabs(1.0f - r * r);
    const float s = std::sqrt(t) * h / 2.0f;
    out.push_back({EmblemCellRoundF(fx), EmblemCellRoundF(cy - s)});
    out.push_back({EmblemCellRoundF(fx), EmblemCellRoundF(cy + s)});
  }
  for (int32_t k = 0; k < int32_t(h); ++k) {
    const float fy = top + float(k);
    const float r = (fy - cy) / (h / 2.0f);
    const float t = std::fabs(1.0f - r * r);
    const float s = std::sqrt(t) * w / 2.0f;
    out.push_back({EmblemCellRoundF(cx - s), EmblemCellRoundF(fy)});
    out.push_back({EmblemCellRoundF(cx + s), EmblemCellRoundF(fy)});
  }
  return out;
}
