#pragma once
// TQe_ImgListBox: a text list with a picture per line, the text placed
// top, centred or bottom in taller rows, a remembered selected row, and a
// hover highlight that pulses in brightness.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/select_text.h"

// The picture beside one line, at offsets from the row's corner.
struct TQe_LinePicture {
  int32_t Index = -1;  // picture store index, -1 for none
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Indent = 0;  // TextIndent and RowPitchPx when the line was added
  uint8_t Pitch = 0;
};

class TQe_ImgListBox : public TPx_SelectText {
 public:
  explicit TQe_ImgListBox(TPx_GrBasic* AParent = nullptr);

  uint8_t PulseMax = 0;
  int8_t PulseStep = 0;
  uint8_t PulseAlpha = 0;
  int32_t SelectedRow = -1;
  bool WheelEnabled = true;
  int32_t SelectedIndex = -1;
  uint8_t VAlign = 2;  // 1 top, 2 centred, 3 bottom
  bool MouseOver = false;
  uint8_t TextIndent = 0;  // pixels before the text
  uint8_t RowPitchPx = 20;
  bool HidePictures = false;
  std::vector<TQe_LinePicture> Pictures;  // parallel to Lines
  uint32_t SelectedFill = 0xC10101;       // canvas colour: a deep blue

  virtual void AddWithPicture(const std::string& Text, const std::string& PicName);
  void Delete(int32_t Index) override;
  void Clear() override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void SetHighlightPulse(uint8_t Maximum, int8_t Step, uint8_t Start);
  // Out of range leaves the selection as it was.
  void SetItemIndex(int32_t I);
  void ClearSelection();

  void MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 private:
  TRect RowBox(int32_t Row) const;
  int32_t TextOffset() const;
  void AdvancePulse();
};
