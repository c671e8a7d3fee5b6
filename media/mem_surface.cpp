/*
 * Answers size and colour queries on a pixel block and manages the block a surface allocates for
 * itself.
 */
#include "media/mem_surface.h"

#include <cstddef>

int32_t Tdq_MemSur::GetByteSize() const {
  return Pixels ? int32_t(int64_t{Width} * Height * 2) : 0;
}

void Tdq_MemSur::SetOptionA(bool value) {
  OptionA = value;
}

void Tdq_MemSur::SetOptionB(uint16_t value) {
  OptionB = value;
}

bool Tdq_MemSur::IsColor(int32_t X, int32_t Y, uint16_t Colour) const {
  if (X < 0 || Y < 0 || X >= Width || Y >= Height || !Pixels) return true;
  // Pitch is in bytes and Pixels counts 16-bit units, hence the halving: pitch 200 is 100 entries
  // a row.
  return Pixels[size_t(Y) * size_t(Pitch / 2) + size_t(X)] == Colour;
}

bool Tdq_MemSur::IsColorChecker(int32_t X, int32_t Y, uint16_t Colour) const {
  if (X < 0 || Y < 0 || X >= Width || Y >= Height) return true;
  if ((X + Y) % 2 == 0) return true;
  return IsColor(X, Y, Colour);
}

Tdq_PlainPic::~Tdq_PlainPic() {
  FreePixels();
}

void Tdq_PlainPic::FreePixels() {
  // A borrowed block is only forgotten, not deleted. Clearing both fields makes a second call
  // harmless, as when the destructor follows a failed allocation in SetSize.
  if (OwnsPixels) delete[] Pixels;
  Pixels = nullptr;
  OwnsPixels = false;
}

void Tdq_PlainPic::SetSize(int32_t NewWidth, int32_t NewHeight) {
  if (NewWidth < 0) NewWidth = 0;
  if (NewHeight < 0) NewHeight = 0;
  if (HasTiles) Tiles = std::make_unique<Tdq_TexPicRects>(TRect{0, 0, NewWidth, NewHeight});
  Width = NewWidth;
  Height = NewHeight;
  Pitch = NewWidth * 2;
  FreePixels();
  // Width x Height x 2 bytes and the 8-byte spare tail that is never read.
  Pixels = new uint16_t[size_t(NewWidth) * size_t(NewHeight) + 4];
  OwnsPixels = true;
}
