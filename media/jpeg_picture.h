#pragma once
// JPEG pictures: the decoder object that holds one JPEG file in memory and
// decodes rectangles of it into RGB565 with a tint, and the records in which
// the picture store keeps each JPEG picture as a grid of 64 x 64 tiles that
// are decoded when drawn and freed when memory grows. The store's JPEG
// operations themselves are members of TPx_CachePicDB (picture_store.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/jpeg_decoder.h"
#include "platform/types.h"

class TIJL_JpgToBmp {
 public:
  TIJL_JpgToBmp() = default;
  ~TIJL_JpgToBmp();
  TIJL_JpgToBmp(const TIJL_JpgToBmp&) = delete;
  TIJL_JpgToBmp& operator=(const TIJL_JpgToBmp&) = delete;

  // Reads the file (a missing or unreadable file throws EFileError) or the
  // whole stream, then the picture's parameters. A picture the decoder cannot
  // read, or one of four channels, leaves the object not loaded with width
  // and height 0.
  void LoadFromFile(const std::string& fileName);
  void LoadFromStream(const std::vector<uint8_t>& stream);

  // Decodes rect of the picture into dst (rect width x height RGB565 pixels,
  // top row first), adding the red, green and blue bytes of colour
  // (0x00RRGGBB) to every pixel whose three channels are not all below 4;
  // those become 0, the key colour. buffer is a work buffer of at least
  // RowBytes(rect width) x rect height bytes, or null. Nothing happens unless
  // loaded; a failure shows the decoder's error text and leaves the object
  // not loaded and dst untouched.
  void DecodeRect(uint16_t* dst, const TRect& rect, uint8_t* buffer, uint32_t colour);
  std::string ErrorText(int32_t code) const;

  // Bytes of one decoded row of w pixels in the work buffer. Grey pictures
  // are decoded to three channels like colour ones.
  static int32_t RowBytes(int32_t w) { return ((3 * w + 3) / 4) * 4; }

  bool Loaded() const { return loaded_; }
  const std::string& FileName() const { return fileName_; }
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Channels = 0;

 private:
  void Load();
  void Release();

  TIjlProperties properties_;
  std::string fileName_;
  std::vector<uint8_t> data_;
  bool loaded_ = false;
};

constexpr int32_t JpegTileSide = 64;
// Decoded tiles of all JPEG pictures above this many bytes let a draw free
// the tiles it finds off screen.
constexpr int32_t JpegTileMemoryLimit = 4194304;
constexpr int32_t JpegTileUsageLimit = 100000;

struct TPx_JpegTile {
  std::vector<uint16_t> Pixels;  // 64 x 64 RGB565, pitch 128 bytes, while decoded
  bool Decoded = false;
  int32_t Usage = 0;
};

struct TPx_JpegRecord {
  std::vector<std::vector<TPx_JpegTile>> Tiles;  // [column][row]
  int32_t TileWidth = JpegTileSide;
  int32_t TileHeight = JpegTileSide;
  uint16_t Columns = 0;
  uint16_t Rows = 0;
  uint16_t DecodedCount = 0;
};

struct TPx_JpegLoaderEntry {
  std::unique_ptr<TIJL_JpgToBmp> Loader;
  uint8_t LoadCount = 0;
};
