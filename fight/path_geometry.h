#pragma once
// The geometry of projectiles that fly along a path of screen points: the eight-way direction
// between two points, the directions of a path, points of a Bezier curve, and the drawing of a
// sprite that advances one point per step with its fading after-images.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/types.h"

// 0 up, then clockwise: 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left.
uint8_t DirectionOf(TPoint from, TPoint to);
// For each point the direction in which the path leaves it; the last point keeps the direction
// of the last segment. A path of fewer than two points has no segment: its points face down.
std::vector<uint8_t> PathDirections(std::span<const TPoint> points);
// The point at t = k / n of the Bezier curve of the control points (0 <= k < n); a k at or past n
// gives the last control point, no control points the origin.
TPoint BezierPoint(std::span<const TPoint> controls, int32_t k, int32_t n);
// n points evenly spaced in t along the curve, the last one the last control point; none for an
// n below 1.
std::vector<TPoint> BezierCurve(std::span<const TPoint> controls, int32_t n);

// What drawing a sprite on its path tells the projectile's effect.
constexpr uint8_t PathFlying = 1;
// The head has just reached the end while after-images still fly.
constexpr uint8_t PathHeadArrived = 2;
// Every image is past the end.
constexpr uint8_t PathAllArrived = 4;

// Draws the sprite at path point step and trail after-images at the points behind it, each in
// the cell of its direction (column) and of its point's animation frame (row); colour-keyed at
// blend 255, else added at the blend level, older images fainter. The last point is never drawn:
// an image there has arrived.
uint8_t DrawPathSprite(int32_t picture, int32_t frameWidth, int32_t frameHeight, int32_t step,
                       std::span<const TPoint> points, std::span<const uint8_t> directions,
                       uint8_t blend, int32_t trail);
