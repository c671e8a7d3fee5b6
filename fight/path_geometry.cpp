/*
 * Computes the points of a curved path, the direction at each point, and draws a sprite with its
 * trail along them. Directions run clockwise from 0 for up to 7, and DrawPathSprite uses them as
 * picture columns, with the path index choosing the row. Its result tells the caller whether the
 * head or the whole trail has arrived.
 */
#include "fight/path_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "media/picture_store.h"

namespace {
constexpr uint8_t Down = 4;
// |dy / dx| in thousandths from which a segment counts as diagonal, and as steep.
constexpr int64_t DiagonalFrom = 414;
constexpr int64_t SteepFrom = 2410;
constexpr uint8_t Opaque = 255;
}  // namespace

uint8_t DirectionOf(TPoint from, TPoint to) {
  // Widened to 64 bits so that neither the difference nor the product with 1000 overflows.
  const int64_t dx = int64_t(to.X) - from.X;
  const int64_t dy = int64_t(to.Y) - from.Y;
  // Keeps the division below from a zero dx; two equal points count as down.
  if (dx == 0) return dy >= 0 ? Down : 0;
  const int64_t k = std::llabs(dy * 1000 / dx);
  const int band = k >= SteepFrom ? 0 : k >= DiagonalFrom ? 1 : 2;
  if (dx > 0) {
    static constexpr uint8_t Up[] = {0, 1, 2};
    static constexpr uint8_t Below[] = {4, 3, 2};
    return dy < 0 ? Up[band] : Below[band];
  }
  static constexpr uint8_t Up[] = {0, 7, 6};
  static constexpr uint8_t Below[] = {4, 5, 6};
  return dy < 0 ? Up[band] : Below[band];
}

std::vector<uint8_t> PathDirections(std::span<const TPoint> points) {
  std::vector<uint8_t> out(points.size(), Down);
  if (points.size() < 2) return out;
  for (size_t i = 0; i + 1 < points.size(); ++i) out[i] = DirectionOf(points[i], points[i + 1]);
  // The last point starts no segment, so it repeats the direction of the one before.
  out.back() = out[points.size() - 2];
  return out;
}

TPoint BezierPoint(std::span<const TPoint> controls, int32_t k, int32_t n) {
  if (controls.empty()) return {};
  // Besides the end point, this keeps t below 1, since w is divided by 1 - t below.
  if (n <= 0 || k >= n) return controls.back();
  const int32_t degree = int32_t(controls.size()) - 1;
  const double t = double(k) / n;
  double w = std::pow(1 - t, degree);
  double p = 1;
  long double sumX = 0, sumY = 0;
  for (int32_t i = 0; i <= degree; ++i) {
    // The weight before the binomial: t^i * (1 - t)^(degree - i). For three controls and t = 0.5
    // it is 0.25 each time, and the loop doubles the middle one to 0.5.
    double b = p * w;
    p *= t;
    w /= 1 - t;
    // The binomial coefficient, multiplied and divided in one loop so that it stays small.
    int32_t up = degree, downI = i, downRest = degree - i;
    while (up > 1 || downI > 1 || downRest > 1) {
      if (up > 1) b *= up--;
      if (downI > 1) b /= downI--;
      if (downRest > 1) b /= downRest--;
    }
    sumX += controls[size_t(i)].X * (long double)b;
    sumY += controls[size_t(i)].Y * (long double)b;
  }
  return {int32_t(std::nearbyint(double(sumX))), int32_t(std::nearbyint(double(sumY)))};
}

std::vector<TPoint> BezierCurve(std::span<const TPoint> controls, int32_t n) {
  if (n < 1 || controls.empty()) return {};
  std::vector<TPoint> out(static_cast<size_t>(n));
  out.back() = controls.back();
  // Dividing by n - 1 spreads the points over both ends: n = 5 gives t = 0, 0.25, 0.5 and 0.75,
  // then the last control.
  for (int32_t i = 0; i + 1 < n; ++i) out[size_t(i)] = BezierPoint(controls, i, n - 1);
  return out;
}

uint8_t DrawPathSprite(int32_t picture, int32_t frameWidth, int32_t frameHeight, int32_t step,
                       std::span<const TPoint> points, std::span<const uint8_t> directions,
                       uint8_t blend, int32_t trail) {
  if (trail < 0) trail = 0;
  const int64_t last = int64_t(points.size()) - 1;
  if (step < 0) return PathFlying;
  if (int64_t(step) - trail > last) return PathAllArrived;
  const int32_t rows = PicDB && frameHeight >= 1 ? PicDB->GetHeight(picture) / frameHeight : 0;
  const bool oneColumn = PicDB && PicDB->GetWidth(picture) == frameWidth;
  int32_t arrived = 0;
  // Copy i is i points behind the head. With 10 points and trail 2, step 9 has one copy arrived,
  // step 10 two and step 11 all three.
  for (int32_t i = 0; i <= trail; ++i) {
    const int64_t j = int64_t(step) - i;
    if (j < 0) continue;
    if (j >= last) {
      ++arrived;
      continue;
    }
    // Comes after the arrival count, so a missing picture still lets the path finish. It also
    // guards PicDB and the remainder by rows below.
    if (rows < 1 || frameWidth < 1) continue;
    const int32_t column =
        oneColumn || size_t(j) >= directions.size() ? 0 : directions[size_t(j)] % 8;
    const int32_t row = int32_t(j % rows);
    const TRect cell{column * frameWidth, row * frameHeight, (column + 1) * frameWidth,
                     (row + 1) * frameHeight};
    const TPoint at = points[size_t(j)];
    const int32_t left = at.X - frameWidth / 2;
    const int32_t top = at.Y - frameHeight / 2;
    // An opaque trail does not fade. Otherwise, blend 200 with trail 4 gives 250 at the head, 200
    // next and 40 at the tail, capped at 255.
    if (blend == Opaque)
      PicDB->DrawColorKeyRect(picture, left, top, cell);
    else if (trail == 0)
      PicDB->DrawLightAlphaRect(picture, left, top, cell, blend);
    else
      PicDB->DrawLightAlphaRect(picture, left, top, cell,
                                uint8_t(std::min(255, int32_t(blend) * (trail - i + 1) / trail)));
  }
  uint8_t code = PathFlying;
  if (arrived == 1) code = PathHeadArrived;
  if (arrived == trail + 1) code |= PathAllArrived;
  return code;
}
