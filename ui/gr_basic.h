#pragma once
// TPx_GrBasic: the base of every widget drawn on the game's own back
// surface. A widget is a node of a tree: it owns its children, sits at a
// position relative to its parent, may show a picture of the picture store,
// and is walked once per frame by Frame, which hit-tests the stored mouse
// position, marks the focused widget and draws.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/text_output.h"
#include "platform/types.h"

class TPx_HInputDevice;

// The width of the game's screen that panels are laid out on, whatever the
// window's size.
constexpr int32_t ScreenSpan = 800;

// Event handlers: a callable bound to its receiver, unset by default.
using TPx_Event = std::function<void()>;
using TPx_TagEvent = std::function<void(int32_t tag)>;

class TPx_GrBasic {
 public:
  explicit TPx_GrBasic(TPx_GrBasic* AParent = nullptr);
  virtual ~TPx_GrBasic();
  TPx_GrBasic(const TPx_GrBasic&) = delete;
  TPx_GrBasic& operator=(const TPx_GrBasic&) = delete;

  std::string Name = "Tpx_GrBasic";
  TPx_GrBasic* Parent = nullptr;
  std::vector<TPx_GrBasic*> Children;  // owned
  int32_t ChildCount = 0;
  bool Visible = true;
  bool Focused = false;
  bool Dragging = false;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  uint16_t TextColor = 65535;
  uint16_t TextBackColor = 0;
  uint16_t CaptionColor = 0;
  int32_t SrcLeft = 0;
  int32_t SrcTop = 0;
  int32_t SrcWidth = 0;
  int32_t SrcHeight = 0;
  int32_t CaptionX = 0;
  int32_t CaptionY = 0;
  std::string Caption;
  int32_t PictureIndex = -1;
  TPx_Event OnLeftUp;
  TPx_Event OnLeftDown;
  TPx_Event OnRightUp;
  TPx_Event OnRightDown;
  TPx_TagEvent OnLeftUpTag;
  TPx_TagEvent OnLeftDownTag;
  TPx_TagEvent OnRightUpTag;
  TPx_TagEvent OnRightDownTag;
  TPx_TagEvent OnDblClickTag;
  TPx_Event OnWheelUp;
  TPx_Event OnWheelDown;
  bool PixelHitTest = true;
  bool HintOn = false;
  std::string Hint;
  int32_t Tag = 0;
  bool UseSrcRect = false;
  bool MouseInside = false;

  virtual void SetSize(int32_t AWidth, int32_t AHeight);
  virtual void SetTextColor(uint16_t Colour);
  virtual void Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
                     int32_t AHeight, bool UseSrc = false, int32_t ASrcLeft = 0,
                     int32_t ASrcTop = 0, int32_t ASrcWidth = 0, int32_t ASrcHeight = 0);
  virtual void AddChild(TPx_GrBasic* Child);
  virtual void Draw();
  virtual void Update() {}
  virtual void Frame(TPx_HInputDevice* Device);
  virtual void DrawHint();
  virtual void Show() { Visible = true; }
  virtual void Hide() { Visible = false; }
  virtual void Toggle();
  // The click of the mouse, as the input device delivers it: the empty hook
  // DoClick, which the widgets that react to a click override. It is not
  // virtual itself, so that a button's own Click (a click from code) stays
  // out of the mouse's way: a button reacts to the press and release alone.
  void Click() { DoClick(); }
  virtual void DoClick() {}
  virtual void DblClick();
  virtual void LeftUp(TShiftState Shift, int32_t X, int32_t Y);
  virtual void LeftDown(TShiftState Shift, int32_t X, int32_t Y);
  virtual void RightUp(TShiftState Shift, int32_t X, int32_t Y);
  virtual void RightDown(TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseMove(TShiftState, int32_t, int32_t) {}
  virtual void MouseWheel(TShiftState, int32_t, TPoint, bool&) {}
  virtual void MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled);
  virtual void MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled);
  virtual void ExtraEvent() {}
  virtual void KeyDown(uint16_t&, TShiftState) {}
  virtual void KeyUp(uint16_t&, TShiftState) {}
  virtual bool HitTest(int32_t X, int32_t Y);

  TPoint GetScreenPos() const;
  TPoint GetOrigin() const;
  TRect GetScreenRect() const;
  int32_t GetRight() const { return Left + Width; }
  int32_t GetBottom() const { return Top + Height; }
  int32_t GetCentreX() const { return Left + Width / 2; }
  int32_t GetCentreY() const { return Top + Height / 2; }
  TPx_GrBasic* GetRoot();
  const TPx_GrBasic* GetRoot() const;
  void RemoveChild(TPx_GrBasic* Child);
  void SetPosition(int32_t X, int32_t Y) {
    Left = X;
    Top = Y;
  }
  // The flag alone, without the Show or Hide step.
  void SetVisible(bool Flag) { Visible = Flag; }
  void SetHint(const std::string& Text);

  // True when this widget lies in the tree under root (root included).
  bool IsInTree(const TPx_GrBasic* Root) const;
  // A widget this one holds as a member outside its tree of children (the
  // chat bar's editor): it goes with this one, so whatever forgets this
  // one's tree must forget it too.
  virtual bool HoldsOutsideTree(const TPx_GrBasic*) const { return false; }
  // In the tree under root, or held by root outside its tree.
  bool BelongsTo(const TPx_GrBasic* Root) const;

 protected:
  // Events fire only while the widget and its window are both shown.
  bool ShownWithRoot() const;
  // The hint box of the widget under the mouse, with its text at its shifts.
  void DrawHintBox();
};

// The picture store's index of the picture name; -1 while there is no store.
int32_t PictureNamed(const std::string& Name);

// A labelled box with its bottom-right corner at (X, Y); the colours are
// canvas colours, red in the low byte and blue in the high byte (0xFF0000 is
// blue); the text is drawn in the 16-bit pixel 65535.
void DrawTextTip(int32_t X, int32_t Y, const std::string& Text, uint32_t FillColour,
                 uint32_t BorderColour);

// The box geometry of the hint of a widget at screen (X, Y), after the
// shifts that keep it on the 800-pixel screen; TextShift is how far the
// text moves with it.
struct THintBox {
  TRect Box;
  TPoint TextShift;
};
THintBox HintBoxAt(int32_t X, int32_t Y, const std::string& Hint);
TRect TextTipBoxAt(int32_t X, int32_t Y, const std::string& Text);

// The white of widget texts, a pixel of the surface's format.
constexpr uint16_t White = 65535;

// Shows a hidden window and hides a shown one; nothing without a window.
inline void ToggleWindow(TPx_GrBasic* window) {
  if (window) window->Toggle();
}

// Text through the text renderer in its shadow style, wrapped at MaxWidth;
// nothing while the renderer is not made.
void DrawWidgetText(int32_t X, int32_t Y, uint16_t ForeColor, uint16_t BackColor, int32_t MaxWidth,
                    int32_t LineHeight, const std::string& Text,
                    TTextCodePage CodePage = TTextCodePage::Thai874);

// Fills rect of the display's back surface with the canvas colour blended
// at alpha / 255.
void FillAlphaRect(const TRect& Box, uint32_t FillColour, uint8_t Alpha);
// Fills rect of the display's back surface with the canvas colour blended
// at alpha / 255, then outlines it one pixel wide in the border colour.
void FillAlphaBox(const TRect& Box, uint32_t FillColour, uint8_t Alpha, uint32_t BorderColour);
// Box of the back surface filled with a canvas colour, or outlined inside
// its edges Thickness pixels wide.
void FillBox(const TRect& Box, uint32_t Colour);
void OutlineBox(const TRect& Box, uint32_t Colour, int32_t Thickness);
// A one-pixel dash-dot outline inside the box's edges, in a canvas colour.
void OutlineDashDot(const TRect& Box, uint32_t Colour);
