#pragma once
// TPx_Memo: the multi-line text box of the in-game windows. It breaks its
// text into display lines of CharsPerLine bytes at most, scrolls with a
// linked scroll bar and, unless read-only, takes typing with a blinking
// caret. A byte below 128 is one character and a byte of 128 or more starts
// a two-byte character, which is never split across lines; Thai input goes
// to the editor instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/component.h"

class TPx_ScrollButton;

class TPx_Memo : public TPx_Component {
 public:
  explicit TPx_Memo(TPx_GrBasic* AParent = nullptr);

  double LastBlink = 0;  // frame time, ms
  bool CaretShown = false;
  bool InsertMode = true;
  uint8_t FontSize = 0;
  std::string CurrentLine;
  int32_t CurrentLineLength = 0;
  int32_t MaxLength = 1;  // bytes; 1 means no limit
  int32_t LineCount = 1;
  int32_t CaretCol = 0;  // byte column in the caret's line
  // Row of the caret's line counted from TopLine: outside 0 .. VisibleRows - 1
  // while scrolling has taken that line out of view.
  int32_t CaretRow = 0;
  int32_t VisibleRows = 0;
  int32_t PadX = 0;
  int32_t PadY = 0;
  int32_t CharsPerLine = 0;  // 0: no wrapping
  int32_t MaxChars = 0;
  bool Wrap = false;
  bool PendingLead = false;
  std::string PendingChar;
  uint8_t InputKind = 0;  // 1: digits only
  std::function<void(uint16_t Key)> OnKey;
  TPx_Event OnScrollEnd;
  int32_t CharWidth = 8;
  int32_t LineHeight = 18;
  TPx_ScrollButton* ScrollBar = nullptr;  // not owned
  std::vector<std::string> Lines;         // display lines
  bool ReadOnly = false;
  bool HitTestOn = true;
  int32_t TopLine = 0;
  std::string Text;  // lines separated by carriage returns

  void SetFontSize(uint8_t N);
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  void AddLine(const std::string& Line);
  // Keep: the caret and the scroll position stay.
  void Clear(bool Keep = false);
  void SetScrollBar(TPx_ScrollButton* Bar);
  void ScrollDown();
  void ScrollUp();
  // Breaks Text into Lines again; for callers that set Text themselves.
  void Layout();

  virtual void InputChar(uint8_t Ch);
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  bool HitTest(int32_t X, int32_t Y) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 private:
  std::vector<int32_t> LineStarts;  // offset in Text of each display line

  bool Full(size_t Adding) const;
  int32_t CaretLine() const { return TopLine + CaretRow; }
  int32_t LastCaretLine() const;
  std::string LineText(int32_t Line) const;
  int32_t LineStart(int32_t Line) const;
  int32_t CaretPos() const;
  void SetCaretLine(int32_t Line, int32_t Col);
  void PlaceCaret(int32_t Pos);
  void Replace(int32_t Pos, int32_t Count, const std::string& With, int32_t CaretAfter);
  void SyncBar();
};
