/*
 * Draws one sprite cut out of a larger picture and tests the pointer against it. Setup, SetSource
 * and Place fix the picture part and the screen rectangle; ShownSource then chooses what to paint
 * from the mode, the hover and press flags and PieceRect. Draw goes through OnDraw, which starts
 * out as DrawOwn, so an owner can replace the painting while HitTest keeps working from the
 * picture.
 */
#include "games/sg_btn.h"

#include "games/sport_manage.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"

namespace {
constexpr uint32_t SGBtnColourKey = 0;

bool SGBtnEmpty(const TRect& r) {
  return r.Right <= r.Left || r.Bottom <= r.Top;
}
}  // namespace

// The lambda holds this object's address, which stays right because the class can't be copied.
TOy_SGBtn::TOy_SGBtn() : OnDraw([this] { DrawOwn(); }) {}

void TOy_SGBtn::Setup(const std::string& picture, int32_t x, int32_t y, int32_t w, int32_t h,
                      const TRect& source) {
  Picture = picture.empty() ? -1 : SportPicture(picture, PackKindBitmap);
  Place(x, y, w, h);
  SourceRect = source;
}

void TOy_SGBtn::SetSource(int32_t divisor, int32_t x0, int32_t y0) {
  // A divisor of zero or less would break the division below, so the old source rectangle stays.
  if (!PicDB || Picture == -1 || divisor <= 0) return;
  SourceRect = TRect{x0, y0, x0 + PicDB->GetWidth(Picture) / divisor,
                     y0 + PicDB->GetHeight(Picture) / divisor};
}

void TOy_SGBtn::Place(int32_t x, int32_t y, int32_t w, int32_t h) {
  X = x;
  Y = y;
  W = w;
  H = h;
  HitRect = TRect{x, y, x + w, y + h};
}

void TOy_SGBtn::Draw() {
  if (OnDraw) OnDraw();
}

uint8_t TOy_SGBtn::ShownFrame() const {
  if (Mode == 0) return Frame;
  // Pressed wins over hovered: frame 3 pressed, 2 hovered, 1 at rest.
  if (Mode == 1) return Pressed ? 3 : Hovered ? 2 : 1;
  return 1;
}

TRect TOy_SGBtn::ShownSource() const {
  if (!SGBtnEmpty(PieceRect)) return PieceRect;
  // Frames lie below each other, H apart: with H 36, frame 3 starts 72 below frame 1.
  const int32_t shift = (int32_t(ShownFrame()) - 1) * H;
  return TRect{SourceRect.Left, SourceRect.Top + shift, SourceRect.Right,
               SourceRect.Bottom + shift};
}

void TOy_SGBtn::DrawOwn() {
  if (!Visible || Picture == -1 || !PicDB) return;
  // Only the drawing moves by HoverOffset; HitRect stays, so the lift can't carry the sprite away
  // from the pointer.
  const bool lifted = Mode == 2 && Hovered;
  PicDB->DrawColorKeyRect(Picture, X + (lifted ? HoverOffset.X : 0),
                          Y + (lifted ? HoverOffset.Y : 0), ShownSource());
}

bool TOy_SGBtn::HitTest(int32_t x, int32_t y) const {
  if (!(x > HitRect.Left && x < HitRect.Right && y > HitRect.Top && y < HitRect.Bottom))
    return false;
  if (Picture == -1 || !PicDB) return true;
  // The piece under the pointer is the one drawn, so its own cell decides.
  const TRect source = SGBtnEmpty(PieceRect) ? SourceRect : PieceRect;
  return PicDB->IsPixelNot(Picture, source.Left + x - HitRect.Left, source.Top + y - HitRect.Top,
                           SGBtnColourKey);
}
