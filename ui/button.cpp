/*
 * Runs three kinds of button from two sides: Frame compares the widget with the device's
 * FStopObject and sets the resting or mouse-over state, while LeftDown and LeftUp handle the
 * pressed one. ButtonState (0 normal, 1 mouse over, 2 pressed) links them to the drawing methods,
 * which choose the part of the picture by it. Pressed lets a release count only after a press
 * here. The picture-changing button uses IsDown for both purposes.
 */
#include "ui/button.h"

#include "core/input_device.h"
#include "media/picture_store.h"

namespace {

struct TFontMetrics {
  int32_t CharWidth;
  int32_t LineHeight;
};

// Leaves m untouched for a size above 2, so SetFontSize then stores the new size but keeps the old
// cell size.
bool FontMetrics(uint8_t size, TFontMetrics& m) {
  switch (size) {
    case 0:
      m = {8, 15};
      return true;
    case 1:
      m = {10, 19};
      return true;
    case 2:
      m = {12, 24};
      return true;
    default:
      return false;
  }
}

}  // namespace

TPx_Button::TPx_Button(TPx_GrBasic* AParent) : TPx_panel(AParent) {
  SetMargins(4, 4, 4, 4);
  Name = "button";
  SetFontSize(0);
}

void TPx_Button::SetFontSize(uint8_t Size) {
  FontSize = Size;
  TFontMetrics m{};
  if (FontMetrics(Size, m)) {
    CharWidth = m.CharWidth;
    LineHeight = m.LineHeight;
  }
}

void TPx_Button::SetCaption(const std::string& Text) {
  Caption = Text;
  LayoutCaption();
}

// Counts one cell per byte of the caption. With Width 100, four bytes of 8 pixels start (100 - 32)
// / 2 = 34 from Left; fifteen bytes give -10 and start left of the button.
void TPx_Button::LayoutCaption() {
  CaptionY = (Height - LineHeight) / 2 + Top;
  CaptionX = (Width - int32_t(Caption.size()) * CharWidth) / 2 + Left;
}

void TPx_Button::SetIcon(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop,
                         int32_t AWidth, int32_t AHeight, bool States) {
  TPx_panel::SetIcon(PicName, ASrcLeft, ASrcTop, AWidth, AHeight);
  IconStates = States;
}

void TPx_Button::DrawIcon(TPoint o) {
  int32_t row = 0;
  if (IconStates) row = IconDown ? 2 : ButtonState;
  DrawIconRow(o, row);
}

void TPx_Button::DrawCentre(TPoint o) {
  DrawSkinCentre(o, ButtonState);
  if (Caption.empty()) return;
  // Laid out at each draw, so that a move, resize or font change since SetCaption is picked up.
  LayoutCaption();
  DrawWidgetText(o.X + CaptionX, o.Y + CaptionY, TextColor, TextBackColor, Width, LineHeight,
                 Caption, CaptionCodePage);
}

void TPx_Button::DrawCorners(TPoint o) {
  DrawSkinCorners(o, ButtonState);
}
void TPx_Button::DrawTopEdge(TPoint o) {
  DrawSkinTopEdge(o, ButtonState);
}
void TPx_Button::DrawBottomEdge(TPoint o) {
  DrawSkinBottomEdge(o, ButtonState);
}
void TPx_Button::DrawLeftEdge(TPoint o) {
  DrawSkinLeftEdge(o, ButtonState);
}
void TPx_Button::DrawRightEdge(TPoint o) {
  DrawSkinRightEdge(o, ButtonState);
}

void TPx_Button::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (!ShownWithRoot() || !Enabled) return;
  TPx_panel::LeftDown(Shift, X, Y);
  if (!IsBlockedByModal() && HitTest(X, Y)) {
    ButtonState = 2;
    Pressed = true;
  }
}

void TPx_Button::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  if (!ShownWithRoot() || !Enabled || IsBlockedByModal() || !Pressed) return;
  TPx_panel::LeftUp(Shift, X, Y);
  // StayDown is read after the base call, so a change made to it during the release shows at once.
  ButtonState = StayDown ? 2 : 1;
}

void TPx_Button::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  PanelFrame(Device);
  // A disabled button stops here with ButtonState and Pressed left as they were.
  if (!Enabled) return;
  if (Device->FStopObject == this && !IsBlockedByModal()) {
    // State 2 is kept while the mouse stays on the button; LeftUp is what takes it back to 1.
    if (ButtonState != 2) ButtonState = StayDown ? 2 : 1;
  } else {
    ButtonState = StayDown ? 2 : 0;
    Pressed = false;
  }
}

TPx_FixedButton::TPx_FixedButton(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  SetFontSize(0);
  Enabled = true;
  Name = "TPx_FixedButton";
  IconIndex = -1;
}

void TPx_FixedButton::SetFontSize(uint8_t Size) {
  FontSize = Size;
  TFontMetrics m{};
  if (FontMetrics(Size, m)) {
    CharWidth = m.CharWidth;
    LineHeight = m.LineHeight;
  }
}

void TPx_FixedButton::SetCaption(const std::string& Text) {
  Caption = Text;
  LayoutCaption();
}

// Draw does not repeat this, so bounds and font size must be set before the caption, or this
// called again after they change.
void TPx_FixedButton::LayoutCaption() {
  CaptionY = (Height - LineHeight) / 2 + Top;
  CaptionX = (Width - int32_t(Caption.size()) * CharWidth) / 2 + Left;
}

void TPx_FixedButton::Click() {
  if (!GetRoot()->Visible || !Enabled) return;
  ButtonState = 2;
  if (OnLeftUp) OnLeftUp();
  if (OnLeftUpTag) OnLeftUpTag(Tag);
}

void TPx_FixedButton::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftDown(Shift, X, Y);
  if (!IsBlockedByModal() && HitTest(X, Y)) {
    Pressed = true;
    ButtonState = 2;
  }
}

void TPx_FixedButton::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  if (!ShownWithRoot() || !Enabled || IsBlockedByModal() || !Pressed) return;
  TPx_Component::LeftUp(Shift, X, Y);
  ButtonState = StayDown ? 2 : 1;
}

void TPx_FixedButton::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // Must come first, as it puts this button in FStopObject; the state is then settled before Draw,
  // so that the picture matches this frame's mouse.
  HitAndFocus(Device);
  if (Device->FStopObject == this && !IsBlockedByModal()) {
    if (ButtonState != 2) ButtonState = StayDown ? 2 : 1;
  } else {
    ButtonState = StayDown ? 2 : 0;
    Pressed = false;
    Dragging = false;
  }
  Draw();
  DrawIcon(GetScreenPos());
  FrameChildren(Device);
}

void TPx_FixedButton::Draw() {
  if (PictureIndex != -1 && PicDB) {
    const TPoint at = GetScreenPos();
    // With SrcTop 10 and SrcHeight 20, state 2 takes the picture from y 50 to 70.
    const int32_t top = SrcTop + ButtonState * SrcHeight;
    PicDB->DrawRect(PictureIndex, at.X, at.Y,
                    TRect{SrcLeft, top, SrcLeft + SrcWidth, top + SrcHeight}, true);
  }
  if (!Caption.empty()) {
    const TPoint o = GetOrigin();
    DrawWidgetText(o.X + CaptionX, o.Y + CaptionY, TextColor, TextBackColor, Width, LineHeight,
                   Caption);
  }
}

void TPx_FixedButton::DrawIcon(TPoint at) {
  if (IconIndex == -1 || !PicDB) return;
  const int32_t top = IconDown ? IconSrcTop + 2 * IconHeight : IconSrcTop;
  PicDB->DrawRect(IconIndex, at.X + Width / 2 - IconWidth / 2, at.Y + Height / 2 - IconHeight / 2,
                  TRect{IconSrcLeft, top, IconSrcLeft + IconWidth, top + IconHeight}, true);
}

TTq_ChangePicButton::TTq_ChangePicButton(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  // Nothing else in the class sets IsDown, so a handler put in place of this one must set it too,
  // or LeftUp returns early.
  OnLeftDown = [this] { IsDown = true; };
  OnLeftUp = [this] { IsDown = false; };
}

void TTq_ChangePicButton::Setup(const std::string& PicName, int32_t ALeft, int32_t ATop,
                                int32_t AWidth, int32_t AHeight, bool, int32_t ASrcLeft,
                                int32_t ASrcTop, int32_t ASrcWidth, int32_t ASrcHeight) {
  TPx_Component::Setup("", ALeft, ATop, AWidth, AHeight, true, ASrcLeft, ASrcTop, ASrcWidth,
                       ASrcHeight);
  const int32_t index = PicDB ? PicDB->GetIndex(PicName) : -1;
  // Both pictures start the same; SetPictures must come after Setup, which overwrites them.
  NormalPicture = index;
  DownPicture = index;
}

void TTq_ChangePicButton::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  if (!IsDown) return;
  TPx_Component::LeftUp(Shift, X, Y);
  // Cleared here too, since OnLeftUp may have been replaced by another handler.
  IsDown = false;
}

void TTq_ChangePicButton::Draw() {
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  if (IsDown && Px_HInputDevice && HitTest(Px_HInputDevice->MouseX, Px_HInputDevice->MouseY)) {
    PicDB->Draw(DownPicture, at.X, at.Y, true);
    return;
  }
  // Leaving the button while it is held drops the press, so coming back does not resume it.
  IsDown = false;
  PicDB->Draw(NormalPicture, at.X, at.Y, true);
}
