#pragma once
// TQe_BiImgList: the picture list box with three more text columns (the
// fourth right-aligned) and a hidden row-data column; TQe_RoleImgList adds a
// small animated figure and a name line per row. The NPC shop list, the
// give-back windows, the left messages and the rankings show their rows in
// them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/img_list_box.h"

class THuman;

class TQe_BiImgList : public TQe_ImgListBox {
 public:
  explicit TQe_BiImgList(TPx_GrBasic* AParent = nullptr);

  std::vector<std::string> RowData;  // one value per row, never drawn
  std::vector<std::string> Column2;
  std::vector<std::string> Column3;
  std::vector<std::string> Column4;  // drawn right-aligned
  uint16_t Column2Offset = 0;
  int16_t ColumnWidthAdjust = 0;
  uint8_t ColumnAlign = 1;  // the second and third columns: 1 top, 2 centred, 3 bottom

  // Also empties the second to fourth columns; the row data stays for the
  // window to empty.
  void Clear() override;
  void Draw() override;
  // Where the second, third and fourth columns of visible row r start, from
  // the list's screen corner (the fourth column's x is its right end).
  TPoint Column2At(int32_t r) const;
  TPoint Column3At(int32_t r) const;
  TPoint Column4At(int32_t r) const;

 protected:
  int32_t ColumnTop() const;
  void DrawColumnText(const std::string& Text, int32_t X, int32_t Y, int32_t MaxWidth,
                      int32_t Line) const;
};

// The figure of one row: kind 1 or 2 picks the figure set, any other kind
// draws none.
struct TRoleFigureRecord {
  uint8_t Kind = 0;
  uint8_t Figure = 0;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
};

class TQe_RoleImgList : public TQe_BiImgList {
 public:
  explicit TQe_RoleImgList(TPx_GrBasic* AParent = nullptr);
  ~TQe_RoleImgList() override;

  std::vector<std::string> Names;  // drawn at the top of each row
  uint16_t NameOffset = 0;
  int16_t NameWidthAdjust = 0;
  uint16_t NameColor = 0;  // 0: the list's text colour
  std::unique_ptr<THuman> Figure;
  std::vector<TRoleFigureRecord> Figures;  // one per line
  int32_t FigureCellWidth = 52;
  int32_t FigureCellHeight = 60;

  // A line with its picture and figure; a row with an empty text adds
  // neither, so the records stay in step with the lines. Names and row data
  // are the caller's to append.
  void AddRow(const std::string& Text, const std::string& PicName, const TRoleFigureRecord& Record);
  // Also removes the row's data, name and figure, keeping the chosen row on
  // the same entry (none when it was the one removed).
  void Delete(int32_t Index) override;
  // Also empties the figures and chooses no row; names and row data stay.
  void Clear() override;
  void Draw() override;

 private:
  void DrawFigure(int32_t Row, const TRoleFigureRecord& Record);
};
