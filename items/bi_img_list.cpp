#include "items/bi_img_list.h"

#include <algorithm>

#include "media/text_system.h"
#include "platform/text_output.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"

namespace {
// The entry of a column for line i, or nothing past its end.
const std::string* ColumnEntry(const std::vector<std::string>& column, int32_t i) {
  if (i < 0 || size_t(i) >= column.size() || column[size_t(i)].empty()) return nullptr;
  return &column[size_t(i)];
}
}  // namespace

TQe_BiImgList::TQe_BiImgList(TPx_GrBasic* AParent) : TQe_ImgListBox(AParent) {
  Name = "TQe_BiImgList";
}

void TQe_BiImgList::Clear() {
  TQe_ImgListBox::Clear();
  Column2.clear();
  Column3.clear();
  Column4.clear();
}

int32_t TQe_BiImgList::ColumnTop() const {
  switch (ColumnAlign) {
    case 2:
      return RowPitchPx / 2 - TextLineHeight / 2;
    case 3:
      return RowPitchPx - TextLineHeight;
    default:
      return 0;
  }
}

TPoint TQe_BiImgList::Column2At(int32_t r) const {
  return {2 + TextIndent + Column2Offset, ColumnTop() + RowPitchPx * r};
}

TPoint TQe_BiImgList::Column3At(int32_t r) const {
  return {2 + 208 + Column2Offset, ColumnTop() + RowPitchPx * r};
}

TPoint TQe_BiImgList::Column4At(int32_t r) const {
  return {400, TextLineHeight / 2 + RowPitchPx * r};
}

void TQe_BiImgList::DrawColumnText(const std::string& Text, int32_t X, int32_t Y, int32_t MaxWidth,
                                   int32_t Line) const {
  const uint16_t colour = size_t(Line) < Colors.size() ? Colors[size_t(Line)] : TextColor;
  TPoint end;
  TextRenderer->TextOut(X, Y, Shadow ? 2 : 0, colour, TextBackColor, MaxWidth, TextLineHeight, Text,
                        nullptr, 0, end);
}

void TQe_BiImgList::Draw() {
  TQe_ImgListBox::Draw();
  if (!TextRenderer) return;
  const TPoint at = GetScreenPos();
  const int32_t wrap = Width - TextIndent - Column2Offset;
  for (int32_t r = 0; r < VisibleLines; ++r) {
    const int32_t i = TopIndex + r;
    if (const std::string* t = ColumnEntry(Column2, i)) {
      const TPoint p = Column2At(r);
      DrawColumnText(*t, at.X + p.X, at.Y + p.Y, wrap + ColumnWidthAdjust, i);
    }
    if (const std::string* t = ColumnEntry(Column3, i)) {
      const TPoint p = Column3At(r);
      DrawColumnText(*t, at.X + p.X, at.Y + p.Y, wrap, i);
    }
    if (const std::string* t = ColumnEntry(Column4, i)) {
      const TPoint p = Column4At(r);
      const int32_t w = MeasureText(*t, TTextFont{10, TextRenderer->CanvasBold}).Width;
      DrawColumnText(*t, at.X + p.X - w, at.Y + p.Y, wrap + ColumnWidthAdjust, i);
    }
  }
}

TQe_RoleImgList::TQe_RoleImgList(TPx_GrBasic* AParent)
    : TQe_BiImgList(AParent), Figure(std::make_unique<THuman>(-2)) {
  Name = "TQe_RoleImgList";
}

TQe_RoleImgList::~TQe_RoleImgList() = default;

void TQe_RoleImgList::AddRow(const std::string& Text, const std::string& PicName,
                             const TRoleFigureRecord& Record) {
  AddWithPicture(Text, PicName);
  if (Text.empty()) return;
  // A line that came in another way (Add) gets an empty record first.
  Figures.resize(Lines.size() - 1);
  Figures.push_back(Record);
}

void TQe_RoleImgList::Delete(int32_t Index) {
  TQe_ImgListBox::Delete(Index);
  if (Index < 0 || size_t(Index) >= RowData.size()) return;
  RowData.erase(RowData.begin() + Index);
  if (size_t(Index) < Names.size()) Names.erase(Names.begin() + Index);
  if (size_t(Index) < Figures.size()) Figures.erase(Figures.begin() + Index);
  if (SelectedIndex == Index)
    SelectedIndex = -1;
  else if (SelectedIndex > Index)
    SetItemIndex(SelectedIndex - 1);
}

void TQe_RoleImgList::Clear() {
  TQe_BiImgList::Clear();
  Figures.clear();
  SelectedIndex = -1;
}

void TQe_RoleImgList::DrawFigure(int32_t Row, const TRoleFigureRecord& Record) {
  if (Record.Kind != 1 && Record.Kind != 2) return;
  THuman& f = *Figure;
  THumManage::SeparatePatt(f.Dyes, int32_t(Record.Look1), 1, 255);
  THumManage::SeparatePatt(f.Dyes, int32_t(Record.Look2), 5, 255);
  f.Kind = f.BodyType = Record.Kind;
  f.LookNo = Record.Figure;
  const TPoint at = GetScreenPos();
  f.ScreenX = f.X = at.X + FigureCellWidth / 2 + 2;
  f.ScreenY = f.Y = at.Y + Row * FigureCellHeight + FigureCellHeight / 2 - 6;
  DrawRolePortrait(f);
}

void TQe_RoleImgList::Draw() {
  const uint16_t colour = NameColor != 0 ? NameColor : TextColor;
  const TPoint at = GetScreenPos();
  if (!IsBlockedByModal() && TextRenderer)
    for (int32_t r = 0; r < VisibleLines; ++r) {
      const int32_t i = TopIndex + r;
      const std::string* name = ColumnEntry(Names, i);
      if (!name) continue;
      if (size_t(i) < Colors.size()) Colors[size_t(i)] = colour;
      TPoint end;
      TextRenderer->TextOut(at.X + 2 + TextIndent + NameOffset, at.Y + RowPitchPx * r,
                            Shadow ? 2 : 0, colour, TextBackColor,
                            Width - TextIndent - NameOffset + NameWidthAdjust, TextLineHeight,
                            *name, nullptr, 0, end);
    }
  for (int32_t r = 0; r < VisibleLines; ++r) {
    const int32_t i = TopIndex + r;
    if (i >= GetCount()) break;
    if (size_t(i) < Figures.size()) DrawFigure(r, Figures[size_t(i)]);
  }
  TQe_BiImgList::Draw();
}
