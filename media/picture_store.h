#pragma once
// TPx_CachePicDB, the client's one picture store (global PicDB). Pictures are
// found by name and drawn by index: bitmaps come from loose files of the two
// skin folders or from the bitmap packs and are decoded into RGB565 blocks
// in memory; copies of them live in display surfaces in a cache of at most
// 1,500 slots within a byte budget, aged by the frame loop; JPEG pictures
// have their own index space and are drawn in 64 x 64 tiles
// (jpeg_picture.h). Index -1 is no picture: nothing is drawn and sizes are 0.
//
// Diagnostics (missing pictures, damaged files and packs) go to the main
// window's hidden memo when there is one, otherwise to Diagnostics.
//
// Every file and pack member is untrusted: a BMP that the decoder
// (bmp_decoder.h) refuses is not found, with the store's one line for a
// missing picture.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "media/bmp_decoder.h"
#include "media/jpeg_picture.h"
#include "media/picture_pack.h"
#include "platform/display.h"
#include "platform/string_list.h"
#include "platform/types.h"

constexpr int32_t PictureSlotLimit = 1500;
// A scaled blit that leaves the destination is drawn through a work block of
// its destination size, at most this many pixels; a larger one draws nothing.
constexpr int64_t ScaledClipPixelLimit = 4 * 1024 * 1024;

struct TPx_BitmapRecord {
  std::vector<uint16_t> Pixels;  // Width x Height RGB565, top row first
  int32_t SlotIndex = -1;
  int32_t Height = 0;
  int32_t Width = 0;
  uint8_t LoadCount = 0;
  std::string Name;
};

struct TPx_SurfaceSlot {
  std::unique_ptr<TDirectDrawSurface> Surface;
  int32_t PictureIndex = -1;
  int32_t Usage = 0;
  std::string Name;
};

struct TPx_TgaRecord {
  std::vector<uint16_t> Pixels;
  std::vector<uint8_t> Alpha;
  uint8_t LoadCount = 0;
};

class TPx_CachePicDB {
 public:
  TPx_CachePicDB();
  ~TPx_CachePicDB();
  TPx_CachePicDB(const TPx_CachePicDB&) = delete;
  TPx_CachePicDB& operator=(const TPx_CachePicDB&) = delete;

  // Lookup and loading.
  int32_t GetIndex(const std::string& Name);
  void LoadBitmap(const std::string& Folder, const std::string& Name, uint32_t Tint);
  void FindInPacks(const std::string& Name, uint8_t Kind, uint32_t Tint);
  void RegisterPack(const std::string& FileName);
  // Throws std::runtime_error when two files of Folder give one picture name.
  void LoadBitmapFolder(const std::string& Folder, uint32_t Tint);
  void ReloadBitmap(const std::string& Folder, const std::string& Name, uint32_t Tint);
  void ReleaseBitmap(int32_t Index);
  void FreeBitmaps();
  void FreeTgaPictures();
  void FreeJpegPictures();
  void FreeJpegs() { FreeJpegPictures(); }
  // Frees every decoded JPEG tile; the pictures stay.
  void FreeJpegTiles();
  void FreeSurfaces();
  void AgeSurfaces();
  void SetDXDraw(TDXDraw* Component) { DXDraw = Component; }
  void SetTargetBuffer(uint16_t* Pixels) { TargetBuffer = Pixels; }

  // The surface cache.
  int32_t AcquireSlot(int32_t Index);
  void EvictSurfaces();
  int32_t FindFreeSlot() const;

  // Surface blits onto the display's back surface.
  void Draw(int32_t Index, int32_t X, int32_t Y, bool Transparent, uint16_t KeyColor = 0);
  void DrawRect(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect, bool Transparent,
                uint16_t KeyColor = 0);
  void DrawStretch(int32_t Index, const TRect& DestRect, const TRect& SrcRect, bool Transparent,
                   uint16_t KeyColor = 0);
  void DrawAlpha(int32_t Index, const TRect& DestRect, const TRect& SrcRect, uint8_t Alpha,
                 bool Transparent, uint16_t KeyColor = 0);

  // Software blits into a buffer of the display's size (Dst null: the
  // target buffer). Source rectangles are cut to the picture first.
  void DrawColorKey(int32_t Index, int32_t X, int32_t Y, uint16_t* Dst = nullptr);
  void DrawColorKeyRect(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect,
                        uint16_t* Dst = nullptr, bool Mirror = false);
  void DrawLightAlpha(int32_t Index, int32_t X, int32_t Y, uint8_t Level);
  void DrawLightAlphaRect(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect, uint8_t Level,
                          bool Mirror = false);
  // SrcRect must lie inside the picture; DestRect is clipped to the buffer.
  void DrawScaledColorKey(int32_t Index, const TRect& DestRect, const TRect& SrcRect,
                          uint16_t* Dst = nullptr);

  // Queries.
  int32_t GetWidth(int32_t Index) const;
  int32_t GetHeight(int32_t Index) const;
  TRect GetRect(int32_t Index) const;
  std::string GetName(int32_t Index) const;
  bool IsPixelNot(int32_t Index, int32_t X, int32_t Y, uint32_t Colour) const;

  // JPEG pictures.
  void LoadJpeg(const std::string& Folder, const std::string& Name);
  void LoadJpegFromStream(const std::vector<uint8_t>& Stream, const std::string& Name);
  int32_t GetJpegIndex(const std::string& Name) const;
  int32_t GetJpegColumns(int32_t Index) const;
  int32_t GetJpegRows(int32_t Index) const;
  int32_t GetJpegWidth(int32_t Index) const;
  int32_t GetJpegHeight(int32_t Index) const;
  void DecodeTile(int32_t Index, int32_t Column, int32_t Row, uint32_t Tint);
  void FreeTile(int32_t Index, int32_t Column, int32_t Row);
  const uint16_t* GetJpegTile(int32_t Index, int32_t Column, int32_t Row, bool Decode,
                              uint32_t Tint);
  // Draws the tiles of picture Index that the screen shows with its corner
  // at (X, Y), decoding those not decoded yet, and counts each tile's use
  // (tiles long off the screen are freed once many are decoded). Returns the
  // part of the screen the tiles cover. jdCountOnly decodes and counts but
  // draws nothing (the ground was copied whole); jdDrawOnly draws what was
  // counted already this frame.
  enum TJpegDraw : uint8_t { jdDrawAndCount, jdCountOnly, jdDrawOnly };
  TRect DrawJpeg(int32_t Index, int32_t X, int32_t Y, uint32_t Tint,
                 TJpegDraw Mode = jdDrawAndCount);

  TDXDraw* DXDraw = nullptr;
  std::vector<TPx_BitmapRecord> Bitmaps;
  TStringList BitmapNames;
  std::set<std::string, TPictureNameLess> TriedNames;
  TMrgDataList TgaPacks;
  std::vector<TPx_TgaRecord> Tgas;
  TStringList TgaNames;
  TMrgDataList JpegPacks;
  std::vector<TPx_JpegLoaderEntry> JpegLoaders;
  std::vector<TPx_JpegRecord> Jpegs;
  TStringList JpegNames;
  int32_t UsedBytes = 0;
  int32_t BudgetBytes = 0;
  int32_t SlotCount = 0;
  std::array<TPx_SurfaceSlot, PictureSlotLimit> Slots;
  // The store reads BMP files itself; no platform bitmap object stands in.
  bool OwnBmpDecoder = true;
  TMrgDataList BitmapPacks;
  uint16_t* TargetBuffer = nullptr;
  int32_t DecodedTiles = 0;
  // Counts every change of a JPEG picture's decoded pixels: a tile decoded
  // (again), pictures added or freed. What keeps drawn tiles compares it.
  uint32_t JpegGeneration = 0;
  std::string DefaultSkinFolder;
  std::string SkinFolder;

  // Lines for the diagnostic memo while the main window has none.
  TStringList Diagnostics;
  void Diagnose(const std::string& line);

 private:
  bool ValidIndex(int32_t Index) const { return Index >= 0 && size_t(Index) < Bitmaps.size(); }
  bool ValidJpeg(int32_t Index) const { return Index >= 0 && size_t(Index) < Jpegs.size(); }
  int32_t BitmapIndex(const std::string& Name) const;
  bool DecodeInto(const std::vector<uint8_t>& File, uint32_t Tint, TPx_BitmapRecord& Record);
  void AppendBitmap(TPx_BitmapRecord Record);
  // Frees the slot and surface of picture Index when the slot is still its.
  void FreeSlotOf(int32_t Index);
  void FreeSlot(int32_t Slot);
  TDirectDrawSurface* SurfaceFor(int32_t Index, uint16_t KeyColor);
  void SoftBlit(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect, uint16_t* Dst,
                bool Mirror, bool Light, uint8_t Level);
  void AppendJpeg(std::unique_ptr<TIJL_JpgToBmp> Loader, const std::string& Name);
};

extern TPx_CachePicDB* PicDB;
