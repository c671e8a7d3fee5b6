/*
 * Works out the row, table and file sizes first, because the headers announce them, then appends
 * headers, colour table and rows in file order. PutBmpU32 and PutBmpU16 overwrite bytes of a
 * finished file and adjust nothing else in it.
 */
#include "tools/bmp_writer.h"

namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, unsigned bytes) {
  for (unsigned i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

// at() throws when a byte lies outside the file; the bytes before it are already changed by then.
void PutBmpU32(std::vector<uint8_t>& file, size_t offset, uint32_t value) {
  for (unsigned i = 0; i < 4; ++i) file.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

void PutBmpU16(std::vector<uint8_t>& file, size_t offset, uint16_t value) {
  for (unsigned i = 0; i < 2; ++i) file.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> EncodeBmp(const BmpPicture& p) {
  const bool indexed = p.bitCount == 8;
  const uint32_t bytesPerPixel = indexed ? 1 : 3;
  // Rounded up to a multiple of four: 3 pixels of 24 bits take 9 bytes, so the stride is 12.
  const uint32_t stride = (uint32_t(p.width) * bytesPerPixel + 3) / 4 * 4;
  const uint32_t tableBytes = indexed ? uint32_t(p.palette.size()) * 4 : 0;
  const uint32_t pixelOffset = 14 + 40 + tableBytes;
  const uint32_t fileSize = pixelOffset + stride * uint32_t(p.height);

  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put(out, fileSize, 4);
  Put(out, 0, 4);
  Put(out, pixelOffset, 4);
  Put(out, 40, 4);
  Put(out, uint32_t(p.width), 4);
  // Only this field takes the negative height; the sizes above need the positive one.
  Put(out, uint32_t(p.topDown ? -p.height : p.height), 4);
  Put(out, 1, 2);
  Put(out, p.bitCount, 2);
  Put(out, 0, 4);
  Put(out, stride * uint32_t(p.height), 4);
  Put(out, 2835, 4);
  Put(out, 2835, 4);
  // The 64-bit type leaves -1 free to mean unset while any 32-bit count, even 0xFFFFFFFF, can
  // still be written.
  Put(out, uint32_t(p.usedColours >= 0 ? p.usedColours : int64_t(indexed ? p.palette.size() : 0)),
      4);
  Put(out, 0, 4);
  if (indexed)
    for (uint32_t c : p.palette) {
      Put(out, c & 0xFF, 1);
      Put(out, (c >> 8) & 0xFF, 1);
      Put(out, (c >> 16) & 0xFF, 1);
      Put(out, 0, 1);
    }
  for (int32_t r = 0; r < p.height; ++r) {
    // The pixels are stored top row first, so a bottom-up file of height 3 starts with y = 2. A
    // pixel list that is too short makes at() throw.
    const int32_t y = p.topDown ? r : p.height - 1 - r;
    const size_t rowStart = out.size();
    for (int32_t x = 0; x < p.width; ++x) {
      const uint32_t v = p.pixels.at(size_t(y) * size_t(p.width) + size_t(x));
      if (indexed)
        Put(out, v & 0xFF, 1);
      else {
        Put(out, v & 0xFF, 1);
        Put(out, (v >> 8) & 0xFF, 1);
        Put(out, (v >> 16) & 0xFF, 1);
      }
    }
    // Padding bytes that are not zero, so that a reader that takes them
    // for pixels shows it.
    while (out.size() - rowStart < stride) out.push_back(0xA5);
  }
  return out;
}

std::vector<uint8_t> EncodeSolidBmp(int32_t width, int32_t height, uint32_t rgb) {
  BmpPicture p;
  p.width = width;
  p.height = height;
  p.pixels.assign(size_t(width) * size_t(height), rgb);
  return EncodeBmp(p);
}
