/*
 * Builds an animated cursor from the inside out: each image becomes a whole one-image cursor file,
 * those files become the "icon" chunks of the frame list, and the header, tables and list become
 * the body of one RIFF chunk. A chunk's size stands before its body, so each body is finished in
 * its own vector before PutChunk copies it.
 */
#include "tools/ani_writer.h"

#include <string>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}
// The size field leaves out the pad byte, which keeps the next chunk on an even offset: a 5-byte
// body takes 4 + 4 + 5 + 1 = 14 bytes and announces 5.
void PutChunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body) {
  PutTag(out, tag);
  Put32(out, uint32_t(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
}

std::vector<uint8_t> EncodeCur(const AniImage& image) {
  std::vector<uint8_t> dib;
  Put32(dib, 40);
  Put32(dib, uint32_t(image.width));
  // The colour rows and the mask rows are stacked in one bitmap, so the header gives twice the
  // height.
  Put32(dib, uint32_t(image.height * 2));
  Put16(dib, 1);
  Put16(dib, 32);
  for (int i = 0; i < 6; ++i) Put32(dib, 0);
  for (int32_t y = image.height - 1; y >= 0; --y)
    for (int32_t x = 0; x < image.width; ++x) Put32(dib, image.pixels[size_t(y * image.width + x)]);
  // One bit per pixel, rounded up to 32 bits: a width of 33 needs 8 bytes.
  const size_t maskRow = ((size_t(image.width) + 31) / 32) * 4;
  for (int32_t y = image.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskRow, 0);
    // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
    for (int32_t x = 0; x < image.width; ++x)
      if ((image.pixels[size_t(y * image.width + x)] >> 24) < 128)
        row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    dib.insert(dib.end(), row.begin(), row.end());
  }
  std::vector<uint8_t> cur;
  Put16(cur, 0);
  Put16(cur, 2);
  Put16(cur, 1);
  // One byte per side; 256 wraps to 0, which the format reads as 256.
  cur.push_back(uint8_t(image.width));
  cur.push_back(uint8_t(image.height));
  cur.push_back(0);
  cur.push_back(0);
  Put16(cur, image.hotX);
  Put16(cur, image.hotY);
  Put32(cur, uint32_t(dib.size()));
  // The bitmap starts behind the 6-byte directory header and its single 16-byte entry.
  Put32(cur, 22);
  cur.insert(cur.end(), dib.begin(), dib.end());
  return cur;
}

}  // namespace

AniImage SolidAniImage(int32_t width, int32_t height, uint32_t argb) {
  AniImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(size_t(width * height), argb);
  if (!image.pixels.empty()) image.pixels[0] = 0;
  return image;
}

std::vector<uint8_t> EncodeAni(const AniShape& shape) {
  const uint32_t steps =
      uint32_t(shape.sequence.empty() ? shape.frames.size() : shape.sequence.size());
  std::vector<uint8_t> form;
  PutTag(form, "ACON");
  std::vector<uint8_t> header;
  // Nine fields of four bytes, this size included.
  Put32(header, 36);
  Put32(header, uint32_t(shape.frames.size()));
  Put32(header, steps);
  for (int i = 0; i < 4; ++i) Put32(header, 0);  // width, height, bit count, planes
  Put32(header, shape.rate);
  // Bit 0 marks the frames as cursor or icon data, bit 1 announces the "seq " table.
  Put32(header, shape.sequence.empty() ? 1 : 3);
  PutChunk(form, "anih", header);
  if (!shape.rates.empty()) {
    std::vector<uint8_t> rates;
    for (uint32_t r : shape.rates) Put32(rates, r);
    PutChunk(form, "rate", rates);
  }
  if (!shape.sequence.empty()) {
    std::vector<uint8_t> seq;
    for (uint32_t s : shape.sequence) Put32(seq, s);
    PutChunk(form, "seq ", seq);
  }
  std::vector<uint8_t> list;
  PutTag(list, "fram");
  for (const AniImage& image : shape.frames) PutChunk(list, "icon", EncodeCur(image));
  PutChunk(form, "LIST", list);
  std::vector<uint8_t> out;
  PutChunk(out, "RIFF", form);
  return out;
}
