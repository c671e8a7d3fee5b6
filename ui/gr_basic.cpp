/*
 * Implements the widget tree and the drawing helpers that widgets share. Frame goes down the tree
 * from a window: each shown widget tests the mouse, draws itself and then hands over to its
 * children, so positions are summed from the parents on demand and never stored. Mouse events
 * arrive separately and reach the handlers only after ShownWithRoot agrees. Hints are not part of
 * Frame; DrawHint is a call of its own. The box helpers paint on the surface of the picture
 * store's display and do nothing while there is none.
 */
#include "ui/gr_basic.h"

#include <algorithm>

#include "core/input_device.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/text_output.h"

TPx_GrBasic::TPx_GrBasic(TPx_GrBasic* AParent) : Parent(AParent) {
  if (AParent) AParent->AddChild(this);
}

TPx_GrBasic::~TPx_GrBasic() {
  // A child's destructor removes it from Children, so take them from the end.
  while (!Children.empty()) delete Children.back();
  // A widget deleted on its own must leave its parent's list, or the parent's destructor would
  // delete it a second time.
  if (Parent) Parent->RemoveChild(this);
}

void TPx_GrBasic::SetSize(int32_t AWidth, int32_t AHeight) {
  Width = AWidth;
  Height = AHeight;
}

void TPx_GrBasic::SetTextColor(uint16_t Colour) {
  TextColor = Colour;
}

void TPx_GrBasic::Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
                        int32_t AHeight, bool UseSrc, int32_t ASrcLeft, int32_t ASrcTop,
                        int32_t ASrcWidth, int32_t ASrcHeight) {
  // An empty name keeps the picture set before; a name given while there is no store clears it to
  // -1.
  if (!PicName.empty()) PictureIndex = PicDB ? PicDB->GetIndex(PicName) : -1;
  Left = ALeft;
  Top = ATop;
  Width = AWidth;
  Height = AHeight;
  UseSrcRect = UseSrc;
  // Draw takes the picture's extent from the source rectangle, while Width and Height bound the
  // mouse. Without a source rectangle the fields still get the widget's own size.
  if (UseSrc) {
    SrcLeft = ASrcLeft;
    SrcTop = ASrcTop;
    SrcWidth = ASrcWidth;
    SrcHeight = ASrcHeight;
  } else {
    SrcLeft = 0;
    SrcTop = 0;
    SrcWidth = Width;
    SrcHeight = Height;
  }
}

void TPx_GrBasic::AddChild(TPx_GrBasic* Child) {
  Children.push_back(Child);
  Child->Parent = this;
  ++ChildCount;
}

// The child is only unlinked, not deleted, so from here on the caller owns it. The count is taken
// from the list, which keeps it right even when the child was not found.
void TPx_GrBasic::RemoveChild(TPx_GrBasic* Child) {
  const auto at = std::find(Children.begin(), Children.end(), Child);
  if (at != Children.end()) Children.erase(at);
  Child->Parent = nullptr;
  ChildCount = int32_t(Children.size());
}

void TPx_GrBasic::Draw() {
  if (PictureIndex == -1 || !PicDB) return;
  const TPoint at = GetScreenPos();
  if (UseSrcRect)
    PicDB->DrawRect(PictureIndex, at.X, at.Y,
                    TRect{SrcLeft, SrcTop, SrcLeft + SrcWidth, SrcTop + SrcHeight}, true);
  else
    PicDB->Draw(PictureIndex, at.X, at.Y, true);
}

void TPx_GrBasic::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  if (HitTest(Device->MouseX, Device->MouseY)) {
    // Each widget hit later in the walk overwrites this, so after the walk it names the last one
    // hit: a child wins over its parent.
    Device->FStopObject = this;
    MouseInside = true;
  } else {
    MouseInside = false;
  }
  Focused = Device->FFocusedObject == this;
  Draw();
  // Walked from the last child to the first, so child 0 draws on top of its siblings and also wins
  // the mouse. The size is checked on each pass because a child's Frame may shorten the list while
  // the loop runs.
  for (int32_t i = ChildCount - 1; i >= 0; --i)
    if (size_t(i) < Children.size()) Children[size_t(i)]->Frame(Device);
}

void TPx_GrBasic::DrawHint() {
  if (!Visible || !HintOn || Hint.empty()) return;
  DrawHintBox();
}

// Goes through the virtual Show and Hide, so a window's own steps run, which setting Visible alone
// would skip.
void TPx_GrBasic::Toggle() {
  if (Visible)
    Hide();
  else
    Show();
}

void TPx_GrBasic::DblClick() {
  if (ShownWithRoot() && OnDblClickTag) OnDblClickTag(Tag);
}

// The shown test is made once, before both handlers, so the tag handler still runs when the first
// one hides the widget. The first must not delete the widget, since OnLeftUpTag and Tag are read
// after it returns. The other button events follow the same pattern.
void TPx_GrBasic::LeftUp(TShiftState, int32_t, int32_t) {
  if (!ShownWithRoot()) return;
  if (OnLeftUp) OnLeftUp();
  if (OnLeftUpTag) OnLeftUpTag(Tag);
}

void TPx_GrBasic::LeftDown(TShiftState, int32_t, int32_t) {
  if (!ShownWithRoot()) return;
  if (OnLeftDown) OnLeftDown();
  if (OnLeftDownTag) OnLeftDownTag(Tag);
}

void TPx_GrBasic::RightUp(TShiftState, int32_t, int32_t) {
  if (!ShownWithRoot()) return;
  if (OnRightUp) OnRightUp();
  if (OnRightUpTag) OnRightUpTag(Tag);
}

void TPx_GrBasic::RightDown(TShiftState, int32_t, int32_t) {
  if (!ShownWithRoot()) return;
  if (OnRightDown) OnRightDown();
  if (OnRightDownTag) OnRightDownTag(Tag);
}

void TPx_GrBasic::MouseWheelDown(TShiftState, TPoint, bool&) {
  if (ShownWithRoot() && OnWheelDown) OnWheelDown();
}

void TPx_GrBasic::MouseWheelUp(TShiftState, TPoint, bool&) {
  if (ShownWithRoot() && OnWheelUp) OnWheelUp();
}

bool TPx_GrBasic::HitTest(int32_t X, int32_t Y) {
  const TRect r = GetScreenRect();
  // Right and bottom are exclusive: a widget at 10 with width 60 takes X from 10 to 69.
  if (X < r.Left || Y < r.Top || X >= r.Right || Y >= r.Bottom) return false;
  // Without a picture, or with PixelHitTest off, the whole box counts. Otherwise the picture's
  // pixel under the mouse decides, and with no store nothing is hit.
  if (PictureIndex == -1 || !PixelHitTest) return true;
  return PicDB && PicDB->IsPixelNot(PictureIndex, X - r.Left, Y - r.Top, 0);
}

// Sums the ancestors' positions without the widget's own. For a button at (150, 30) in a root
// window at (221, 130) this gives (221, 130), and GetScreenPos gives (371, 160).
TPoint TPx_GrBasic::GetOrigin() const {
  TPoint origin;
  for (const TPx_GrBasic* p = Parent; p; p = p->Parent) {
    origin.X += p->Left;
    origin.Y += p->Top;
  }
  return origin;
}

TPoint TPx_GrBasic::GetScreenPos() const {
  const TPoint origin = GetOrigin();
  return TPoint{origin.X + Left, origin.Y + Top};
}

TRect TPx_GrBasic::GetScreenRect() const {
  const TPoint at = GetScreenPos();
  return TRect{at.X, at.Y, at.X + Width, at.Y + Height};
}

TPx_GrBasic* TPx_GrBasic::GetRoot() {
  TPx_GrBasic* w = this;
  while (w->Parent) w = w->Parent;
  return w;
}

const TPx_GrBasic* TPx_GrBasic::GetRoot() const {
  const TPx_GrBasic* w = this;
  while (w->Parent) w = w->Parent;
  return w;
}

void TPx_GrBasic::SetHint(const std::string& Text) {
  Hint = Text;
  HintOn = !Text.empty();
}

// A null Root gives false, because the walk ends before null is compared.
bool TPx_GrBasic::IsInTree(const TPx_GrBasic* Root) const {
  for (const TPx_GrBasic* w = this; w; w = w->Parent)
    if (w == Root) return true;
  return false;
}

bool TPx_GrBasic::BelongsTo(const TPx_GrBasic* Root) const {
  // The holder is asked first: it compares addresses only.
  return (Root && Root->HoldsOutsideTree(this)) || IsInTree(Root);
}

// Looks at the widget and the topmost ancestor only; the Visible flags of panels in between are
// not consulted.
bool TPx_GrBasic::ShownWithRoot() const {
  return Visible && GetRoot()->Visible;
}

THintBox HintBoxAt(int32_t X, int32_t Y, const std::string& Hint) {
  THintBox h;
  TRect& b = h.Box;
  b.Left = X - 1;
  b.Top = Y - 26;
  // Eight pixels are reserved for each byte of the text, plus 7 for the margins.
  b.Right = b.Left + 8 * int32_t(Hint.size()) + 7;
  b.Bottom = b.Top + 23;
  int32_t dx = 0;
  // An overrun on the right is pulled back to 798. With X 700 and 20 bytes the box runs from 699
  // to 866, so dx is -68 and it ends up at 631 to 798. The left edge is checked afterwards and
  // wins when the text is too wide for both.
  if (b.Right > 800) dx = -(b.Right - 800 + 2);
  if (b.Left + dx < 0) dx += 2 - (b.Left + dx);
  // A box that would start above the screen drops 50 pixels, to below the widget's top: at Y 10 it
  // moves from -16 to 34.
  const int32_t dy = b.Top < 0 ? 50 : 0;
  b = TRect{b.Left + dx, b.Top + dy, b.Right + dx, b.Bottom + dy};
  h.TextShift = TPoint{dx, dy};
  return h;
}

TRect TextTipBoxAt(int32_t X, int32_t Y, const std::string& Text) {
  const int32_t n = int32_t(Text.size());
  // Exactly 40 bytes already count as two lines: the box is then 326 x 44, against 318 x 24 for 39
  // bytes.
  const int32_t lines = n / 40 + 1;
  const int32_t c = n < 40 ? n : 40;
  const int32_t w = c * 8 + 6;
  const int32_t h = lines * 20 + 4;
  TRect b{X - w, Y - h, X, Y};
  auto shift = [&b](int32_t dx, int32_t dy) {
    b = TRect{b.Left + dx, b.Top + dy, b.Right + dx, b.Bottom + dy};
  };
  if (b.Right > 800) shift(-(b.Right - 800 + 2), 0);
  if (b.Left < 0) shift(2 - b.Left, 0);
  if (b.Top < 0) shift(0, 50);
  // Checked last, so the bottom limit of 570 has the final say over the shift down.
  if (b.Bottom > 570) shift(0, 570 - b.Bottom);
  return b;
}

namespace {

TDirectDrawSurface* CanvasSurface() {
  return PicDB && PicDB->DXDraw ? PicDB->DXDraw->Surface() : nullptr;
}

uint16_t CanvasPixel(const TDirectDrawSurface& s, uint32_t Colour) {
  return TextPixel(Colour, s.Format() == sfRgb555);
}

}  // namespace

void FillAlphaRect(const TRect& Box, uint32_t FillColour, uint8_t Alpha) {
  TDirectDrawSurface* s = CanvasSurface();
  if (!s) return;
  // One pixel of the fill stretched over the box: the surface blends it in
  // its own format.
  TDirectDrawSurface dot(PicDB->DXDraw->DDraw());
  dot.SetSize(1, 1);
  dot.Fill(CanvasPixel(*s, FillColour));
  s->DrawAlpha(Box, TRect{0, 0, 1, 1}, &dot, false, Alpha);
}

void FillBox(const TRect& Box, uint32_t Colour) {
  if (TDirectDrawSurface* s = CanvasSurface()) s->FillRect(Box, CanvasPixel(*s, Colour));
}

void OutlineBox(const TRect& Box, uint32_t Colour, int32_t Thickness) {
  TDirectDrawSurface* s = CanvasSurface();
  if (!s) return;
  const uint16_t pixel = CanvasPixel(*s, Colour);
  const int32_t t = Thickness;
  // The strips lie inside the box and overlap at the corners, which is harmless because they are
  // opaque.
  s->FillRect(TRect{Box.Left, Box.Top, Box.Right, Box.Top + t}, pixel);
  s->FillRect(TRect{Box.Left, Box.Bottom - t, Box.Right, Box.Bottom}, pixel);
  s->FillRect(TRect{Box.Left, Box.Top, Box.Left + t, Box.Bottom}, pixel);
  s->FillRect(TRect{Box.Right - t, Box.Top, Box.Right, Box.Bottom}, pixel);
}

void FillAlphaBox(const TRect& Box, uint32_t FillColour, uint8_t Alpha, uint32_t BorderColour) {
  if (!CanvasSurface()) return;
  FillAlphaRect(Box, FillColour, Alpha);
  // Outlined after the fill, so that the blend does not tint the border.
  OutlineBox(Box, BorderColour, 1);
}

int32_t PictureNamed(const std::string& Name) {
  return PicDB ? PicDB->GetIndex(Name) : -1;
}

void DrawWidgetText(int32_t X, int32_t Y, uint16_t ForeColor, uint16_t BackColor, int32_t MaxWidth,
                    int32_t LineHeight, const std::string& Text, TTextCodePage CodePage) {
  if (!TextRenderer || Text.empty()) return;
  TPoint end;
  TextRenderer->TextOut(X, Y, 2, ForeColor, BackColor, MaxWidth, LineHeight, Text, nullptr, 0, end,
                        CodePage);
}

void TPx_GrBasic::DrawHintBox() {
  const TPoint at = GetScreenPos();
  const THintBox h = HintBoxAt(at.X, at.Y, Hint);
  FillAlphaBox(h.Box, 0xF98B3D, 200, 0x800000);  // light blue, navy
  // The text starts 3 pixels right of and 4 below the box's corner, and must take the same shift
  // or it would be left behind.
  DrawWidgetText(at.X + 2 + h.TextShift.X, at.Y - 22 + h.TextShift.Y, 65535, 0, 400, 16, Hint);
}

void DrawTextTip(int32_t X, int32_t Y, const std::string& Text, uint32_t FillColour,
                 uint32_t BorderColour) {
  if (Text.empty()) return;
  const TRect box = TextTipBoxAt(X, Y, Text);
  FillAlphaBox(box, FillColour, 200, BorderColour);
  // The wrap width of 320 is the 40 columns of 8 pixels that TextTipBoxAt counts with.
  DrawWidgetText(box.Left + 3, box.Top + 3, 65535, 0, 320, 16, Text);
}

// The pen's dash and dot: nine pixels drawn, three left, three drawn,
// three left, along each side.
void OutlineDashDot(const TRect& box, uint32_t colour) {
  TDirectDrawSurface* s = CanvasSurface();
  if (!s || box.Right <= box.Left || box.Bottom <= box.Top) return;
  const uint16_t pixel = CanvasPixel(*s, colour);
  // Steps count from the left or top end of each side, so opposite sides show the same dashes.
  auto drawn = [](int32_t step) {
    const int32_t at = step % 18;
    return at < 9 || (at >= 12 && at < 15);
  };
  for (int32_t x = box.Left; x < box.Right; ++x) {
    if (!drawn(x - box.Left)) continue;
    s->FillRect(TRect{x, box.Top, x + 1, box.Top + 1}, pixel);
    s->FillRect(TRect{x, box.Bottom - 1, x + 1, box.Bottom}, pixel);
  }
  for (int32_t y = box.Top; y < box.Bottom; ++y) {
    if (!drawn(y - box.Top)) continue;
    s->FillRect(TRect{box.Left, y, box.Left + 1, y + 1}, pixel);
    s->FillRect(TRect{box.Right - 1, y, box.Right, y + 1}, pixel);
  }
}
