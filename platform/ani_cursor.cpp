/*
 * Turns the bytes of an animated cursor into frames, a step order and step times, and picks the
 * frame for a moment. LoadAniCursor reads the file and ReadAniCursor walks its chunks, passing
 * each icon to ReadIcon, which finds the image inside it for ReadDib to decode. Chunks are read
 * through spans cut from the enclosing one, so a wrong length cannot lead a reader into the
 * neighbouring chunk. The header chunk must come before the rate and sequence tables, whose length
 * it gives. Results gather in locals and reach the cursor only at the end, so a failed read leaves
 * it empty.
 */
#include "platform/ani_cursor.h"

#include <cstring>
#include <optional>

#include "platform/files.h"

namespace {

// A window on the file's bytes; every read checks that it stays inside.
class TSpan {
 public:
  // Holds a pointer, not a copy: the bytes must outlive the span and those cut from it.
  TSpan(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t Size() const { return size_; }
  size_t Left() const { return size_ - pos_; }
  bool Skip(size_t n) {
    // Compared with what is left, not added to pos_ first, so a huge n cannot wrap round. A
    // refused read leaves the position where it was.
    if (n > Left()) return false;
    pos_ += n;
    return true;
  }
  bool U8(uint8_t& v) {
    if (Left() < 1) return false;
    v = data_[pos_++];
    return true;
  }
  bool U16(uint16_t& v) {
    if (Left() < 2) return false;
    v = uint16_t(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return true;
  }
  bool U32(uint32_t& v) {
    if (Left() < 4) return false;
    // Each byte is widened before its shift; as a plain int, a top byte of 128 or more would shift
    // into the sign bit.
    v = uint32_t(data_[pos_]) | uint32_t(data_[pos_ + 1]) << 8 | uint32_t(data_[pos_ + 2]) << 16 |
        uint32_t(data_[pos_ + 3]) << 24;
    pos_ += 4;
    return true;
  }
  bool Tag(char (&tag)[5]) {
    if (Left() < 4) return false;
    std::memcpy(tag, data_ + pos_, 4);
    tag[4] = 0;
    pos_ += 4;
    return true;
  }
  // The next n bytes as a span of their own.
  std::optional<TSpan> Sub(size_t n) {
    if (n > Left()) return std::nullopt;
    TSpan s(data_ + pos_, n);
    pos_ += n;
    return s;
  }
  std::optional<TSpan> At(size_t offset, size_t n) const {
    // Counts from the start of the span, whatever has been read. Testing offset first keeps the
    // subtraction from going below zero.
    if (offset > size_ || n > size_ - offset) return std::nullopt;
    return TSpan(data_ + offset, n);
  }
  const uint8_t* Data() const { return data_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

uint16_t To565(uint8_t r, uint8_t g, uint8_t b) {
  const uint16_t p = uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  // Colours too dark for the kept bits also come out as 0, such as (7, 3, 7); 1 keeps them from
  // turning transparent.
  return p == 0 ? 1 : p;
}

// One image of an icon or cursor file: a BITMAPINFOHEADER with the doubled
// height, its colour table, the colour rows and the 1-bit mask, bottom up.
bool ReadDib(TSpan dib, TAniFrame& frame) {
  uint32_t headerSize = 0, compression = 0, colours = 0, u32 = 0;
  uint32_t w = 0, h = 0;
  uint16_t planes = 0, bits = 0;
  TSpan head = dib;
  // A header longer than 40 bytes is accepted: the colour table is sought after headerSize bytes,
  // not after the last field read here.
  if (!head.U32(headerSize) || headerSize < 40 || headerSize > dib.Size()) return false;
  if (!head.U32(w) || !head.U32(h) || !head.U16(planes) || !head.U16(bits) ||
      !head.U32(compression) || !head.U32(u32) || !head.U32(u32) || !head.U32(u32) ||
      !head.U32(colours))
    return false;
  if (compression != 0) return false;
  if (int32_t(w) <= 0 || int32_t(w) > AniMaxSide) return false;
  // The stored height counts colour rows and mask rows together, so a 32 x 32 image says 64.
  // Negative heights fail the next test.
  const int32_t dibHeight = int32_t(h) / 2;
  if (dibHeight <= 0 || dibHeight > AniMaxSide) return false;
  const int32_t width = int32_t(w);
  const int32_t height = dibHeight;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  size_t tableSize = 0;
  if (bits <= 8) {
    const uint32_t maxColours = 1u << bits;
    // A count of 0 means the full table for the depth, 16 colours at 4 bits.
    if (colours == 0 || colours > maxColours) colours = maxColours;
    tableSize = size_t(colours) * 4;
  }
  // Rows are padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, so 8 words or 32
  // bytes.
  const size_t colourRow = ((size_t(width) * bits + 31) / 32) * 4;
  const size_t maskRow = ((size_t(width) + 31) / 32) * 4;
  const size_t need = headerSize + tableSize + colourRow * height + maskRow * height;
  // This one test covers the table, colour and mask pointers for the whole loop below. The mask
  // must be present even at 32 bits, where it is not used.
  if (need > dib.Size()) return false;
  const uint8_t* table = dib.Data() + headerSize;
  const uint8_t* colour = table + tableSize;
  const uint8_t* mask = colour + colourRow * height;
  frame.Width = width;
  frame.Height = height;
  frame.Pixels.assign(size_t(width) * size_t(height), 0);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* crow = colour + colourRow * size_t(height - 1 - y);
    const uint8_t* mrow = mask + maskRow * size_t(height - 1 - y);
    for (int32_t x = 0; x < width; ++x) {
      uint8_t r = 0, g = 0, b = 0, a = 255;
      if (bits <= 8) {
        const size_t bit = size_t(x) * bits;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 gives bit 4 of byte 0 and
        // a shift of 0, the low half; x = 0 shifts by 4.
        const uint32_t index = (crow[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // A table may be shorter than the depth allows; a larger index would read colour rows as
        // colours.
        if (index >= colours) return false;
        b = table[index * 4];
        g = table[index * 4 + 1];
        r = table[index * 4 + 2];
      } else {
        const uint8_t* p = crow + size_t(x) * (bits / 8);
        b = p[0];
        g = p[1];
        r = p[2];
        if (bits == 32) a = p[3];
      }
      const bool masked = (mrow[x / 8] >> (7 - x % 8)) & 1;
      // At 32 bits alpha alone decides, with 128 as the threshold; at other depths a set mask bit
      // makes the pixel transparent.
      const bool opaque = bits == 32 ? a >= 128 : !masked;
      frame.Pixels[size_t(y) * size_t(width) + size_t(x)] = opaque ? To565(r, g, b) : 0;
    }
  }
  return true;
}

// An icon or cursor file of one frame; its first image is taken.
bool ReadIcon(TSpan icon, TAniFrame& frame) {
  TSpan s = icon;
  uint16_t reserved = 0, type = 0, count = 0;
  if (!s.U16(reserved) || !s.U16(type) || !s.U16(count)) return false;
  if (reserved != 0 || (type != 1 && type != 2) || count == 0) return false;
  uint8_t u8 = 0;
  uint16_t hotX = 0, hotY = 0;
  uint32_t size = 0, offset = 0;
  if (!s.U8(u8) || !s.U8(u8) || !s.U8(u8) || !s.U8(u8) || !s.U16(hotX) || !s.U16(hotY) ||
      !s.U32(size) || !s.U32(offset))
    return false;
  // The offset counts from the start of the icon file, not from where s has got to.
  const std::optional<TSpan> dib = icon.At(offset, size);
  if (!dib) return false;
  if (!ReadDib(*dib, frame)) return false;
  // In an icon (type 1) these two fields hold planes and bit count, so only a cursor (type 2) has
  // a hot spot to take.
  frame.HotX = type == 2 ? hotX : 0;
  frame.HotY = type == 2 ? hotY : 0;
  if (frame.HotX >= frame.Width) frame.HotX = 0;
  if (frame.HotY >= frame.Height) frame.HotY = 0;
  return true;
}

bool ReadTable(TSpan chunk, uint32_t steps, std::vector<uint32_t>& table) {
  // Tested before the resize, so the chunk's real size limits the memory taken. With 0 steps the
  // table stays empty and counts as absent later.
  if (chunk.Size() < size_t(steps) * 4) return false;
  table.resize(steps);
  for (uint32_t& v : table)
    if (!chunk.U32(v)) return false;
  return true;
}

}  // namespace

bool ReadAniCursor(const std::vector<uint8_t>& bytes, TAniCursor& cursor) {
  cursor = TAniCursor{};
  TSpan file(bytes.data(), bytes.size());
  char tag[5];
  uint32_t size = 0;
  if (!file.Tag(tag) || std::strcmp(tag, "RIFF") != 0 || !file.U32(size)) return false;
  // A stated size beyond the end of the file is cut to what is there; a chunk inside the form gets
  // no such leniency.
  std::optional<TSpan> form = file.Sub(size <= file.Left() ? size : file.Left());
  if (!form || !form->Tag(tag) || std::strcmp(tag, "ACON") != 0) return false;

  bool haveHeader = false;
  uint32_t frames = 0, steps = 0, rate = 0, flags = 0;
  std::vector<TAniFrame> images;
  std::vector<uint32_t> rates, sequence;
  while (form->Left() >= 8) {
    uint32_t chunkSize = 0;
    if (!form->Tag(tag) || !form->U32(chunkSize)) return false;
    std::optional<TSpan> chunk = form->Sub(chunkSize);
    if (!chunk) return false;
    // Chunks start at even offsets. The result is ignored because the last chunk may lack its
    // padding byte.
    if (chunkSize % 2 == 1) form->Skip(1);
    if (std::strcmp(tag, "anih") == 0) {
      // Nine 32-bit fields: size, frames, steps, width, height, bit count,
      // planes, rate, flags. The chunk's size is what bounds the reads; the
      // header's own size field is not relied on. Width to planes describe
      // raw bitmaps only: icons carry their own.
      if (chunk->Size() < AniHeaderSize) return false;
      uint32_t u32 = 0;
      if (!chunk->U32(u32) || !chunk->U32(frames) || !chunk->U32(steps)) return false;
      for (int i = 0; i < 4; ++i)
        if (!chunk->U32(u32)) return false;
      if (!chunk->U32(rate) || !chunk->U32(flags)) return false;
      if (frames == 0 || frames > AniMaxSteps || steps > AniMaxSteps) return false;
      if ((flags & 1) == 0) return false;  // raw bitmaps instead of icons: not read
      haveHeader = true;
    } else if (std::strcmp(tag, "LIST") == 0) {
      char kind[5];
      if (!chunk->Tag(kind)) return false;
      if (std::strcmp(kind, "fram") != 0) continue;
      while (chunk->Left() >= 8) {
        uint32_t iconSize = 0;
        if (!chunk->Tag(tag) || !chunk->U32(iconSize)) return false;
        std::optional<TSpan> icon = chunk->Sub(iconSize);
        if (!icon) return false;
        if (iconSize % 2 == 1) chunk->Skip(1);
        if (std::strcmp(tag, "icon") != 0) continue;
        if (images.size() >= AniMaxSteps) return false;
        TAniFrame frame;
        if (!ReadIcon(*icon, frame)) return false;
        images.push_back(std::move(frame));
      }
    } else if (std::strcmp(tag, "rate") == 0) {
      if (!haveHeader || !ReadTable(*chunk, steps, rates)) return false;
    } else if (std::strcmp(tag, "seq ") == 0) {
      if (!haveHeader || !ReadTable(*chunk, steps, sequence)) return false;
    }
  }
  // Surplus images are dropped by the resize below; too few fail the file.
  if (!haveHeader || images.empty() || images.size() < frames) return false;
  images.resize(frames);
  if (steps == 0) steps = frames;
  if (sequence.empty()) {
    // Without a sequence the frames play in file order, which works only with one step for each
    // frame.
    if (steps != frames) return false;
    for (uint32_t i = 0; i < steps; ++i) sequence.push_back(i);
  }
  // FrameAt indexes Frames with these values unchecked, so this test must stay.
  for (uint32_t index : sequence)
    if (index >= frames) return false;
  if (rates.empty()) rates.assign(steps, rate);
  cursor.Frames = std::move(images);
  cursor.Sequence = std::move(sequence);
  cursor.Rates = std::move(rates);
  return true;
}

bool LoadAniCursor(const std::string& path, TAniCursor& cursor) {
  cursor = TAniCursor{};
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  return ReadAniCursor(bytes, cursor);
}

const TAniFrame* TAniCursor::FrameAt(uint32_t elapsedMs) const {
  if (Frames.empty() || Sequence.empty()) return nullptr;
  uint64_t cycle = 0;
  // A time of 0 counts as one jiffy, here and in the loop below; the two must agree or t would not
  // fit the cycle.
  for (uint32_t r : Rates) cycle += uint64_t(r == 0 ? 1 : r);
  // Times {10, 20} make a cycle of 30. At 1250 ms, 75 jiffies leave 15; taking off 10 leaves 5,
  // within the second step. The product needs 64 bits, as 32 would overflow after about 20 hours.
  uint64_t t = cycle == 0 ? 0 : (uint64_t(elapsedMs) * 60 / 1000) % cycle;
  for (size_t i = 0; i < Sequence.size(); ++i) {
    const uint64_t r = i < Rates.size() && Rates[i] != 0 ? Rates[i] : 1;
    if (t < r) return &Frames[Sequence[i]];
    t -= r;
  }
  // Reached only when Rates has more entries than Sequence.
  return &Frames[Sequence.front()];
}
