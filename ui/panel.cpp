/*
 * Draws a panel of any size from a small skin by cutting it into nine pieces: corners keep their
 * size, edges repeat along one axis and the centre along both, with the last tile cut to fit. Draw
 * takes the origin once and passes it through overridable steps, which choose the skin row from
 * State and hand over to the DrawSkin methods. The frame pass sets State from the pointer. The hit
 * test maps a point back through the same tiling, so a change to the drawing must be matched
 * there.
 */
#include "ui/panel.h"

#include "core/input_device.h"
#include "media/picture_store.h"

TPx_panel::TPx_panel(TPx_GrBasic* AParent) : TPx_Component(AParent) {
  Name = "panel";
}

void TPx_panel::SetMargins(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
  MarginLeft = ALeft;
  MarginTop = ATop;
  MarginRight = ARight;
  MarginBottom = ABottom;
}

void TPx_panel::SetIcon(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop,
                        int32_t AWidth, int32_t AHeight) {
  // Without a picture store the index is -1, and DrawIconRow then draws nothing.
  IconIndex = PicDB ? PicDB->GetIndex(PicName) : -1;
  IconSrcLeft = ASrcLeft;
  IconSrcTop = ASrcTop;
  IconWidth = AWidth;
  IconHeight = AHeight;
}

void TPx_panel::Piece(int32_t SrcL, int32_t SrcT, int32_t SrcR, int32_t SrcB, int32_t X,
                      int32_t Y) {
  // Empty rectangles are dropped here, so the edge and centre code can pass a remainder of 0
  // without testing for it.
  if (SrcR <= SrcL || SrcB <= SrcT || !PicDB) return;
  PicDB->DrawRect(PictureIndex, X, Y, TRect{SrcL, SrcT, SrcR, SrcB}, true);
}

void TPx_panel::DrawSkinCorners(TPoint o, uint8_t Row) {
  // The states are stacked in the picture: with a skin 50 high, row 2 starts 100 pixels below
  // SrcTop.
  const int32_t L = SrcLeft, T = SrcTop + Row * SrcHeight, SW = SrcWidth, SH = SrcHeight;
  const int32_t x0 = o.X + Left, y0 = o.Y + Top;
  Piece(L, T, L + MarginLeft, T + MarginTop, x0, y0);
  // The right corners are placed back from the panel's far edge, so they follow Width while their
  // source stays fixed at the skin's own right edge.
  Piece(L + SW - MarginRight, T, L + SW, T + MarginTop, x0 + Width - MarginRight, y0);
  Piece(L + SW - MarginRight, T + SH - MarginBottom, L + SW, T + SH, x0 + Width - MarginRight,
        y0 + Height - MarginBottom);
  Piece(L, T + SH - MarginBottom, L + MarginLeft, T + SH, x0, y0 + Height - MarginBottom);
}

// SrcT and SrcB are measured inside the skin row, while Y is already a screen position; the top
// and bottom edges differ only in these three values.
void TPx_panel::HorizontalEdge(TPoint o, uint8_t Row, int32_t SrcT, int32_t SrcB, int32_t Y) {
  const int32_t cw = SrcWidth - MarginLeft - MarginRight;
  // Margins that use up the whole skin leave no tile to repeat, and the division below would be by
  // zero.
  if (cw <= 0) return;
  const int32_t L = SrcLeft, T = SrcTop + Row * SrcHeight;
  const int32_t iw = Width - MarginLeft - MarginRight;
  if (iw <= 0) return;
  // A panel 73 wide with margins of 7 and a skin 50 wide has a 36 pixel tile and 59 to fill: one
  // whole tile, then a piece 23 wide.
  const int32_t nx = iw / cw, rx = iw % cw;
  const int32_t x0 = o.X + Left;
  for (int32_t i = 0; i < nx; ++i)
    Piece(L + MarginLeft, T + SrcT, L + SrcWidth - MarginRight, T + SrcB, x0 + MarginLeft + i * cw,
          Y);
  Piece(L + MarginLeft, T + SrcT, L + MarginLeft + rx, T + SrcB, x0 + MarginLeft + nx * cw, Y);
}

void TPx_panel::VerticalEdge(TPoint o, uint8_t Row, int32_t SrcL, int32_t SrcR, int32_t X) {
  const int32_t ch = SrcHeight - MarginTop - MarginBottom;
  if (ch <= 0) return;
  const int32_t L = SrcLeft, T = SrcTop + Row * SrcHeight;
  const int32_t ih = Height - MarginTop - MarginBottom;
  if (ih <= 0) return;
  // A panel 205 high with the same skin and margins has 191 to fill: five tiles of 36 make 180,
  // then a piece 11 high closes the gap.
  const int32_t ny = ih / ch, ry = ih % ch;
  const int32_t y0 = o.Y + Top;
  for (int32_t j = 0; j < ny; ++j)
    Piece(L + SrcL, T + MarginTop, L + SrcR, T + SrcHeight - MarginBottom, X,
          y0 + MarginTop + j * ch);
  Piece(L + SrcL, T + MarginTop, L + SrcR, T + MarginTop + ry, X, y0 + MarginTop + ny * ch);
}

void TPx_panel::DrawSkinTopEdge(TPoint o, uint8_t Row) {
  HorizontalEdge(o, Row, 0, MarginTop, o.Y + Top);
}

void TPx_panel::DrawSkinBottomEdge(TPoint o, uint8_t Row) {
  HorizontalEdge(o, Row, SrcHeight - MarginBottom, SrcHeight, o.Y + Top + Height - MarginBottom);
}

void TPx_panel::DrawSkinLeftEdge(TPoint o, uint8_t Row) {
  VerticalEdge(o, Row, 0, MarginLeft, o.X + Left);
}

void TPx_panel::DrawSkinRightEdge(TPoint o, uint8_t Row) {
  VerticalEdge(o, Row, SrcWidth - MarginRight, SrcWidth, o.X + Left + Width - MarginRight);
}

void TPx_panel::DrawSkinCentre(TPoint o, uint8_t Row) {
  const int32_t cw = SrcWidth - MarginLeft - MarginRight;
  const int32_t ch = SrcHeight - MarginTop - MarginBottom;
  const int32_t iw = Width - MarginLeft - MarginRight;
  const int32_t ih = Height - MarginTop - MarginBottom;
  if (cw <= 0 || ch <= 0 || iw <= 0 || ih <= 0) return;
  const int32_t nx = iw / cw, rx = iw % cw, ny = ih / ch, ry = ih % ch;
  const int32_t L = SrcLeft + MarginLeft, T = SrcTop + Row * SrcHeight + MarginTop;
  const int32_t x0 = o.X + Left + MarginLeft, y0 = o.Y + Top + MarginTop;
  // Four passes fill the area without overlap: whole tiles, the strip at the right cut to rx, the
  // strip at the bottom cut to ry, and the piece where the two strips meet.
  for (int32_t j = 0; j < ny; ++j)
    for (int32_t i = 0; i < nx; ++i) Piece(L, T, L + cw, T + ch, x0 + i * cw, y0 + j * ch);
  for (int32_t j = 0; j < ny; ++j) Piece(L, T, L + rx, T + ch, x0 + nx * cw, y0 + j * ch);
  for (int32_t i = 0; i < nx; ++i) Piece(L, T, L + cw, T + ry, x0 + i * cw, y0 + ny * ch);
  Piece(L, T, L + rx, T + ry, x0 + nx * cw, y0 + ny * ch);
}

void TPx_panel::DrawIconRow(TPoint o, int32_t Row) {
  if (IconIndex == -1 || !PicDB) return;
  // Icon variants lie below one another, one icon height apart. DrawIcon asks for row 0, so the
  // panel's own icon looks the same in every state.
  const int32_t top = IconSrcTop + Row * IconHeight;
  PicDB->DrawRect(IconIndex, o.X + GetCentreX() - IconWidth / 2,
                  o.Y + GetCentreY() - IconHeight / 2,
                  TRect{IconSrcLeft, top, IconSrcLeft + IconWidth, top + IconHeight}, true);
}

void TPx_panel::DrawIcon(TPoint o) {
  DrawIconRow(o, 0);
}
// These small overridable steps supply State as the row; a subclass can replace one of them and
// call the DrawSkin method with a row of its own.
void TPx_panel::DrawCentre(TPoint o) {
  DrawSkinCentre(o, State);
}
void TPx_panel::DrawCorners(TPoint o) {
  DrawSkinCorners(o, State);
}
void TPx_panel::DrawTopEdge(TPoint o) {
  DrawSkinTopEdge(o, State);
}
void TPx_panel::DrawBottomEdge(TPoint o) {
  DrawSkinBottomEdge(o, State);
}
void TPx_panel::DrawLeftEdge(TPoint o) {
  DrawSkinLeftEdge(o, State);
}
void TPx_panel::DrawRightEdge(TPoint o) {
  DrawSkinRightEdge(o, State);
}

void TPx_panel::Draw() {
  const TPoint o = GetOrigin();
  DrawCorners(o);
  DrawTopEdge(o);
  DrawBottomEdge(o);
  DrawLeftEdge(o);
  DrawRightEdge(o);
  DrawCentre(o);
  // The icon comes last because the centre tiles would otherwise cover it.
  DrawIcon(o);
}

void TPx_panel::PanelFrame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  TPx_Component::Frame(Device);
  // With HoverStates off, State is left alone, so a value set from outside lasts.
  if (!Enabled || !HoverStates) return;
  if (Device->FStopObject == this && !IsBlockedByModal()) {
    // A pressed state of 2 is kept while the pointer stays on the panel. Nothing in this class
    // sets it; leaving the panel drops it to 0 and ends a drag.
    if (State != 2) State = 1;
  } else {
    State = 0;
    Dragging = false;
  }
}

void TPx_panel::Frame(TPx_HInputDevice* Device) {
  PanelFrame(Device);
}

namespace {

// One axis of the skin hit test: a position in the panel to one in the
// skin picture, repeating the centre as the drawing does.
int32_t SkinAxis(int32_t d, int32_t m0, int32_t m1, int32_t size, int32_t skin, int32_t centre) {
  // With size 73, margins of 7, skin 50 and centre 36: 5 stays 5 in the first margin, 50 wraps to
  // 43 % 36 + 7 = 14 in the centre, and 70 becomes 70 - 66 + 50 - 7 = 47 in the far margin.
  if (d <= m0) return d;
  if (d <= size - m1) return centre > 0 ? (d - m0) % centre + m0 : d;
  return d - (size - m1) + skin - m1;
}

}  // namespace

bool TPx_panel::HitTest(int32_t X, int32_t Y) {
  const TRect r = GetScreenRect();
  // The right and bottom limits are outside the panel, so panels that touch do not both claim the
  // shared edge.
  if (X < r.Left || Y < r.Top || X >= r.Right || Y >= r.Bottom) return false;
  // Without PixelHitTest the whole rectangle counts. With it, a panel that has no picture is never
  // hit, and a skin pixel of value 0 lets the point through.
  if (!PixelHitTest) return true;
  if (PictureIndex == -1 || !PicDB) return false;
  const int32_t cw = SrcWidth - MarginLeft - MarginRight;
  const int32_t ch = SrcHeight - MarginTop - MarginBottom;
  const int32_t sx = SkinAxis(X - r.Left, MarginLeft, MarginRight, Width, SrcWidth, cw);
  const int32_t sy = SkinAxis(Y - r.Top, MarginTop, MarginBottom, Height, SrcHeight, ch);
  return PicDB->IsPixelNot(PictureIndex, sx, sy, 0);
}
