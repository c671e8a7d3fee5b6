#pragma once
// TGroundPage: the map's ground as the frame buffer last showed it, kept
// while the view stands. A standing view draws the same tiles at the same
// places every frame; once two frames in a row drew the same ground, the
// next ones copy it from here in whole rows instead of tile by tile.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/types.h"

// What the ground's pixels depend on: the picture store and the size of its
// frame buffer, the store's count of tile decodings (a tile decoded or
// decoded again, pictures added or freed), and where each piece's picture
// lies on the screen.
struct TGroundKey {
  static constexpr size_t MaxPieces = 21;
  const void* Store = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  uint32_t Generation = 0;
  int32_t Count = 0;
  std::array<std::array<int32_t, 3>, MaxPieces> Pieces{};  // picture index, screen x, y

  bool operator==(const TGroundKey&) const = default;
};

class TGroundPage {
 public:
  // Whether the kept ground is the one key describes.
  bool Holds(const TGroundKey& key) const { return kept_ && key == key_; }
  // Whether it is, and its copy covers every pixel of the frame buffer.
  bool HoldsWhole(const TGroundKey& key) const { return Holds(key) && whole_; }
  // The kept ground into the frame buffer (the key's size): only the parts
  // the tiles covered, so that the rest keeps what the frame buffer holds.
  void CopyTo(uint16_t* frame) const;
  // After the ground was drawn tile by tile into frame, covering the
  // rectangles given: kept when the frame before drew the very same ground
  // (the view stands), else remembered as the frame before.
  void Drawn(const TGroundKey& key, const uint16_t* frame, const std::vector<TRect>& covered);
  // Nothing kept and no frame before: the next ground is drawn tile by tile.
  void Forget();

 private:
  TGroundKey key_;
  bool kept_ = false;
  bool seen_ = false;
  // The rectangles tile by tile filled; whole when they cover every pixel.
  std::vector<TRect> covered_;
  bool whole_ = false;
  std::vector<uint16_t> pixels_;
};
