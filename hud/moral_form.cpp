/*
 * Draws five values as a filled pentagon-like figure with their numbers below. SetValue stores a
 * value together with its corner offset from the centre, so Draw only adds the form's place before
 * it fills, outlines and writes. The fill goes first because the outline lies over its rim.
 */
#include "hud/moral_form.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/gr_basic.h"
#include "ui/window_parts.h"

TPx_MoralForm* Px_MoralForm = nullptr;

namespace {
constexpr uint32_t MoralPen = 0xFF0000;   // blue, red in the low byte
constexpr uint32_t MoralFill = 0xFFFF00;  // cyan
constexpr int32_t MoralPenWidth = 2;

// Fills the polygon by rows: a row's spans between the crossings of the edges, taken at the
// middle of the row.
void FillMoralPolygon(const std::array<TPoint, 5>& p) {
  int32_t top = p[0].Y, bottom = p[0].Y;
  for (const TPoint& q : p) {
    top = std::min(top, q.Y);
    bottom = std::max(bottom, q.Y);
  }
  for (int32_t y = top; y < bottom; ++y) {
    // Corners have whole Y values, so a row's middle never meets one. Each crossing therefore
    // counts once, the crossings come in pairs, and a level edge is skipped before it could divide
    // by zero.
    const double cy = y + 0.5;
    std::array<double, 5> xs{};
    size_t n = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      const TPoint a = p[i], b = p[(i + 1) % p.size()];
      if ((a.Y <= cy) == (b.Y <= cy)) continue;
      // An edge from (0,0) to (10,4) crosses row 1, middle 1.5, at 3.75, which rounds to 4.
      xs[n++] = a.X + (cy - a.Y) * double(b.X - a.X) / double(b.Y - a.Y);
    }
    // At most five crossings: put in order one by one (g++ 12 takes
    // std::sort's unrolled pass over 16 for a read past the five).
    for (size_t k = 1; k < n; ++k)
      for (size_t j = k; j > 0 && xs[j] < xs[j - 1]; --j) std::swap(xs[j], xs[j - 1]);
    // Taking the sorted crossings in pairs leaves the notches of a dented figure unfilled.
    for (size_t k = 0; k + 1 < n; k += 2)
      FillBox(TRect{int32_t(std::lround(xs[k])), y, int32_t(std::lround(xs[k + 1])), y + 1},
              MoralFill);
  }
}

void DrawMoralEdges(const std::array<TPoint, 5>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const TPoint a = p[i], b = p[(i + 1) % p.size()];
    // At least 1, so two corners on the same point, as when all values are 0, do not divide by
    // zero.
    const int32_t steps = std::max({std::abs(b.X - a.X), std::abs(b.Y - a.Y), 1});
    for (int32_t s = 0; s <= steps; ++s) {
      const int32_t x = a.X + (b.X - a.X) * s / steps, y = a.Y + (b.Y - a.Y) * s / steps;
      FillBox(TRect{x - MoralPenWidth / 2, y - MoralPenWidth / 2, x + MoralPenWidth / 2,
                    y + MoralPenWidth / 2},
              MoralPen);
    }
  }
}
}  // namespace

TPx_MoralForm::TPx_MoralForm() {
  Name = "Px_MoralForm";
  SetupStrip(*this, "form_Moral", 573, 0, 227, 360);
  PixelHitTest = false;
  Visible = false;
  SetHint(cp874("ทัพ"));
  // Calls the base version by name, so the matching TextStyle for white is set by hand on the next
  // line.
  TPx_FixedForm::SetTextColor(White);
  TextStyle = 2;
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 205, 5, 17, 17);
  SetupCloseButton(*this, CloseButton, "btn_Close", 79, 316, 70, 25);
  CloseButton.SetHint("[ESC]");
  IconPicture = PictureNamed("icon_08");
}

// Corner 0 points straight up and the others follow anticlockwise, as the cosine is negated. At v
// = FullScale corner 0 is (0,-80) and corner 1 is (-76,-24), fractions cut towards zero.
TPoint TPx_MoralForm::CornerOffset(int32_t i, int32_t v) {
  const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
  // The product is taken in 32 bits, as the value is.
  const double r = double(int32_t(uint32_t(80) * uint32_t(v))) / FullScale;
  return TPoint{-int32_t(std::trunc(std::cos(a) * r)), int32_t(std::trunc(std::sin(a) * r))};
}

// The value is not clamped: one above FullScale puts its corner more than 80 pixels out. Other
// indexes are ignored.
void TPx_MoralForm::SetValue(int32_t index, int32_t value) {
  if (index < 0 || index > 4) return;
  Values[size_t(index)] = value;
  Corners[size_t(index)] = CornerOffset(index, value);
}

// Keeps TextStyle in step with the colour: 2 for white, 0 for any other.
void TPx_MoralForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TPx_MoralForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  std::array<TPoint, 5> p{};
  for (size_t i = 0; i < p.size(); ++i)
    p[i] = TPoint{at.X + Centre.X + Corners[i].X, at.Y + Centre.Y + Corners[i].Y};
  FillMoralPolygon(p);
  DrawMoralEdges(p);
  if (PicDB && IconPicture >= 0) PicDB->Draw(IconPicture, at.X + 33, at.Y + 65, true);
  // Without a text renderer the figure and icon are still drawn, just no numbers.
  if (!TextRenderer) return;
  for (size_t i = 0; i < Values.size(); ++i) {
    TPoint end;
    // The rows stand 13 pixels apart, from offset 238 for value 0 to 290 for value 4.
    TextRenderer->TextOut(at.X + 88, at.Y + 238 + 13 * int32_t(i), TextStyle, TextColor,
                          TextBackColor, 100, 20, std::to_string(Values[i]), nullptr, 0, end);
  }
}
