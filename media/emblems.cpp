/*
 * Keeps emblems packed from file to screen and turns indexes into colours only while drawing. Both
 * draw functions end in DrawInto, which unpacks each pixel with GetEnsignPixel and maps it through
 * the shared EnsignPalette, so InitEnsignPalette has to run before the first draw. Loading and
 * saving move the packed bytes as they are. TextColors is likewise empty until InitTextColors
 * picks its entries out of the fixed list.
 */
#include "media/emblems.h"

#include <algorithm>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"

std::array<uint16_t, 16> EnsignPalette{};
std::array<uint16_t, 11> TextColors{};

namespace {

// Index 12 is 0x0020, nearly black but not 0, so DrawInto still writes it where index 15 is
// skipped.
constexpr std::array<uint16_t, 16> EnsignColours{
    0x8000, 0xf800, 0xfc00, 0xffe0, 0x07e0, 0x0400, 0x041f, 0x841f,
    0x0014, 0x8010, 0xf810, 0xfc18, 0x0020, 0x8410, 0xffff, 0x0000,
};

// InitTextColors picks from this list by position, so inserting or reordering entries changes the
// text colours.
constexpr std::array<uint16_t, 54> ColourList{
    0x0000, 0x001f, 0xfd70, 0xfe31, 0xffb3, 0xc6f3, 0x8653, 0x6e7e, 0x7d3b, 0x8417, 0xbc77,
    0xf4d3, 0xffff, 0xe8e4, 0xf324, 0xf4a3, 0xff80, 0x8e27, 0x052a, 0x057d, 0x2992, 0x6172,
    0x9131, 0xe8ab, 0x8410, 0x9841, 0xa3ea, 0xad00, 0x5c24, 0x0386, 0x03b4, 0x0250, 0x01ae,
    0x18ac, 0x406c, 0x980b, 0x5acb, 0x7800, 0x7960, 0x7a40, 0x83c0, 0x4323, 0x02c4, 0x02cf,
    0x01ac, 0x0809, 0x4809, 0x4809, 0x0841, 0xfffa, 0xcbe0, 0xe2a0, 0xfe04, 0x59a0,
};

void DrawInto(const TEnsign& Emblem, int32_t width, int32_t height, uint16_t* pixels, int32_t pitch,
              int32_t X, int32_t Y) {
  if (!pixels) return;
  auto* base = reinterpret_cast<uint8_t*>(pixels);
  for (int32_t y = 0; y < EnsignSide; ++y) {
    // Summed in 64 bits, so an X or Y near the int32_t limit is clipped instead of overflowing.
    const int64_t ty = int64_t{Y} + y;
    if (ty < 0 || ty >= height) continue;
    auto* row = reinterpret_cast<uint16_t*>(base + ty * pitch);
    for (int32_t x = 0; x < EnsignSide; ++x) {
      const int64_t tx = int64_t{X} + x;
      if (tx < 0 || tx >= width) continue;
      // Column order: x = 2, y = 5 gives pixel 53, the low half of byte 26.
      const uint16_t colour = EnsignPalette[GetEnsignPixel(Emblem, x * EnsignSide + y)];
      if (colour != 0) row[tx] = colour;
    }
  }
}

}  // namespace

void InitEnsignPalette() {
  EnsignPalette = EnsignColours;
}

uint8_t GetEnsignPixel(const TEnsign& Emblem, int32_t n) {
  if (n < 0 || n >= EnsignPixels) return 0;
  const uint8_t byte = Emblem[size_t(n / 2)];
  return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

void SetEnsignPixel(TEnsign& Emblem, int32_t n, uint8_t Value) {
  if (n < 0 || n >= EnsignPixels) return;
  uint8_t& byte = Emblem[size_t(n / 2)];
  Value &= 0x0F;
  // The neighbouring pixel in the other half is kept: writing 5 to an even pixel of byte 0xA3
  // gives 0x53.
  byte = n % 2 == 0 ? uint8_t((byte & 0x0F) | Value << 4) : uint8_t((byte & 0xF0) | Value);
}

bool LoadEnsign(const std::string& FileName, TEnsign& Emblem) {
  if (!FileExists(FileName)) return false;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(FileName, bytes)) throw EFileError("File access denied: " + FileName);
  // Both throws come before the copy, so Emblem is unchanged on failure. Bytes past the emblem's
  // size are ignored.
  if (bytes.size() < EnsignBytes) throw EFileError("Read beyond end of file: " + FileName);
  std::copy(bytes.begin(), bytes.begin() + EnsignBytes, Emblem.begin());
  return true;
}

void SaveEnsign(const std::string& FileName, const TEnsign& Emblem) {
  if (!WriteWholeFile(FileName, Emblem.data(), Emblem.size()))
    throw EFileError("Cannot create file " + FileName);
}

void DrawEnsign(const TEnsign& Emblem, TDirectDrawSurface* Surface, int32_t X, int32_t Y) {
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!Surface || !Surface->Lock(bits, pitch)) return;
  DrawInto(Emblem, Surface->Width(), Surface->Height(), bits, pitch, X, Y);
  Surface->Unlock();
}

void DrawEnsignToBuffer(int32_t TargetWidth, int32_t TargetHeight, const TEnsign& Emblem,
                        uint16_t* Pixels, int32_t Pitch, int32_t X, int32_t Y) {
  DrawInto(Emblem, TargetWidth, TargetHeight, Pixels, Pitch, X, Y);
}

uint16_t ColorByIndex(uint8_t Index) {
  return Index < ColourList.size() ? ColourList[Index] : 0;
}

void InitTextColors() {
  TextColors = {ColorByIndex(3),  ColorByIndex(4),  ColorByIndex(5), ColorByIndex(6),
                ColorByIndex(7),  ColorByIndex(17), 0xffff,          0xf800,
                ColorByIndex(15), ColorByIndex(16), 0xfc00};
}
