/*
 * Keeps JPEG files compressed in memory and decodes them in 64 x 64 tiles as they are drawn.
 * TIJL_JpgToBmp wraps the decoder: a load reads the picture's size, and DecodeRect then delivers a
 * rectangle of it as RGB565. TPx_CachePicDB keeps names, loaders and tile records in three lists
 * that share one index, so they must grow and be emptied together. DrawJpeg works out the tiles in
 * view, decodes those not yet held, blits them and counts their use, which decides what it may
 * drop once many are decoded.
 */
#include "media/jpeg_picture.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"

TIJL_JpgToBmp::~TIJL_JpgToBmp() {
  if (loaded_) ijlFree(&properties_);
}

// Width, Height and Channels are not reset here: the loads zero them first, while after a failed
// DecodeRect they still give the size although Loaded() is false.
void TIJL_JpgToBmp::Release() {
  ijlFree(&properties_);
  loaded_ = false;
}

void TIJL_JpgToBmp::LoadFromFile(const std::string& fileName) {
  if (loaded_) Release();
  Width = Height = Channels = 0;
  if (ijlInit(&properties_) < 0) {
    Release();
    return;
  }
  fileName_ = fileName;
  if (!ReadWholeFile(fileName, data_)) {
    Release();
    throw EFileError("Cannot open file \"" + fileName + "\"");
  }
  Load();
}

void TIJL_JpgToBmp::LoadFromStream(const std::vector<uint8_t>& stream) {
  if (loaded_) Release();
  Width = Height = Channels = 0;
  if (ijlInit(&properties_) < 0) {
    Release();
    return;
  }
  fileName_.clear();
  data_ = stream;
  Load();
}

void TIJL_JpgToBmp::Load() {
  if (data_.size() > std::numeric_limits<uint32_t>::max()) {
    Release();
    return;
  }
  // properties_ points into data_ and holds no copy, so data_ must not change while the picture is
  // loaded.
  properties_.InputBytes = data_.data();
  properties_.InputSize = uint32_t(data_.size());
  if (ijlRead(&properties_, ijlReadParams) < 0 || properties_.Channels == 4) {
    Release();
    return;
  }
  Width = properties_.Width;
  Height = properties_.Height;
  Channels = properties_.Channels;
  loaded_ = true;
}

std::string TIJL_JpgToBmp::ErrorText(int32_t code) const {
  return std::string(ijlErrorStr(code)) + "(" + std::to_string(code) + ")";
}

void TIJL_JpgToBmp::DecodeRect(uint16_t* dst, const TRect& rect, uint8_t* buffer, uint32_t colour) {
  if (!loaded_ || !dst) return;
  const int32_t w = rect.Right - rect.Left;
  const int32_t h = rect.Bottom - rect.Top;
  if (w <= 0 || h <= 0) return;
  // The work buffer has room for three bytes a pixel in both formats, and the rest of a row is
  // padding: for w = 5 a row is 16 bytes, with 1 of padding as BGR and 6 as RGB565.
  const int32_t rowBytes = RowBytes(w);
  std::vector<uint8_t> own;
  if (!buffer) {
    own.resize(size_t(rowBytes) * size_t(h));
    buffer = own.data();
  }
  // Without a tint every pixel is its channels cut to 5, 6 and 5 bits (a
  // near-black one gives 0 that way too), which the decoder delivers itself.
  const bool plain = (colour & 0xFFFFFF) == 0;
  properties_.Region = rect;
  properties_.OutputBytes = buffer;
  properties_.OutputWidth = w;
  properties_.OutputHeight = h;
  properties_.OutputColour = plain ? ijlRgb565 : ijlBgr;
  properties_.OutputPadding = plain ? rowBytes - 2 * w : rowBytes - 3 * w;
  const int32_t result = ijlRead(&properties_, ijlReadRegion);
  if (result < 0) {
    ShowMessage(ErrorText(result));
    // Later calls now return at the loaded_ test, so a damaged picture shows one message and not
    // one for each tile.
    Release();
    return;
  }
  if (plain) {
    for (int32_t y = 0; y < h; ++y)
      std::memcpy(dst + size_t(y) * size_t(w), buffer + size_t(y) * size_t(rowBytes),
                  size_t(w) * 2);
    return;
  }
  const int tr = (colour >> 16) & 0xFF, tg = (colour >> 8) & 0xFF, tb = colour & 0xFF;
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* in = buffer + size_t(y) * size_t(rowBytes);
    uint16_t* out = dst + size_t(y) * size_t(w);
    for (int32_t x = 0; x < w; ++x, in += 3) {
      int b = in[0], g = in[1], r = in[2];
      // A pixel whose channels are all below 4 skips the tint, which would lift it off the key
      // colour. The others stop at 255: with colour 0x200000 a red of 240 becomes 255, not 272.
      if (b >= 4 || g >= 4 || r >= 4) {
        b = std::min(255, b + tb);
        g = std::min(255, g + tg);
        r = std::min(255, r + tr);
      }
      // Red 255, green 128 and blue 8 give 31, 32 and 1, packed as 0xFC01.
      out[x] = uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
    }
  }
}

void TPx_CachePicDB::AppendJpeg(std::unique_ptr<TIJL_JpgToBmp> Loader, const std::string& Name) {
  TPx_JpegRecord record;
  // Only whole tiles count: an 800 x 600 picture gets 12 columns and 9 rows, so its last 32
  // columns and 24 rows of pixels are not drawn. A loader that could not read its picture has size
  // 0 and still gets a record, without tiles.
  record.Columns = uint16_t(Loader->Width / JpegTileSide);
  record.Rows = uint16_t(Loader->Height / JpegTileSide);
  record.Tiles.assign(record.Columns, std::vector<TPx_JpegTile>(record.Rows));
  ++JpegGeneration;
  JpegLoaders.push_back(TPx_JpegLoaderEntry{std::move(Loader), 0});
  JpegNames.Add(Name);
  Jpegs.push_back(std::move(record));
}

void TPx_CachePicDB::LoadJpeg(const std::string& Folder, const std::string& Name) {
  const std::string path = Folder + Name + ".jpg";
  if (!FileExists(path)) {
    Diagnose(path + cp950("檔案 不存在"));
    return;
  }
  // The picture is added only once its file has been read, so that a file
  // error leaves the three lists in step.
  const uint32_t start = GetTickCount();
  auto loader = std::make_unique<TIJL_JpgToBmp>();
  loader->LoadFromFile(path);
  Diagnose("loading time" + std::to_string(GetTickCount() - start) + " ms");
  AppendJpeg(std::move(loader), Name);
}

void TPx_CachePicDB::LoadJpegFromStream(const std::vector<uint8_t>& Stream,
                                        const std::string& Name) {
  // A name already held keeps its picture, and the new bytes are not looked at.
  if (GetJpegIndex(Name) >= 0) return;
  const uint32_t start = GetTickCount();
  auto loader = std::make_unique<TIJL_JpgToBmp>();
  loader->LoadFromStream(Stream);
  Diagnose("loading jpg:" + std::to_string(GetTickCount() - start) + " ms");
  AppendJpeg(std::move(loader), Name);
}

// When a name is held twice, the lower index wins.
int32_t TPx_CachePicDB::GetJpegIndex(const std::string& Name) const {
  for (size_t i = 0; i < Jpegs.size(); ++i)
    if (SamePictureName(JpegNames.Strings[i], Name)) return int32_t(i);
  return -1;
}

int32_t TPx_CachePicDB::GetJpegColumns(int32_t Index) const {
  return ValidJpeg(Index) ? Jpegs[size_t(Index)].Columns : 0;
}

int32_t TPx_CachePicDB::GetJpegRows(int32_t Index) const {
  return ValidJpeg(Index) ? Jpegs[size_t(Index)].Rows : 0;
}

// The width covered by tiles, which can be less than the file's own: 768 for a picture 800 wide.
int32_t TPx_CachePicDB::GetJpegWidth(int32_t Index) const {
  return ValidJpeg(Index) ? Jpegs[size_t(Index)].TileWidth * Jpegs[size_t(Index)].Columns : 0;
}

int32_t TPx_CachePicDB::GetJpegHeight(int32_t Index) const {
  return ValidJpeg(Index) ? Jpegs[size_t(Index)].TileHeight * Jpegs[size_t(Index)].Rows : 0;
}

// Can also be called for a tile already decoded, to decode it again with another tint; its pixels
// are then overwritten in place and the counters stay as they are.
void TPx_CachePicDB::DecodeTile(int32_t Index, int32_t Column, int32_t Row, uint32_t Tint) {
  if (!ValidJpeg(Index)) return;
  TPx_JpegRecord& picture = Jpegs[size_t(Index)];
  if (Column < 0 || Row < 0 || Column >= picture.Columns || Row >= picture.Rows) return;
  TPx_JpegTile& tile = picture.Tiles[size_t(Column)][size_t(Row)];
  // 64 x 64 x 2 bytes and the 16-byte spare tail. A tile whose decoding
  // fails stays as it was made: all key colour.
  ++JpegGeneration;
  if (!tile.Decoded) tile.Pixels.assign(size_t(JpegTileSide) * JpegTileSide + 8, 0);
  const TRect rect{Column * JpegTileSide, Row * JpegTileSide, Column * JpegTileSide + JpegTileSide,
                   Row * JpegTileSide + JpegTileSide};
  JpegLoaders[size_t(Index)].Loader->DecodeRect(tile.Pixels.data(), rect, nullptr, Tint);
  if (tile.Decoded) return;
  // Set even when the decoding failed, so that the tile is not tried again at every draw.
  tile.Decoded = true;
  ++picture.DecodedCount;
  ++DecodedTiles;
}

void TPx_CachePicDB::FreeTile(int32_t Index, int32_t Column, int32_t Row) {
  if (!ValidJpeg(Index)) return;
  TPx_JpegRecord& picture = Jpegs[size_t(Index)];
  if (Column < 0 || Row < 0 || Column >= picture.Columns || Row >= picture.Rows) return;
  TPx_JpegTile& tile = picture.Tiles[size_t(Column)][size_t(Row)];
  // Keeps the counters right: a tile not decoded was never counted and must not be taken off.
  if (!tile.Decoded) return;
  tile.Pixels = {};
  tile.Decoded = false;
  --picture.DecodedCount;
  --DecodedTiles;
}

const uint16_t* TPx_CachePicDB::GetJpegTile(int32_t Index, int32_t Column, int32_t Row, bool Decode,
                                            uint32_t Tint) {
  if (!ValidJpeg(Index)) return nullptr;
  const TPx_JpegRecord& picture = Jpegs[size_t(Index)];
  if (Column < 0 || Row < 0 || Column >= picture.Columns || Row >= picture.Rows) return nullptr;
  const TPx_JpegTile& tile = picture.Tiles[size_t(Column)][size_t(Row)];
  // Tint matters only when the tile is decoded now; one already held comes back with the tint it
  // was decoded with.
  if (Decode && !tile.Decoded) DecodeTile(Index, Column, Row, Tint);
  // The pointer leads into the tile's own vector, so it must not be used after the tile or its
  // picture has been freed.
  return tile.Decoded ? tile.Pixels.data() : nullptr;
}

// The records and loaders stay, so a tile is decoded again when it is next asked for.
void TPx_CachePicDB::FreeJpegTiles() {
  for (size_t i = 0; i < Jpegs.size(); ++i)
    for (int32_t c = 0; c < Jpegs[i].Columns; ++c)
      for (int32_t r = 0; r < Jpegs[i].Rows; ++r) FreeTile(int32_t(i), c, r);
  DecodedTiles = 0;
}

void TPx_CachePicDB::FreeJpegPictures() {
  ++JpegGeneration;
  Jpegs.clear();
  JpegLoaders.clear();
  JpegNames.Clear();
  DecodedTiles = 0;
}

// Returns the part of the surface the tiles cover, empty when none is in view. jdCountOnly also
// decodes the tiles in view and returns the same rectangle, but blits nothing; jdDrawOnly leaves
// Usage alone and frees nothing.
TRect TPx_CachePicDB::DrawJpeg(int32_t Index, int32_t X, int32_t Y, uint32_t Tint, TJpegDraw Mode) {
  if (!ValidJpeg(Index) || !TargetBuffer || !DXDraw) return {};
  const int32_t dw = DXDraw->SurfaceWidth(), dh = DXDraw->SurfaceHeight();
  if (dw <= 0 || dh <= 0) return {};
  TPx_JpegRecord& picture = Jpegs[size_t(Index)];
  const bool draw = Mode != jdCountOnly, count = Mode != jdDrawOnly;

  // 14 columns and 11 rows cover the 800 x 600 screen whatever the offset.
  int64_t firstColumn = -int64_t{X} / JpegTileSide, firstRow = -int64_t{Y} / JpegTileSide;
  // The first tile starts at most 63 pixels before the edge, so 14 columns reach at least 896 - 63
  // = 833 and 11 rows 704 - 63 = 641. The last ones are taken before the first are clamped to 0:
  // with X = 1000 they are -15 and -2, and the loop does not run.
  int64_t lastColumn = firstColumn + 13, lastRow = firstRow + 10;
  firstColumn = std::max<int64_t>(firstColumn, 0);
  firstRow = std::max<int64_t>(firstRow, 0);
  lastColumn = std::min<int64_t>(lastColumn, picture.Columns - 1);
  lastRow = std::min<int64_t>(lastRow, picture.Rows - 1);

  // Whether a tile is on the screen depends on its column and its row apart:
  // the tiles drawn make one rectangle.
  int64_t left = dw, top = dh, right = 0, bottom = 0;
  const fv_Rect whole{0, 0, JpegTileSide, JpegTileSide};
  for (int64_t c = firstColumn; c <= lastColumn; ++c) {
    for (int64_t r = firstRow; r <= lastRow; ++r) {
      TPx_JpegTile& tile = picture.Tiles[size_t(c)][size_t(r)];
      const int64_t x = c * JpegTileSide + X, y = r * JpegTileSide + Y;
      const bool onScreen = x >= -JpegTileSide && y >= -JpegTileSide && x < dw && y < dh;
      // Within this window a tile is off screen only past the right or bottom edge: with X = 0 on
      // an 800 wide surface, column 13 starts at 832.
      if (!onScreen) {
        if (!tile.Decoded || !count) continue;
        // Each counted draw in view adds one and each one off screen takes one away, so a tile
        // counted three times from 0 outlasts three draws off screen and may go at the fourth.
        --tile.Usage;
        // A tile is 64 x 64 x 2 = 8192 bytes, so the limit is passed from the 513th decoded tile
        // on.
        if (tile.Usage < 0 &&
            int64_t{DecodedTiles} * JpegTileSide * JpegTileSide * 2 > JpegTileMemoryLimit)
          FreeTile(Index, int32_t(c), int32_t(r));
        continue;
      }
      if (!tile.Decoded) DecodeTile(Index, int32_t(c), int32_t(r), Tint);
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + JpegTileSide);
      bottom = std::max(bottom, y + JpegTileSide);
      if (draw) {
        // The plain blit gets only tiles wholly inside the surface. One flush with the right edge,
        // x = 736 of 800, takes the clipping one as well.
        if (x >= 0 && y >= 0 && x < dw - JpegTileSide && y < dh - JpegTileSide)
          fv_Normal_Blt(TargetBuffer, tile.Pixels.data(), dw * 2, JpegTileSide * 2, int32_t(x),
                        int32_t(y), &whole);
        else
          fv_Clipper_Blt(dw, dh, TargetBuffer, tile.Pixels.data(), dw * 2, JpegTileSide * 2,
                         int32_t(x), int32_t(y), &whole);
      }
      // The cap bounds how long a tile shown for a long time is held once it leaves the view.
      if (count && tile.Usage < JpegTileUsageLimit) ++tile.Usage;
    }
  }
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, dw);
  bottom = std::min<int64_t>(bottom, dh);
  // With no tile in view left is still dw and right still 0, which ends here.
  if (left >= right || top >= bottom) return {};
  return TRect{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
}
