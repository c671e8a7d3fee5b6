#pragma once
// The cells of the emblem editor's 24 x 24 grid (one colour 0..15 a cell, cell (x, y) at
// 24x + y, as the emblem numbers its pixels), their packing into an emblem, and the cells that
// a line, a rectangle and an ellipse between two cells cover.
#include <array>
#include <cstdint>
#include <vector>

#include "media/emblems.h"

using TEmblemCells = std::array<uint8_t, EnsignPixels>;

// A cell of the grid; (-1, -1) is none.
struct TCellPoint {
  int32_t X = -1;
  int32_t Y = -1;
  bool operator==(const TCellPoint&) const = default;
};

// The colour a cleared grid holds: transparent in the emblem.
constexpr uint8_t BlankCellColour = 15;

TEnsign CellsToEmblem(const TEmblemCells& Cells);
TEmblemCells EmblemToCells(const TEnsign& Emblem);
// Every cell blank.
TEmblemCells BlankCells();

// The cells of a straight line from A to B, one per column or row along its longer side;
// nothing when A is none.
std::vector<TCellPoint> LineCells(TCellPoint A, TCellPoint B);
// The four edges of the rectangle with corners A and B.
std::vector<TCellPoint> RectCells(TCellPoint A, TCellPoint B);
// The outline of the ellipse in the box of A and B: two cells for each column and each row the
// box spans (2w + 2h entries; a cell may come more than once).
std::vector<TCellPoint> EllipseCells(TCellPoint A, TCellPoint B);
