/*
 * Adds pictures, a lasting selection and a pulsing hover highlight to the text list. Pictures runs
 * parallel to the inherited Lines by index, so adding, deleting and clearing must treat both.
 * Frame turns the selected index and the mouse position into rows relative to TopIndex, and Draw
 * paints from those rows. RowPitchPx ties it together: bounds, hit rows, highlights and text all
 * use it.
 */
#include "ui/img_list_box.h"

#include <algorithm>

#include "core/input_device.h"
#include "media/picture_store.h"

TQe_ImgListBox::TQe_ImgListBox(TPx_GrBasic* AParent) : TPx_SelectText(AParent) {
  Name = "TQe_ImgListBox";
  FrameColor = 0xFFFF00;   // cyan
  SelectColor = 0x2E32FF;  // a warm red
  RowPitchPx = uint8_t(TextLineHeight);
}

void TQe_ImgListBox::AddWithPicture(const std::string& Text, const std::string& PicName) {
  Add(Text);
  if (Text.empty()) return;
  // A line added without a picture earlier keeps the pictures in step.
  Pictures.resize(Lines.size() - 1);
  Pictures.push_back(
      TQe_LinePicture{PicDB ? PicDB->GetIndex(PicName) : -1, 0, 0, TextIndent, RowPitchPx});
}

void TQe_ImgListBox::Delete(int32_t Index) {
  // Done before the inherited Delete, while the count still includes the line.
  if (Index >= 0 && size_t(Index) < Pictures.size() && Index < GetCount())
    Pictures.erase(Pictures.begin() + Index);
  TPx_SelectText::Delete(Index);
}

void TQe_ImgListBox::Clear() {
  TPx_SelectText::Clear();
  Pictures.clear();
}

void TQe_ImgListBox::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TPx_SelectText::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Only whole rows count: height 100 at pitch 30 gives 3. After a change of RowPitchPx, call
  // SetBounds again to refresh this.
  VisibleLines = RowPitchPx > 0 ? Height / RowPitchPx : 0;
}

void TQe_ImgListBox::SetHighlightPulse(uint8_t Maximum, int8_t Step, uint8_t Start) {
  PulseMax = Maximum;
  PulseStep = Step;
  PulseAlpha = Start;
}

void TQe_ImgListBox::SetItemIndex(int32_t I) {
  if (I >= 0 && I < GetCount()) SelectedIndex = I;
}

void TQe_ImgListBox::ClearSelection() {
  SelectedIndex = -1;
  SelectedRow = -1;
}

void TQe_ImgListBox::MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) {
  if (WheelEnabled) TPx_SelectText::MouseWheelDown(Shift, MousePos, Handled);
}

void TQe_ImgListBox::MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) {
  if (WheelEnabled) TPx_SelectText::MouseWheelUp(Shift, MousePos, Handled);
}

void TQe_ImgListBox::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // Index 7 with TopIndex 5 is row 2. A selection scrolled out of view gets row -1 but keeps its
  // index, so it shows again when scrolled back.
  SelectedRow = SelectedIndex > -1 ? SelectedIndex - TopIndex : -1;
  if (SelectedRow < 0 || SelectedRow >= VisibleLines) SelectedRow = -1;
  TPx_Component::Frame(Device);
  MouseOver = Device->FStopObject == this && HitTest(Device->MouseX, Device->MouseY);
  TrackHover(Device, RowPitchPx);
  // Unlike the plain list, a row below the last line stays the row under
  // the mouse: it shows no highlight, and a release there selects the last
  // line, to which the selected index is held.
  if (MouseOver && RowPitchPx > 0) HoverRow = (Device->MouseY - GetScreenPos().Y) / RowPitchPx;
  FollowScrollBar();
}

TRect TQe_ImgListBox::RowBox(int32_t Row) const {
  const TPoint at = GetScreenPos();
  // The band starts 2 pixels above the row's origin: row 2 at pitch 20 in a list at Y 100 covers
  // 138 to 158.
  const int32_t top = at.Y - 2 + Row * RowPitchPx;
  return TRect{at.X, top, at.X + Width - 3, top + RowPitchPx};
}

int32_t TQe_ImgListBox::TextOffset() const {
  switch (VAlign) {
    case 2:
      // With pitch 30 and a text height of 16, centred text moves down 7 pixels and bottom text
      // 14.
      return RowPitchPx / 2 - TextLineHeight / 2;
    case 3:
      return RowPitchPx - TextLineHeight;
    default:
      return 0;
  }
}

// The brightness swings between 0 and PulseMax, turning at either end.
void TQe_ImgListBox::AdvancePulse() {
  // Computed as int so that the byte cannot wrap. With a maximum of 100 and step 30 it goes 30,
  // 60, 90, 100, then 70, 40, 10, 0 and up again.
  const int32_t alpha = std::clamp(PulseAlpha + PulseStep, 0, int32_t(PulseMax));
  PulseAlpha = uint8_t(alpha);
  if (alpha <= 0 || alpha >= PulseMax) PulseStep = int8_t(-PulseStep);
}

void TQe_ImgListBox::Draw() {
  TPx_GrBasic::Draw();
  const TPoint at = GetScreenPos();
  // Highlights are painted before the text loop, so they lie behind the lines.
  if (SelectedRow >= 0 && !GetLine(TopIndex + SelectedRow).empty())
    FillAlphaRect(RowBox(SelectedRow), SelectedFill, 55);
  const bool hovered = MouseOver && !IsBlockedByModal();
  if (hovered) {
    if (HoverRow >= 0 && !GetLine(TopIndex + HoverRow).empty())
      FillAlphaRect(RowBox(HoverRow), SelectColor, PulseAlpha);
    // Advances once per hovered draw, so the pulse rests while the mouse is elsewhere.
    AdvancePulse();
  }
  const int32_t offset = TextOffset();
  for (int32_t row = 0; row < VisibleLines; ++row) {
    const int32_t line = TopIndex + row;
    if (line < 0 || line >= GetCount()) break;
    if (hovered && size_t(line) < Colors.size()) Colors[size_t(line)] = TextColor;
    DrawLine(line, at.X + 2 + TextIndent, at.Y + offset + row * RowPitchPx, Width - TextIndent);
    // Pictures may be shorter than Lines when plain lines were added last.
    if (HidePictures || !PicDB || size_t(line) >= Pictures.size()) continue;
    const TQe_LinePicture& p = Pictures[size_t(line)];
    if (p.Index != -1) PicDB->Draw(p.Index, at.X + p.X, at.Y + p.Y + row * RowPitchPx, true);
  }
}
