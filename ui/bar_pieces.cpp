#include "ui/bar_pieces.h"

#include "media/picture_store.h"

namespace {

// The part [from, from + length) along the bar of the source rectangle.
TRect Along(const TRect& src, int32_t from, int32_t length, bool vertical) {
  if (vertical) return TRect{src.Left, src.Top + from, src.Right, src.Top + from + length};
  return TRect{src.Left + from, src.Top, src.Left + from + length, src.Bottom};
}

}  // namespace

void DrawBarPieces(int32_t Picture, const TRect& Src, int32_t EndLength, int32_t X, int32_t Y,
                   int32_t Length, bool Vertical) {
  if (Picture == -1 || !PicDB || Length <= 0) return;
  auto put = [&](int32_t offset, const TRect& piece) {
    if (Vertical)
      PicDB->DrawRect(Picture, X, Y + offset, piece, true);
    else
      PicDB->DrawRect(Picture, X + offset, Y, piece, true);
  };
  const int32_t srcLength = Vertical ? Src.Bottom - Src.Top : Src.Right - Src.Left;
  if (EndLength > 0) {
    put(0, Along(Src, 0, EndLength, Vertical));
    put(Length - EndLength, Along(Src, srcLength - EndLength, EndLength, Vertical));
  }
  const int32_t piece = srcLength - 2 * EndLength;
  const int32_t room = Length - 2 * EndLength;
  if (piece <= 0 || room <= 0) return;
  const TRect middle = Along(Src, EndLength, piece, Vertical);
  int32_t at = EndLength;
  for (int32_t i = 0; i < room / piece; ++i, at += piece) put(at, middle);
  if (const int32_t rest = room % piece) put(at, Along(Src, EndLength, rest, Vertical));
}
