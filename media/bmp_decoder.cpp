#include "media/bmp_decoder.h"

#include <algorithm>
#include <array>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/body_reader.h"

namespace {

// Bytes of the file seen through bounds checks: headers through the body
// reader, pixel rows as spans whose extent is checked before they are taken.
class TBmpFile {
 public:
  explicit TBmpFile(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  TBodyReader At(size_t offset) const {
    return TBodyReader(
        std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()),
        std::min(offset, bytes_.size()));
  }
  bool Holds(uint64_t offset, uint64_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::span<const uint8_t> Span(uint64_t offset, uint64_t length) const {
    return bytes_.subspan(size_t(offset), size_t(length));
  }

 private:
  std::span<const uint8_t> bytes_;
};

struct TBmpHeader {
  uint32_t PixelOffset = 0;
  uint32_t InfoSize = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool BottomUp = true;
  uint16_t BitCount = 0;
  uint32_t UsedColours = 0;
};

bool ReadHeader(const TBmpFile& file, TBmpHeader& h) {
  TBodyReader r = file.At(0);
  if (r.U8() != 'B' || r.U8() != 'M') return false;
  r.Skip(8);
  h.PixelOffset = r.U32();
  h.InfoSize = r.U32();
  if (h.InfoSize < 40) return false;
  h.Width = r.I32();
  const int32_t height = r.I32();
  r.Skip(2);
  h.BitCount = r.U16();
  r.Skip(16);
  h.UsedColours = r.U32();
  r.Skip(4);
  if (h.Width < 0 || h.Width > BitmapMaxSide) return false;
  if (height < -BitmapMaxSide || height > BitmapMaxSide) return false;
  h.Height = height < 0 ? -height : height;
  h.BottomUp = height > 0;
  return true;
}

// Checks that every row of the given length lies in the file.
bool RowsFit(const TBmpFile& file, const TBmpHeader& h, uint64_t stride, uint64_t rowBytes) {
  if (h.Height == 0 || h.Width == 0) return true;
  return file.Holds(h.PixelOffset + stride * uint64_t(h.Height - 1), rowBytes);
}

uint64_t RowOffset(const TBmpHeader& h, uint64_t stride, int32_t y) {
  const int32_t r = h.BottomUp ? h.Height - 1 - y : y;
  return h.PixelOffset + stride * uint64_t(r);
}

// BitmapColour without a tint, the usual case, in a form the compiler keeps
// free of branches across a row.
inline uint16_t UntintedColour(uint8_t r, uint8_t g, uint8_t b) {
  const uint16_t rgb565 = uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  // Near black is lifted to blue 8, so that it is not the transparent key.
  const uint16_t lifted = (r | g | b) < 8 ? uint16_t((g >> 2) << 5 | 1) : rgb565;
  return r == 0 && g == 255 && b == 0 ? uint16_t(0) : lifted;
}

// Untinted 24-bit pixels sixteen at a time: each 128-bit half takes four whole pixels, which
// a byte shuffle spreads into 32-bit lanes as 0x00RRGGBB, so the colour rule works on lanes.
// It reads 52 bytes from where it starts and leaves the rest of the row (and every row shorter
// than that) to the loop of one pixel at a time: no read strays past the row.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
constexpr size_t BmpWideRead = 52;

[[gnu::target("avx2")]] inline __m256i BmpFourAndFour(const uint8_t* p, __m256i spread) {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12));
  const __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
  return _mm256_shuffle_epi8(v, spread);
}

[[gnu::target("avx2")]] inline __m256i BmpLanesColour(__m256i v) {
  const __m256i red = _mm256_and_si256(_mm256_srli_epi32(v, 8), _mm256_set1_epi32(0xF800));
  const __m256i green = _mm256_and_si256(_mm256_srli_epi32(v, 5), _mm256_set1_epi32(0x07E0));
  const __m256i blue = _mm256_and_si256(_mm256_srli_epi32(v, 3), _mm256_set1_epi32(0x001F));
  __m256i c = _mm256_or_si256(_mm256_or_si256(red, green), blue);
  // Every channel below 8: red and blue are 0 in 565 and blue is lifted to 1.
  const __m256i dark =
      _mm256_cmpeq_epi32(_mm256_and_si256(v, _mm256_set1_epi32(0xF8F8F8)), _mm256_setzero_si256());
  c = _mm256_or_si256(c, _mm256_and_si256(dark, _mm256_set1_epi32(1)));
  const __m256i key = _mm256_cmpeq_epi32(v, _mm256_set1_epi32(0x00FF00));
  return _mm256_andnot_si256(key, c);
}

// The pixels done; the caller finishes the row.
[[gnu::target("avx2")]] size_t UntintedRowWide(const uint8_t* row, size_t rowBytes, uint16_t* out) {
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                          1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  size_t x = 0;
  for (; 3 * x + BmpWideRead <= rowBytes; x += 16) {
    const __m256i first = BmpLanesColour(BmpFourAndFour(row + 3 * x, spread));
    const __m256i second = BmpLanesColour(BmpFourAndFour(row + 3 * x + 24, spread));
    // The pack interleaves the halves (0-3, 8-11 | 4-7, 12-15); the permute puts them in order.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(first, second), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), packed);
  }
  return x;
}

bool BmpRowsWide() {
  __builtin_cpu_init();
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
#else
size_t UntintedRowWide(const uint8_t*, size_t, uint16_t*) {
  return 0;
}
bool BmpRowsWide() {
  return false;
}
#endif

}  // namespace

uint16_t BitmapColour(uint8_t R, uint8_t G, uint8_t B, uint32_t Tint) {
  int r = R, g = G, b = B;
  if (r < 8 && g < 8 && b < 8) b = 8;
  if (r == 0 && g == 255 && b == 0) return 0;
  b = std::min(255, b + int(Tint & 0xFF));
  g = std::min(255, g + int((Tint >> 8) & 0xFF));
  r = std::min(255, r + int((Tint >> 16) & 0xFF));
  return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

bool DecodeBmp(std::span<const uint8_t> File, uint32_t Tint, TBmpImage& Image) {
  const TBmpFile file(File);
  TBmpHeader h;
  std::array<uint16_t, 256> table{};
  try {
    if (!ReadHeader(file, h)) return false;
    if (h.BitCount == 8) {
      // Entries the file does not list are black through the colour rule.
      const uint32_t listed = h.UsedColours == 0 ? 256 : std::min<uint32_t>(h.UsedColours, 256);
      table.fill(BitmapColour(0, 0, 0, Tint));
      TBodyReader r = file.At(size_t(14 + uint64_t{h.InfoSize}));
      for (uint32_t i = 0; i < listed; ++i) {
        const uint8_t b = r.U8(), g = r.U8(), red = r.U8();
        r.Skip(1);
        table[i] = BitmapColour(red, g, b, Tint);
      }
    }
  } catch (const EReaderError&) {
    return false;
  }

  const uint64_t w = uint64_t(h.Width);
  uint64_t stride = 0, rowBytes = 0;
  if (h.BitCount == 24) {
    stride = (w * 3 + 3) / 4 * 4;
    rowBytes = w * 3;
  } else if (h.BitCount == 8) {
    stride = (w + 3) / 4 * 4;
    rowBytes = w;
  } else if (h.BitCount == 1 || h.BitCount == 4 || h.BitCount == 16 || h.BitCount == 32) {
    stride = (w * h.BitCount + 31) / 32 * 4;
    rowBytes = (w * h.BitCount + 7) / 8;
  } else {
    return false;
  }
  if (!RowsFit(file, h, stride, rowBytes)) return false;

  Image.Width = h.Width;
  Image.Height = h.Height;
  Image.BitCount = h.BitCount;
  // Width x Height x 2 bytes and the 16-byte spare tail that is never read.
  // Depths the store does not read keep their size and show nothing.
  Image.Pixels.assign(size_t(h.Width) * size_t(h.Height) + 8, 0);
  const bool wide = BmpRowsWide();
  for (int32_t y = 0; y < h.Height && (h.BitCount == 24 || h.BitCount == 8); ++y) {
    const std::span<const uint8_t> row = file.Span(RowOffset(h, stride, y), rowBytes);
    uint16_t* out = Image.Pixels.data() + size_t(y) * size_t(h.Width);
    if (h.BitCount == 24 && Tint == 0) {
      const size_t done = wide ? UntintedRowWide(row.data(), row.size(), out) : 0;
      for (size_t x = done; x < size_t(h.Width); ++x)
        out[x] = UntintedColour(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    } else if (h.BitCount == 24) {
      for (size_t x = 0; x < size_t(h.Width); ++x)
        out[x] = BitmapColour(row[3 * x + 2], row[3 * x + 1], row[3 * x], Tint);
    } else {
      for (size_t x = 0; x < size_t(h.Width); ++x) out[x] = table[row[x]];
    }
  }
  return true;
}
