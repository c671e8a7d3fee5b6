#pragma once
// TPx_SelectText: the list widget of the in-game windows. Lines of text,
// each in its own colour, a highlighted row under the mouse, selection by
// click, Enter or double click reported with the line index, keyboard and
// wheel scrolling, and an optional linked scroll bar that it follows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/component.h"

class TPx_ScrollButton;

using TPx_IndexEvent = std::function<void(int32_t Index)>;

class TPx_SelectText : public TPx_Component {
 public:
  explicit TPx_SelectText(TPx_GrBasic* AParent = nullptr);

  std::vector<std::string> Lines;
  int32_t ItemIndex = 0;
  int32_t HoverRow = 0;  // visible row under the mouse, -1 for none
  int32_t TopIndex = 0;
  TPx_IndexEvent OnSelect;
  TPx_IndexEvent OnRightSelect;
  TPx_IndexEvent OnDblSelect;
  TPx_IndexEvent OnClickSelect;
  TPx_IndexEvent OnHover;
  TPx_Event OnScroll;
  int32_t VisibleLines = 0;
  int32_t TextLineHeight = 20;
  int32_t RowPitch = 20;
  TPx_ScrollButton* ScrollBar = nullptr;  // not owned
  uint32_t FrameColor = 65535;            // canvas colours
  uint32_t SelectColor = 65535;
  std::vector<uint16_t> Colors;  // parallel to Lines
  bool Shadow = true;
  bool ShowFrame = true;
  bool KeepSelection = false;

  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  virtual void Add(const std::string& Text);
  virtual void AddColored(const std::string& Text, uint16_t Colour);
  virtual void Delete(int32_t Index);
  virtual void Insert(int32_t Index, const std::string& Text);
  virtual void Clear();
  virtual void ScrollUp();
  virtual void ScrollDown();

  int32_t GetCount() const { return int32_t(Lines.size()); }
  std::string GetLine(int32_t I) const;
  void SetLine(int32_t I, const std::string& Text);
  // Every line followed by a carriage return and a line feed.
  std::string GetText() const;
  void SetText(const std::string& Text);
  int32_t IndexOf(const std::string& Text) const;
  int32_t GetItemIndex();
  void SetItemIndex(int32_t I);
  void SetTopIndex(int32_t I);
  void ScrollToTop() { SetTopIndex(0); }
  void ScrollToEnd();
  void SetAllColors(uint16_t Colour);
  void SetLineHeight(int32_t H);
  void SetHeight(int32_t H);
  void SetScrollBar(TPx_ScrollButton* Bar);

  void DoClick() override;
  void DblClick() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void RightUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 protected:
  // The row under the mouse at the given pitch; past the last line it is
  // the last line with KeepSelection and no row otherwise.
  void TrackHover(TPx_HInputDevice* Device, int32_t Pitch);
  void FollowScrollBar();
  void SetBarTotal();
  // Line Index in its own colour at (X, Y), wrapped at MaxWidth.
  void DrawLine(int32_t Index, int32_t X, int32_t Y, int32_t MaxWidth);
  // The event with the selected line, unless blocked or no line is selected.
  void FireWithIndex(const TPx_IndexEvent& Event);
};
