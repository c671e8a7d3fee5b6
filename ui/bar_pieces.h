#pragma once
// The scroll and progress bars draw their rail, thumb and fill from one
// small picture each: an end piece at each end and the middle piece of the
// source repeated between them, the last repeat cut short to fit.
#include <cstdint>

#include "platform/types.h"

// Src is the piece's source rectangle in the picture; EndLength the length
// of each end piece along the bar; (X, Y) the screen start; Length the
// length to cover along the bar (down when Vertical, right otherwise).
void DrawBarPieces(int32_t Picture, const TRect& Src, int32_t EndLength, int32_t X, int32_t Y,
                   int32_t Length, bool Vertical);
