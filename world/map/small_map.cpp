/*
 * Keeps a shrunken 16-bit picture of the current map that fills in as its tiles pass through the
 * screen rectangle, and keeps that progress in one file per map. SetMap builds the pieces and a
 * blank image, then reads the stored progress back; Explore adds tiles, and Clear writes the
 * progress out before dropping it. Pieces, Image and the centring offset belong together, since a
 * set flag promises that the tile's pixels are in Image. The ping is a separate thread of work:
 * StartPing arms it, Explore drives its runs and PlacePing moves it.
 */
#include "world/map/small_map.h"

#include <algorithm>

#include "core/body_reader.h"
#include "media/picture_store.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/ground_obj.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"

namespace {

constexpr int32_t ScreenAreaWidth = 800;
constexpr int32_t ScreenAreaHeight = 600;
constexpr int32_t PingAnimation = 10040;
constexpr uint32_t PingFrameMs = 150;
constexpr uint8_t PingRuns = 3;

// The mini-map's picture of a tile is taken with the map's light.
bool MiniMapShown() {
  return Player && Player->InMiniMapMode();
}

// Asks the packs once when the name is not indexed yet, then looks again. The result can still be
// -1, and it is -1 whenever PicDB is null, so a caller that gets another value may use PicDB.
int32_t IconIndex(const char* name) {
  if (!PicDB) return -1;
  int32_t index = PicDB->GetIndex(name);
  if (index == -1) {
    PicDB->FindInPacks(name, 0, 0);
    index = PicDB->GetIndex(name);
  }
  return index;
}

fv_Rect BlitRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  return fv_Rect{x, y, x + w, y + h};
}

}  // namespace

TPx_SmallMap::TPx_SmallMap() {
  IconThrowDown = IconIndex("Icon_ThrowDown");
  IconPointRed = IconIndex("Icon_PointRed");
  IconPointBlue = IconIndex("Icon_PointBlue");
}

// Clear has to come first: it saves the previous map under MapNumber, which still holds the old
// number at that point. A null map leaves the model empty.
void TPx_SmallMap::SetMap(TMap* map) {
  Clear();
  if (!map) return;
  SourceMap = map;
  Name = map->Name;
  // Player->MapNo must already be the new map's number, because it picks the file that
  // LoadExplored reads.
  MapNumber = Player ? Player->MapNo : 0;
  SetSize(map->Width, map->Height);
  // The map counts its pieces from 1 and Pieces counts from 0, so source piece 1 becomes index 0
  // here and in ExploredNames.
  for (int32_t i = 1; i <= map->PieceCount; ++i) {
    const TMapPiece& source = map->Pieces[size_t(i)];
    TSmallMapPiece piece;
    piece.Name = std::to_string(source.Picture);
    piece.JpegIndex = map->PieceIndex[size_t(i)];
    if (piece.JpegIndex != -1 && PicDB) {
      piece.Columns = int16_t(std::clamp(PicDB->GetJpegColumns(piece.JpegIndex), 0, 0x7FFF));
      piece.Rows = int16_t(std::clamp(PicDB->GetJpegRows(piece.JpegIndex), 0, 0x7FFF));
    }
    piece.X = (source.X + map->OffsetX) / Zoom;
    piece.Y = (source.Y + map->OffsetY) / Zoom;
    piece.Explored.assign(size_t(piece.Columns) * size_t(piece.Rows), 0);
    Pieces.push_back(std::move(piece));
  }
  // Comes last because the stored bytes can only be checked and applied once the piece sizes, the
  // offsets and the image exist.
  LoadExplored();
}

void TPx_SmallMap::Clear() {
  // Saving reads both Image and Pieces, so it must precede the lines that empty them.
  if (!Image.empty()) SaveExplored();
  Image.clear();
  BufferWidth = BufferHeight = 0;
  ImageWidth = ImageHeight = 0;
  Pieces.clear();
  ExploredNames.Clear();
  SourceMap = nullptr;
  ScreenRect = TRect{};
  OffsetX = OffsetY = 0;
  Centred = false;
  GroundDrawn = false;
}

void TPx_SmallMap::SetSize(int32_t width, int32_t height) {
  ImageWidth = std::max(0, width / Zoom);
  ImageHeight = std::max(0, height / Zoom);
  ShowWidth = Frame ? Frame->InnerWidth() : MapFrameInnerWidth;
  ShowHeight = Frame ? Frame->InnerHeight() : MapFrameInnerHeight;
  // A 3200-pixel-wide map at Zoom 16 is 200 wide; in a frame showing 300, the offset is 50 and the
  // buffer 300 wide.
  OffsetX = ImageWidth < ShowWidth ? (ShowWidth - ImageWidth) / 2 : 0;
  OffsetY = ImageHeight < ShowHeight ? (ShowHeight - ImageHeight) / 2 : 0;
  Centred = OffsetX != 0 || OffsetY != 0;
  // A map of no size has no image, and so no file to keep.
  if (ImageWidth == 0 || ImageHeight == 0) {
    BufferWidth = BufferHeight = 0;
    Image.clear();
    return;
  }
  BufferWidth = std::max(ImageWidth, ShowWidth);
  BufferHeight = std::max(ImageHeight, ShowHeight);
  Image.assign(size_t(BufferWidth) * size_t(BufferHeight), 0);
}

void TPx_SmallMap::Explore() {
  if (!SourceMap || Image.empty()) return;
  const int32_t t = TileSide();
  // The division truncates: at Zoom 16 the 800 x 600 screen becomes 50 x 37.
  ScreenRect = TRect{SourceMap->ViewX / Zoom, SourceMap->ViewY / Zoom,
                     SourceMap->ViewX / Zoom + ScreenAreaWidth / Zoom,
                     SourceMap->ViewY / Zoom + ScreenAreaHeight / Zoom};
  // A tile is shrunk only once, so the tint of that moment stays in Image and in the file.
  const uint32_t tint = MiniMapShown() ? SourceMap->LightColour() : 0;
  for (size_t i = 0; i < Pieces.size(); ++i) {
    TSmallMapPiece& piece = Pieces[i];
    if (piece.JpegIndex == -1 || piece.AllExplored) continue;
    for (int32_t c = 0; c < piece.Columns; ++c)
      for (int32_t r = 0; r < piece.Rows; ++r) {
        if (piece.TileExplored(c, r)) continue;
        const TRect tile{piece.X + c * t, piece.Y + r * t, piece.X + c * t + t,
                         piece.Y + r * t + t};
        TRect overlap;
        // Any overlap explores the whole tile. The test uses map positions without the centring
        // offset, as ScreenRect does.
        if (!IntersectRect(overlap, tile, ScreenRect)) continue;
        const uint16_t* pixels =
            PicDB ? PicDB->GetJpegTile(piece.JpegIndex, c, r, true, tint) : nullptr;
        // The flag stays 0 without pixels, so a later call tries this tile again.
        if (!pixels) continue;
        const int32_t x = tile.Left + OffsetX, y = tile.Top + OffsetY;
        // A piece that lies partly off the map keeps those tiles unexplored
        // rather than writing past the image.
        if (!InImage(x, y, t, t)) continue;
        const fv_Rect dst = BlitRect(x, y, t, t), src = BlitRect(0, 0, JpegTileSide, JpegTileSide);
        // The pitches are in bytes, two for each 16-bit pixel.
        fv_Reduce_Blt(Image.data(), pixels, BufferWidth * 2, JpegTileSide * 2, &dst, &src);
        piece.Explored[size_t(c) * size_t(piece.Rows) + size_t(r)] = 1;
      }
    // Finished pieces are skipped above, so a piece reaches this step only until it is marked. One
    // without tiles counts as finished.
    if (std::all_of(piece.Explored.begin(), piece.Explored.end(), [](uint8_t e) { return e; }))
      MarkAllExplored(i);
  }
  if (!GroundDrawn && MiniMapShown()) {
    DrawGroundObjects();
    GroundDrawn = true;
  }
  UpdatePing();
}

// Sets each flag as well as AllExplored, because the loops that store and restore pixels ask
// TileExplored alone. Index 2 with picture 1005 is listed as "2=1005".
void TPx_SmallMap::MarkAllExplored(size_t index) {
  TSmallMapPiece& piece = Pieces[index];
  piece.AllExplored = true;
  std::fill(piece.Explored.begin(), piece.Explored.end(), 1);
  ExploredNames.Add(std::to_string(index) + "=" + piece.Name);
}

void TPx_SmallMap::DrawGroundObjects() {
  for (int32_t i = 1; i <= SourceMap->GroundCount; ++i) {
    const TGroundObj& object = *SourceMap->GroundObjects[size_t(i)];
    if (!object.Loaded || !object.HasPixels || object.FrameCount == 0) continue;
    // The frames lie one below another and the first is drawn: 192 rows in 3 frames give 64, or 4
    // after shrinking by 16. The FrameCount test above prevents a division by zero.
    const int32_t frameHeight = object.PixelHeight / object.FrameCount;
    const int32_t w = object.PixelWidth / Zoom, h = frameHeight / Zoom;
    const int32_t x = object.Left / Zoom + OffsetX, y = object.Top / Zoom + OffsetY;
    if (w <= 0 || h <= 0 || !InImage(x, y, w, h)) continue;
    const fv_Rect dst = BlitRect(x, y, w, h), src = BlitRect(0, 0, object.PixelWidth, frameHeight);
    fv_Reduce_ColorKey_Blt(Image.data(), object.Pixels.data(), BufferWidth * 2,
                           object.PixelWidth * 2, &dst, &src);
  }
}

std::string TPx_SmallMap::ExploredFileName() const {
  return AppPath + "user\\Map\\" + std::to_string(MapNumber) + ".MapData";
}

// Writes all flags first, then the pixels of the explored tiles. A finished piece takes the single
// byte 1, another a 0 and one byte per tile. At Zoom 16, a piece of 2 x 3 tiles with one explored
// takes 1 + 6 + 32 = 39 bytes.
std::vector<uint8_t> TPx_SmallMap::ExploredBytes() const {
  std::vector<uint8_t> out;
  for (const TSmallMapPiece& piece : Pieces) {
    out.push_back(piece.AllExplored ? 1 : 0);
    if (!piece.AllExplored) out.insert(out.end(), piece.Explored.begin(), piece.Explored.end());
  }
  const int32_t t = TileSide();
  for (const TSmallMapPiece& piece : Pieces)
    for (int32_t c = 0; c < piece.Columns; ++c)
      for (int32_t r = 0; r < piece.Rows; ++r) {
        if (!piece.TileExplored(c, r)) continue;
        const int32_t x = piece.X + c * t + OffsetX, y = piece.Y + r * t + OffsetY;
        for (int32_t j = 0; j < t; ++j)
          for (int32_t i = 0; i < t; ++i) {
            // Pixels outside the image are written as 0, so that each tile fills its full share of
            // the length ApplyExplored expects.
            const uint16_t pixel = InImage(x + i, y + j, 1, 1)
                                       ? Image[size_t(y + j) * size_t(BufferWidth) + size_t(x + i)]
                                       : 0;
            out.push_back(uint8_t(pixel & 0xFF));
            out.push_back(uint8_t(pixel >> 8));
          }
      }
  return out;
}

// Parses the flags into local copies and touches the pieces only after the length check, so a
// refused file leaves no partial state.
bool TPx_SmallMap::ApplyExplored(const std::vector<uint8_t>& bytes) {
  TBodyReader in(bytes.data(), bytes.size());
  std::vector<std::vector<uint8_t>> flags(Pieces.size());
  std::vector<bool> all(Pieces.size(), false);
  size_t tiles = 0;
  for (size_t i = 0; i < Pieces.size(); ++i) {
    const size_t count = Pieces[i].Explored.size();
    if (in.Remaining() < 1) return false;
    all[i] = in.U8() == 1;
    if (all[i]) {
      flags[i].assign(count, 1);
    } else {
      if (in.Remaining() < count) return false;
      for (size_t k = 0; k < count; ++k) flags[i].push_back(in.U8() != 0 ? 1 : 0);
    }
    tiles += size_t(std::count(flags[i].begin(), flags[i].end(), uint8_t(1)));
  }
  // The file has no header: only a length that fits these pieces exactly
  // says it was written for this layout. Another one is left alone.
  const size_t t = size_t(TileSide());
  // At Zoom 16, ten explored tiles must leave exactly 10 x 4 x 4 x 2 = 320 bytes.
  if (in.Remaining() != tiles * t * t * 2) return false;
  for (size_t i = 0; i < Pieces.size(); ++i) {
    Pieces[i].Explored = flags[i];
    if (all[i]) MarkAllExplored(i);
  }
  // This must visit pieces, columns, rows and pixels in the same order as ExploredBytes, since the
  // pixels carry no position.
  for (const TSmallMapPiece& piece : Pieces)
    for (int32_t c = 0; c < piece.Columns; ++c)
      for (int32_t r = 0; r < piece.Rows; ++r) {
        if (!piece.TileExplored(c, r)) continue;
        const int32_t x = piece.X + c * int32_t(t) + OffsetX,
                      y = piece.Y + r * int32_t(t) + OffsetY;
        for (int32_t j = 0; j < int32_t(t); ++j)
          for (int32_t i = 0; i < int32_t(t); ++i) {
            // The pixel is read even when it falls outside the image; otherwise all later ones
            // would shift.
            const uint16_t pixel = in.U16();
            if (InImage(x + i, y + j, 1, 1)) *ImageAt(x + i, y + j) = pixel;
          }
      }
  return true;
}

// A file that is absent or does not fit simply leaves the map unexplored.
void TPx_SmallMap::LoadExplored() {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(ExploredFileName(), bytes)) return;
  ApplyExplored(bytes);
}

void TPx_SmallMap::SaveExplored() const {
  ForceDirectories(AppPath + "user\\Map");
  const std::vector<uint8_t> bytes = ExploredBytes();
  WriteWholeFile(ExploredFileName(), bytes.data(), bytes.size());
}

// Zeroing Active lets the next UpdatePing start a run at once, cutting off one in progress. An id
// of 0 stops the ping.
void TPx_SmallMap::StartPing(uint32_t id) {
  PingId = id;
  PingCount = 0;
  Ping.Active = 0;
}

// Waits while a run is active, then starts the next. After PingRuns starts, the following idle
// call clears PingId and ends the ping.
void TPx_SmallMap::UpdatePing() {
  if (PingId == 0 || Ping.Active != 0) return;
  if (PingCount < PingRuns) {
    ++PingCount;
    const int32_t x = Ping.X, y = Ping.Y;
    int32_t rows = 1;
    const int32_t picture = IconIndex(("L" + std::to_string(PingAnimation)).c_str());
    if (picture != -1 && PicDB->GetWidth(picture) > 0)
      rows = std::clamp(PicDB->GetHeight(picture) / PicDB->GetWidth(picture), 1, 255);
    Ping.Start(PingAnimation, PingFrameMs, 1, uint8_t(rows), uint8_t(rows), 2, x, y, 255, false, 0,
               x, y, 0, 0);
  } else {
    PingId = 0;
  }
}

bool TPx_SmallMap::PlacePing(int32_t originX, int32_t originY) {
  if (PingId == 0 || Ping.Active == 0 || !Player) return false;
  const THuman* target = Player;
  if (HumManage && PingId != uint32_t(Player->Id))
    if (const TPlayers* other = HumManage->OnMap(int32_t(PingId))) target = other;
  // With origin 500, target X 1600, Zoom 16, scroll 30 and no offset, the ping lands at 500 + 100
  // - 30 = 570.
  Ping.X = originX + target->X / Zoom - ScrollX + OffsetX;
  Ping.Y = originY + target->Y / Zoom - ScrollY + OffsetY;
  return true;
}
