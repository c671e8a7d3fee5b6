#pragma once
// Small value types the client code shares with its platform: rectangles,
// points, shift states and mouse buttons as the Windows-era code knows them.
#include <cstdint>

// Left and top are inside, right and bottom are not. Same layout as the
// rectangle that spriteblit takes.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return TRect{left, top, right, bottom};
}

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Shift-state bits as the event handlers receive them.
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;

enum TMouseButton : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// The platform's rectangle intersection: the overlap of a and b; when they do
// not overlap the result is all zeros and the answer false.
bool IntersectRect(TRect& result, const TRect& a, const TRect& b);
bool PtInRect(const TRect& r, const TPoint& p);
