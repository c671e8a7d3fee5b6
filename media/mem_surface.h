#pragma once
// Memory surfaces: a block of 16-bit RGB565 pixels with its geometry, rows
// back to back (pitch Width x 2), top row first. Tdq_MemSur describes a block
// it may not own; Tdq_PlainPic allocates its own block and may keep a
// texture-tile layout of its area.
#include <cstdint>
#include <memory>

#include "media/tex_pic_rects.h"

class Tdq_MemSur {
 public:
  Tdq_MemSur() = default;
  Tdq_MemSur(const Tdq_MemSur&) = delete;
  Tdq_MemSur& operator=(const Tdq_MemSur&) = delete;
  virtual ~Tdq_MemSur() = default;

  // Width x Height x 2, or 0 while there are no pixels.
  virtual int32_t GetByteSize() const;
  virtual void SetOptionA(bool value);
  virtual void SetOptionB(uint16_t value);
  // True outside the surface; inside, true exactly when the pixel is Colour.
  virtual bool IsColor(int32_t X, int32_t Y, uint16_t Colour) const;
  // As IsColor, and true wherever X + Y is even: only the odd squares of a
  // checkerboard are compared.
  virtual bool IsColorChecker(int32_t X, int32_t Y, uint16_t Colour) const;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Pitch = 0;
  uint16_t* Pixels = nullptr;
  bool OwnsPixels = false;
  bool OptionA = false;
  uint16_t OptionB = 0;
};

class Tdq_PlainPic : public Tdq_MemSur {
 public:
  Tdq_PlainPic() = default;
  ~Tdq_PlainPic() override;

  // A new block of Width x Height pixels (contents undefined) in place of
  // the old one, and a new tile layout when the surface keeps one. A size
  // of 0 or less on either axis counts as 0.
  void SetSize(int32_t NewWidth, int32_t NewHeight);

  bool HasTiles = false;
  std::unique_ptr<Tdq_TexPicRects> Tiles;

 private:
  void FreePixels();
};
