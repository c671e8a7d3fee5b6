#pragma once
// TPx_Editor: the one-line text field of the in-game windows (chat input,
// account and password fields, names, amounts, read-only displays). Its
// text is code page 874, one byte per character; Thai marks are bytes of
// their own that stack on their consonant, and the cell model (Plot) groups
// them so that the caret, deletion and scrolling move by cells. Typed
// characters come through InputChar, editing keys through KeyDown.
#include <cstdint>
#include <optional>
#include <string>

#include "ui/clipboard_text.h"
#include "ui/editor_plot.h"
#include "ui/panel.h"

class TPx_Editor : public TPx_panel {
 public:
  explicit TPx_Editor(TPx_GrBasic* AParent = nullptr);

  double LastBlink = 0;  // frame time (ms) of the last caret toggle
  bool CaretShown = false;
  uint8_t Alignment = 0;  // 0 left, 2 right; anything else is laid out as left
  uint8_t FontSize = 0;   // 0, 1 or 2: the renderer's size 10 bold, 12 or 14
  std::string Text;
  std::string MaskedText;  // a password field's "*" per byte, rebuilt at each draw
  int32_t TextLength = 0;
  int32_t CaretPos = 0;     // bytes before the caret
  int32_t CaretColumn = 0;  // the caret's column in the visible part, in cells
  int32_t TextX = 0;        // where the text starts (left) or ends (right), parent-relative
  int32_t TextY = 0;
  int32_t MaxLength = 0;
  bool LengthLimited = false;
  int32_t VisibleCells = 0;
  // 0 any byte, 1 decimal digits, 2 ASCII letters and digits; the name
  // fields set 3, which filters like 0.
  uint8_t InputKind = 0;
  int32_t CaretPicture = -1;
  TPx_Event OnEnter;
  TPx_Event OnTab;
  TPx_Event OnChange;  // a byte was stored
  TPx_Event OnUp;
  TPx_Event OnDown;
  bool Password = false;
  // A secret shown as it is typed (the identity card number): measured and drawn a character
  // at a time, so that the text system's caches never hold it whole.
  bool Secret = false;
  int32_t CharWidth = 8;
  int32_t LineHeight = 15;
  // Drops the next characters: set by Ctrl+V, so that the character the
  // key itself produces is not typed; the next key press clears it.
  bool SuppressChar = false;
  bool AllowPaste = false;
  bool InsertMode = true;
  bool ReadOnly = false;
  uint8_t TextStyle = 0;  // 2: shadow
  TOy_EditorPlot Plot;

  void Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
             int32_t AHeight, bool UseSrc = false, int32_t ASrcLeft = 0, int32_t ASrcTop = 0,
             int32_t ASrcWidth = 0, int32_t ASrcHeight = 0) override;
  void SetText(const std::string& AText);
  // The text as a whole decimal number; none when it holds anything else or nothing.
  std::optional<int32_t> Number() const;
  // Empties the field and overwrites the bytes the text held.
  void Clear();
  void SetInputKind(uint8_t Kind) { InputKind = Kind; }
  void SetMaxLength(int32_t N);
  void SetAlignment(uint8_t A);
  void SetFontSize(uint8_t N);
  void Refresh() { UpdateLayout(); }
  void InputChar(uint8_t Ch);

  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyUp(uint16_t& Key, TShiftState Shift) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  bool HitTest(int32_t X, int32_t Y) override;

  // The part of the text that the box shows with the caret where it is.
  std::string ShownPart() const;
  // The caret's x on the screen while it is shown.
  int32_t CaretScreenX() const;

 private:
  void UpdateLayout();
  // The text the cells follow: Text, or a password field's mask.
  std::string Displayed(const std::string& Stored) const;
  int32_t MeasureWidth(const std::string& Shown) const;
  // One byte after the filters, the Thai rules and the limits; true when
  // it was stored.
  bool TypeByte(uint8_t Ch);
  bool TypeSaraAm(int32_t Before);
  bool StoreByte(uint8_t Ch);
  // Text set directly by a window: TextLength and the caret follow it.
  void FollowText();
  // The same for a typed character or an editing key, whose cells must follow the text.
  void FollowTextForKeys();
  int32_t BytesBeforeCaret() const;
  void ClampCaretColumn();
  void RebuildPlot();
  // Types a run of bytes (a paste, a rebuild); it ends where the cells are
  // full, so that no mark of the rest lands on a letter it does not belong to.
  void TypeRun(const std::string& Bytes);
  bool cellsFull_ = false;
  // SetText's own move to the end: the cells follow the text at the next focused frame.
  bool settingText_ = false;
  // Stored bytes whose OnChange waits for the end of a SARA AM sequence.
  int32_t heldChanges_ = -1;
};
