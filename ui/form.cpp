/*
 * Gives the game's windows their showing, hiding, dragging and screen limits, in two variants
 * built on different bases. A left press stores the grab offset, MouseMove places the window from
 * it, and Frame corrects the position, draws the title and ends a drag once the input device's
 * FStopObject is another object. Showing and hiding also report to Handler, so Visible should be
 * changed through Show and Hide.
 */
#include "ui/form.h"

#include "core/input_device.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/player/player.h"

namespace {

// The hint of a form shows only over its title band.
bool MouseOnTitle(const TPx_GrBasic& form) {
  // The band is 24 pixels high with its lower edge excluded: a form at screen y 60 answers for 60
  // to 83.
  if (!Px_HInputDevice) return false;
  const TRect r = form.GetScreenRect();
  const int32_t x = Px_HInputDevice->MouseX, y = Px_HInputDevice->MouseY;
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Top + 24;
}

void DrawTitle(int32_t picture, int32_t left, int32_t top) {
  if (picture != -1 && PicDB) PicDB->Draw(picture, left + 15, top + 7, true);
}

}  // namespace

TPx_Form::TPx_Form() : TPx_panel(nullptr) {
  Name = "Form";
  Visible = false;
  HoverStates = false;
  CursorKind = 0;
  ClickSound = 255;
}

void TPx_Form::Show() {
  Visible = true;
  if (Handler) Handler->Activate(this, true);
}

void TPx_Form::Hide() {
  Visible = false;
  if (Handler) Handler->Activate(this, false);
}

void TPx_Form::Toggle() {
  // On this map the call neither opens nor closes: a form already open stays open, and only the
  // message appears.
  if (Player && Player->MapNo == NoAbilityMapNo) {
    if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว"), 1200, 0, 0);
    return;
  }
  if (Visible)
    Hide();
  else
    Show();
}

void TPx_Form::Activate(bool On) {
  if (Handler) Handler->Activate(this, On);
}

void TPx_Form::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // Near an edge the form snaps flush to it. With Width 200, Left 595 ends at 795, past 790, so
  // Left becomes 600; the next frame gives 600 again, so the form does not jitter.
  if (Left < 10) Left = 0;
  if (Left + Width > 790) Left = 800 - Width;
  if (Top < 10) Top = 0;
  if (Top + Height > 555) Top = 565 - Height;
  if (Dragging && !RolledUp) {
    if (Left < 5) Left = 0;
    if (Left + Width > 795) Left = 800 - Width;
    if (Top < 10) Top = 0;
    if (Top + Height > 560) Top = 565 - Height;
  }
  PanelFrame(Device);
  DrawTitle(TitlePicture, Left, Top);
  // Without this, a release that goes to another object would leave Dragging set and the form
  // would keep following the mouse.
  if (Device->FStopObject != this) {
    Dragging = false;
    GrabX = 0;
    GrabY = 0;
  }
}

void TPx_Form::DrawHint() {
  if (MouseOnTitle(*this)) TPx_panel::DrawHint();
}

void TPx_Form::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (Movable && !IsBlockedByModal()) {
    // The offset keeps the grabbed point under the mouse: a press at 310 on a form at 290 stores
    // 20, and a move to 350 puts Left at 330.
    GrabX = X - Left;
    GrabY = Y - Top;
    Dragging = true;
    Activate(true);
  }
  TPx_panel::LeftDown(Shift, X, Y);
}

void TPx_Form::MouseMove(TShiftState, int32_t X, int32_t Y) {
  if (!Dragging) return;
  Left = X - GrabX;
  Top = Y - GrabY;
  // An unrolled form gets no sideways limit here; Frame applies it.
  if (!RolledUp) {
    if (Top < 10) Top = 0;
    if (Top + Height > 540) Top = 550 - Height;
  } else {
    if (Top > 550 - MarginTop) Top = 550 - MarginTop;
    if (Left < 10) Left = 0;
    if (Left + Width > 790) Left = 800 - Width;
  }
}

void TPx_Form::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_panel::LeftUp(Shift, X, Y);
  Dragging = false;
  // MouseMove holds a rolled-up form at 550 - MarginTop or higher, so releasing it after a drag
  // normally unrolls it.
  if (CanRollUp && Top < 565 - MarginTop) RolledUp = false;
  GrabX = 0;
  GrabY = 0;
}

void TPx_Form::RightUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_panel::RightUp(Shift, X, Y);
  if (!CanRollUp) return;
  RolledUp = !RolledUp;
  int32_t t = 565 - MarginTop;
  // The target depends on the present Top, not on RolledUp. With MarginTop 25 and Height 180, a
  // form at 100 gets 540, while one already at 540 gets 385.
  if (t <= Top) t = 565 - Height;
  Top = t;
}

TPx_FixedForm::TPx_FixedForm() : TPx_Component(nullptr) {
  Name = "TPx_FixedForm";
  Visible = false;
  CursorKind = 0;
  ClickSound = 255;
}

void TPx_FixedForm::Show() {
  Visible = true;
  if (Handler) Handler->Activate(this, true);
}

void TPx_FixedForm::Hide() {
  Visible = false;
  if (Handler) Handler->Activate(this, false);
}

void TPx_FixedForm::Activate(bool On) {
  if (Handler) Handler->Activate(this, On);
}

void TPx_FixedForm::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // Unlike TPx_Form, the limits apply only during a drag, so a position set by code near an edge
  // is kept.
  if (Dragging) {
    if (Left < 10) Left = 0;
    if (Left + Width > 790) Left = 800 - Width;
    if (Top < 10) Top = 0;
    if (Top + Height > 555) Top = 565 - Height;
  }
  TPx_Component::Frame(Device);
  DrawTitle(TitlePicture, Left, Top);
  if (Device->FStopObject != this) {
    Dragging = false;
    GrabX = 0;
    GrabY = 0;
  }
}

void TPx_FixedForm::DrawHint() {
  if (MouseOnTitle(*this)) TPx_Component::DrawHint();
}

void TPx_FixedForm::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftDown(Shift, X, Y);
  if (Movable && !IsBlockedByModal()) {
    GrabX = X - Left;
    GrabY = Y - Top;
    Dragging = true;
    Activate(true);
  }
}

void TPx_FixedForm::MouseMove(TShiftState, int32_t X, int32_t Y) {
  if (!Dragging) return;
  Left = X - GrabX;
  Top = Y - GrabY;
  if (Left < 10) Left = 0;
  if (Left + Width > 790) Left = 800 - Width;
  if (Top < 10) Top = 0;
  // This bottom limit of 550 is tighter than Frame's 555, so Frame does not move the form again.
  if (Top + Height > 540) Top = 550 - Height;
}

void TPx_FixedForm::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Component::LeftUp(Shift, X, Y);
  Dragging = false;
  GrabX = 0;
  GrabY = 0;
}
