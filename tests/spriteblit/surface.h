/*
 * Packs colour channels into 16-bit pixels and keeps a picture inside a larger vector whose border
 * holds kGuard. Drawing code can take the raw memory through Pixels() and Pitch(); afterwards At()
 * and Row() show the result and GuardsIntact() tells whether the border survived.
 */
#pragma once
// A 16-bit pixel buffer for the blit tests, with guard pixels on all four
// sides that no blit may change.
#include <cstdint>
#include <vector>

constexpr uint16_t kGuard = 0x5A5A;

// Channels are not masked: r and b must be 0 to 31 and g 0 to 63, or they spill into the
// neighbouring channel.
inline uint16_t Rgb565(unsigned r, unsigned g, unsigned b) {
  return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

inline uint16_t Rgb555(unsigned r, unsigned g, unsigned b) {
  return static_cast<uint16_t>(r << 10 | g << 5 | b);
}

class Surface {
 public:
  static constexpr int32_t kBand = 4;

  Surface(int32_t width, int32_t height, uint16_t fill = 0)
      : width_(width),
        height_(height),
        stride_(width + 2 * kBand),
        data_(static_cast<size_t>(stride_) * (height + 2 * kBand), kGuard) {
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) At(x, y) = fill;
  }

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // In bytes, guards included: width 10 gives a stride of 18 pixels and a pitch of 36.
  int32_t Pitch() const { return stride_ * 2; }
  uint16_t* Pixels() { return &data_[static_cast<size_t>(kBand) * stride_ + kBand]; }
  const uint16_t* Pixels() const { return &data_[static_cast<size_t>(kBand) * stride_ + kBand]; }
  uint16_t& At(int32_t x, int32_t y) { return Pixels()[static_cast<ptrdiff_t>(y) * stride_ + x]; }
  uint16_t At(int32_t x, int32_t y) const {
    return data_[static_cast<size_t>(y + kBand) * stride_ + x + kBand];
  }

  bool GuardsIntact() const {
    for (int32_t y = -kBand; y < height_ + kBand; ++y)
      for (int32_t x = -kBand; x < width_ + kBand; ++x) {
        const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
        if (!inside && data_[static_cast<size_t>(y + kBand) * stride_ + x + kBand] != kGuard)
          return false;
      }
    return true;
  }

  // Row y as a list, for readable failure messages.
  std::vector<uint16_t> Row(int32_t y) const {
    std::vector<uint16_t> row;
    for (int32_t x = 0; x < width_; ++x) row.push_back(At(x, y));
    return row;
  }

 private:
  // stride_ must stay declared before data_, whose size is computed from it.
  int32_t width_, height_, stride_;
  std::vector<uint16_t> data_;
};
