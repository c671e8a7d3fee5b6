#pragma once
// TOy_EditorPlot: the display cells of an editor's text. Thai writes vowel
// signs and tone marks above or below their consonant: they are bytes of
// their own but take no column, so a cell is a base character with the
// marks stacked on it. The model keeps each cell's pixel width and byte
// count, so that the caret, deletion and scrolling move by cells.
//
// Cells are 1-based (entry 0 stays 0). The model holds EditorPlotCells
// cells; CanTake tells the editor beforehand whether a byte still fits, so
// that no text, however long, reaches past the arrays.
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t EditorPlotCells = 60;

class TOy_EditorPlot {
 public:
  int32_t TotalWidth = 0;  // pixels of the displayed text as last measured
  int32_t TotalBytes = 0;  // bytes of the displayed text as last seen
  uint16_t Caret = 0;      // cells before the caret
  uint16_t CellCount = 0;
  std::array<uint8_t, EditorPlotCells + 1> CellWidth{};
  std::array<uint8_t, EditorPlotCells + 1> CellBytes{};

  void Clear();
  void ResetCaret() { Caret = 0; }
  void CaretHome() { Caret = 0; }
  void CaretEnd() { Caret = CellCount; }
  void CaretLeft() {
    if (Caret > 0) --Caret;
  }
  void CaretRight() {
    if (Caret < CellCount) ++Caret;
  }
  // Removes the last byte before the caret: a mark of the caret's cell, or
  // the whole cell when it is one byte.
  void DeleteBefore();
  // Removes the cell after the caret with all its marks.
  void DeleteAt();
  // Takes in one stored byte: Shown is the displayed text after it, Width
  // that text's measured pixel width. Overwrite: the byte replaced the cell
  // after the caret.
  void Update(const std::string& Shown, int32_t Width, bool Overwrite);
  // Whether Update with these values stays within the cells: no 61st cell,
  // no cell of more than 255 bytes.
  bool CanTake(int32_t Bytes, int32_t Width, bool Overwrite) const;
  // Copies the cells of another model, the caret at their end.
  void Assign(const TOy_EditorPlot& Other);

  // Bytes of cells First..Last (1-based, cut to the cells in use).
  int32_t BytesOf(int32_t First, int32_t Last) const;
  int32_t WidthOf(int32_t First, int32_t Last) const;
  // Bytes before the caret.
  int32_t BytesBeforeCaret() const { return BytesOf(1, Caret); }
  // Bytes of the cell after the caret (0 at the end).
  int32_t BytesAfterCaret() const { return BytesOf(Caret + 1, Caret + 1); }

 private:
  // The kind of change one byte makes to the cells.
  enum class TStep { None, Overwrite, NewCell, JoinCell };
  TStep StepFor(int32_t Bytes, int32_t Width, bool Overwrite) const;
  void RemoveCell(int32_t Cell);
};
