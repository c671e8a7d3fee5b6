#include "ui/short_msg_panel.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <utility>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "items/gd_thing.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/swallowed_exceptions.h"
#include "platform/text_output.h"
#include "platform/thai_break.h"
#include "spriteblit/spriteblit.h"
#include "ui/ui_handler.h"
#include "world/player/player.h"

namespace {

// The dark blue veil behind the text: alpha 150, blue 200.
constexpr uint32_t BackdropColour = 150u << 24 | 200u;
constexpr uint16_t TextYellow = 65504;

// An item lying on the map is freed when it leaves the map, so the focus
// never goes back to one.
bool KeepsNoFocus(const TPx_GrBasic* widget, const TPx_GrBasic* panel) {
  return dynamic_cast<const TGdThing*>(widget) || (widget && widget->IsInTree(panel));
}

}  // namespace

TPx_ShortMsgPanel::TPx_ShortMsgPanel(TPx_GrBasic* AParent) : TPx_panel(AParent) {
  Name = "ShortMsgPanel";
  if (AParent) Visible = false;
  HoverStates = false;
  ShowInModalMode = true;
}

TPx_ShortMsgPanel::~TPx_ShortMsgPanel() {
  // Showing makes the panel the focused widget and the registry's active
  // window even when it is not registered; a panel freed outside the
  // registry takes itself out of both.
  if (Px_HInputDevice) {
    Px_HInputDevice->ForgetTree(this);
    Px_HInputDevice->ForgetFocusReturn(&PrevFocused);
  }
  if (Px_UIHandler && Px_UIHandler->ActiveForm == this) Px_UIHandler->ActiveForm = nullptr;
  if (Px_UIHandler && Px_UIHandler->ModalForm == this) Px_UIHandler->ModalForm = nullptr;
}

void TPx_ShortMsgPanel::Setup(const std::string& PicName, int32_t ALeft, int32_t ATop,
                              int32_t AWidth, int32_t AHeight, bool UseSrc, int32_t ASrcLeft,
                              int32_t ASrcTop, int32_t ASrcWidth, int32_t ASrcHeight) {
  if (!PicName.empty()) PictureIndex = PicDB ? PicDB->GetIndex(PicName) : -1;
  OpenLeft = ALeft;
  OpenTop = ATop;
  OpenWidth = AWidth;
  OpenHeight = AHeight;
  UseSrcRect = UseSrc;
  SrcLeft = UseSrc ? ASrcLeft : 0;
  SrcTop = UseSrc ? ASrcTop : 0;
  SrcWidth = UseSrc ? ASrcWidth : OpenWidth;
  SrcHeight = UseSrc ? ASrcHeight : OpenHeight;
}

void TPx_ShortMsgPanel::SetSize(int32_t AWidth, int32_t AHeight) {
  OpenWidth = AWidth;
  OpenHeight = AHeight;
}

double TPx_ShortMsgPanel::Since(double Stamp) {
  return double(uint32_t(FrameTime - uint32_t(int64_t(Stamp))));
}

int32_t TPx_ShortMsgPanel::StepsSince(double Stamp, double Extra) const {
  const double steps = (Since(Stamp) + Extra) / StepTime;
  if (!(steps < double(INT32_MAX))) return INT32_MAX;
  return steps > 0 ? int32_t(steps) : 0;
}

void TPx_ShortMsgPanel::ShowMessage(const std::string& Text, int32_t Time, bool AModal,
                                    bool Indent) {
  ColsShown = 0;
  RowsShown = 0;
  RollStart = FrameTime;
  ShownAt = FrameTime;
  SetOpened(false);
  Opening = true;

  Lines.clear();
  const std::string wrapped = WrapText(Text, WrapChars);
  size_t from = 0;
  for (;;) {
    const size_t cr = wrapped.find('\r', from);
    std::string line = wrapped.substr(from, cr == std::string::npos ? cr : cr - from);
    if (Indent && !Lines.empty()) line.insert(0, "    ");
    Lines.push_back(std::move(line));
    if (cr == std::string::npos) break;
    from = cr + 1;
  }
  Layout();

  if (Time > 0) {
    DisplayTime = Time;
    AutoHide = true;
  } else {
    AutoHide = false;
  }

  Modal = AModal;
  // A replaced message must not hand the focus back to itself.
  TPx_GrBasic* focused = Px_HInputDevice ? Px_HInputDevice->FFocusedObject : nullptr;
  if (!KeepsNoFocus(focused, this)) PrevFocused = focused;
  if (Px_HInputDevice) Px_HInputDevice->RememberFocusReturn(&PrevFocused);
  Show();
  if (Modal && Handler) Handler->SetModalForm(true, this);
}

void TPx_ShortMsgPanel::ShowMessageThen(const std::string& Text, int32_t Time, TPx_Event Closed,
                                        bool AModal, bool Indent) {
  ShowMessage(Text, Time, AModal, Indent);
  OnClosed = std::move(Closed);
}

int32_t TPx_ShortMsgPanel::WidestLine() const {
  const TTextFont font{10, TextRenderer && TextRenderer->CanvasBold};
  int32_t widest = 0;
  for (const std::string& line : Lines) widest = std::max(widest, MeasureText(line, font).Width);
  return widest;
}

void TPx_ShortMsgPanel::Layout() {
  const int32_t n = int32_t(Lines.size());
  OpenWidth = WidestLine() + MarginLeft + MarginRight + 20;
  OpenHeight = n * LineHeight + MarginTop + MarginBottom + 20;
  ColStep = 0;
  RowStep = RowSteps > 1 ? n * LineHeight / (RowSteps - 1) : n * LineHeight;
  if (!FixedPosition) OpenLeft = (ScreenSpan - OpenWidth) / 2;
}

void TPx_ShortMsgPanel::SetOpened(bool Flag) {
  Opened = Flag;
}

void TPx_ShortMsgPanel::RollOpen() {
  const int32_t a = MarginLeft + MarginRight + 20;
  const int32_t b = MarginTop + MarginBottom + 20;
  if (ColsShown < ColSteps) {
    Width = ColsShown * ColStep + a;
    Left = OpenLeft + (OpenWidth - Width) / 2;
    Height = b;
    Top = OpenTop + (OpenHeight - Height) / 2;
  } else {
    Width = OpenWidth;
    Left = OpenLeft;
  }
  if (ColsShown == ColSteps) {
    if (RowsShown < RowSteps) {
      Height = RowsShown * RowStep + b;
      Top = OpenTop + (OpenHeight - Height) / 2;
    } else {
      Height = OpenHeight;
      Top = OpenTop;
    }
  }
  if (ColsShown == ColSteps && RowsShown == RowSteps) {
    if (!Opened) SetOpened(true);
    return;
  }
  const int32_t steps = StepsSince(RollStart, 0);
  ColsShown = ColsShown < ColSteps ? steps : ColSteps;
  RowsShown = ColsShown == ColSteps && RowsShown < RowSteps ? steps : RowSteps;
}

void TPx_ShortMsgPanel::RollShut() {
  if (Opened) SetOpened(false);
  if (ColsShown == 0 && RowsShown == 0) {
    Finish();
    return;
  }
  if (RowsShown == RowSteps) RollStart = FrameTime;
  const int32_t k = StepsSince(RollStart, StepTime);
  RowsShown = RowsShown > 0 ? RowSteps - k : 0;
  if (RowsShown == 0) ColsShown = ColSteps - k;
  ColsShown = std::max(ColsShown, 0);
  const int32_t a = MarginLeft + MarginRight + 20;
  const int32_t b = MarginTop + MarginBottom + 20;
  if (RowsShown >= 0) {
    Height = RowsShown * RowStep + b;
    Top = OpenTop + (OpenHeight - Height) / 2;
  }
  if (ColsShown >= 0 && RowsShown == 0) {
    Width = ColsShown * ColStep + a;
    Left = OpenLeft + (OpenWidth - Width) / 2;
  }
}

void TPx_ShortMsgPanel::ReleaseModalForm() {
  if (Handler && Handler->ModalForm == this) Handler->SetModalForm(false, this);
}

void TPx_ShortMsgPanel::Finish() {
  FixedPosition = false;
  Lines.clear();
  Opening = false;
  if (Modal) ReleaseModalForm();
  Hide();
  // Taken out first: the handler may show the next message with a handler
  // of its own.
  TPx_Event closed = std::move(OnClosed);
  OnClosed = nullptr;
  if (closed) closed();
}

void TPx_ShortMsgPanel::Update() {
  if (!Visible) return;
  if (Opening) {
    RollOpen();
  } else {
    try {
      RollShut();
    } catch (...) {
      NoteSwallowed("TPx_ShortMsgPanel::Update", std::current_exception());
      // A failing closed handler must not stop the frame.
    }
  }
  if (StillBuf && Width > 4 && Height > 4)
    fv_Clipper_Alpha_Fill(ScreenWidth, ScreenHeight, StillBuf, int32_t(ScreenWidth) * 2, Left + 2,
                          Top + 2, Width - 4, Height - 4, BackdropColour, 0);
}

void TPx_ShortMsgPanel::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  if (AutoHide && Since(ShownAt) >= DisplayTime) Opening = false;
  if (Device) {
    if (Handler && Handler->ModalForm == this) {
      Device->FStopObject = this;
      Device->FFocusedObject = this;
    } else {
      const TRect r = GetScreenRect();
      if (Device->MouseX >= r.Left && Device->MouseX < r.Right && Device->MouseY >= r.Top &&
          Device->MouseY < r.Bottom)
        Device->FStopObject = this;
    }
  }
  const int32_t limit = Player && Player->FightState != 0 ? 40 : 10;
  if (OpenTop < limit) {
    Top = limit;
    OpenTop = limit;
  }
  if (Device) PanelFrame(Device);
}

void TPx_ShortMsgPanel::Draw() {
  TPx_panel::Draw();
  if (!Opened) return;
  const TPoint at = GetScreenPos();
  for (size_t i = 0; i < Lines.size(); ++i) {
    // The lines were broken at WrapChars when the text was set, at words, and
    // the box is as wide as the widest of them. The renderer would break a
    // line once more at its 8 pixels a byte, which most letters do not take:
    // the words past its cut fell below the box or under the next line. A
    // limit of the line's own bytes draws it whole.
    const int32_t limit =
        std::max(Width - MarginLeft - MarginRight, int32_t(Lines[i].size()) * WrapPixelsPerByte);
    DrawWidgetText(at.X + MarginLeft + 10, at.Y + MarginTop + 13 + int32_t(i) * LineHeight,
                   TextYellow, 0, limit, 20, Lines[i]);
  }
}

void TPx_ShortMsgPanel::Show() {
  TPx_panel::Show();
  if (Handler) Handler->Activate(this, true);
  if (Px_HInputDevice) Px_HInputDevice->FFocusedObject = this;
}

void TPx_ShortMsgPanel::Hide() {
  TPx_panel::Hide();
  try {
    if (Handler) Handler->Activate(this, false);
    if (Px_HInputDevice) Px_HInputDevice->FFocusedObject = PrevFocused;
  } catch (...) {
    NoteSwallowed("TPx_ShortMsgPanel::Hide", std::current_exception());
    // The panel is hidden whatever became of the focus.
  }
}

void TPx_ShortMsgPanel::LeftUp(TShiftState, int32_t, int32_t) {
  if (Opening) Opening = false;
  if (OnPanelClick) OnPanelClick();
}

void TPx_ShortMsgPanel::LeftDown(TShiftState, int32_t, int32_t) {
  if (OnPanelPress) OnPanelPress();
}

void TPx_ShortMsgPanel::KeyDown(uint16_t&, TShiftState) {
  if (OnPanelClick) OnPanelClick();
}
