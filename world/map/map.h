#pragma once
// TMap: the current map of the world screen (global Map): its size, the
// ground pieces (large JPEG pictures), the grid of 20 x 20 pixel cells with
// one attribute byte each, the ambient-sound zones, the ground objects, the
// name, the light colour and the view. A map is read from the entry
// "<number>.Map" of Data\Ground.MMG.
//
// Three coordinate systems: map pixels (0, 0 at the map's corner), world
// pixels (map pixels plus OffsetX, OffsetY; characters stand in them) and
// screen pixels (world pixels minus ViewX, ViewY).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/string_list.h"
#include "world/map/ground_page.h"

class TDXDraw;
class TGroundObj;

// Cell attribute bits.
constexpr uint8_t CellBlocked = 1;   // cannot be walked on
constexpr uint8_t CellSecond = 2;    // the second kind of ground
constexpr uint8_t CellOccupied = 4;  // an NPC stands there or an event map blocks it

constexpr int32_t MapCellSize = 20;
constexpr int32_t MapMaxCells = 250;  // columns and rows 1..250
constexpr int32_t MapMaxPieces = 20;
constexpr int32_t MapMaxZones = 255;
constexpr int32_t MapMaxGroundObjects = 255;
constexpr int32_t MapExtraSize = 9;
// The view may show this many pixels below the map's bottom edge.
constexpr int32_t MapBottomSlack = 35;

struct TMapPiece {
  int32_t X = 0;  // map pixels
  int32_t Y = 0;
  int32_t Picture = 0;  // JPEG picture number
};

struct TMapZone {
  uint16_t X = 0;  // centre cell, counted from 0
  uint16_t Y = 0;
  uint8_t Sound = 0;   // sound\<Sound>.wav
  uint8_t Radius = 0;  // cells
};

class TMap {
 public:
  TMap(TDXDraw* display, std::string folder);
  ~TMap();
  TMap(const TMap&) = delete;
  TMap& operator=(const TMap&) = delete;

  std::string Folder;  // the program folder, with its trailing backslash
  TDXDraw* Display;
  // The world position of the screen's top-left corner.
  int32_t ViewX = 0;
  int32_t ViewY = 0;
  // Centring offset, a multiple of 20, non-zero only on a map narrower
  // (shorter) than the screen.
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t Width = 0;  // map size in pixels
  int32_t Height = 0;
  // Pieces[1..PieceCount]; slot 0 is unused.
  std::array<TMapPiece, MapMaxPieces + 1> Pieces{};
  int32_t PieceCount = 0;
  // The picture store's JPEG index of each piece, -1 when not found.
  std::array<int32_t, MapMaxPieces + 1> PieceIndex{};
  // Cells[column][row], columns and rows 1..250; 1 (blocked) where the
  // file gives nothing.
  std::array<std::array<uint8_t, MapMaxCells + 1>, MapMaxCells + 1> Cells{};
  int32_t GridColumns = 0;
  int32_t GridRows = 0;
  // Zones[1..ZoneCount]; slot 0 is unused.
  std::array<TMapZone, MapMaxZones + 1> Zones{};
  int32_t ZoneCount = 0;
  // All 256 made at construction; slots 1..GroundCount hold the map's
  // objects, slot i with the picking id 904 + i.
  std::array<std::unique_ptr<TGroundObj>, MapMaxGroundObjects + 1> GroundObjects;
  int32_t GroundCount = 0;
  // Kept from the file; nothing reads them.
  uint8_t FlagA = 100;
  uint8_t FlagB = 0;
  uint8_t ExtraCount = 0;
  std::array<std::array<uint8_t, MapExtraSize>, 256> Extras{};
  int32_t ValueA = 300;
  int32_t ValueB = 300;
  // The debug panel's obstacle switch; nothing reads it.
  uint8_t DebugFlag = 0;
  std::string Name;  // at most 9 characters
  uint8_t LightR = 0;
  uint8_t LightG = 0;
  uint8_t LightB = 0;
  // The pieces' picture numbers and the ground objects' .wem numbers as
  // decimal text, in file order; the music choice reads the first piece.
  TStringList PieceNames;
  TStringList GroundNames;
  // Set when the missing-piece warning was shown; entering the world and
  // each scene change clear it.
  bool PieceWarningShown = false;

  void Clear();
  // Reads the map whose entry is the file-name part of Path ("12003.Map").
  void ReadMapFile(const std::string& Path);
  // A scene change: stops the sounds, reads the map of that number and
  // centres the view on (X, Y).
  void ChangeMap(int32_t MapNo, int32_t X, int32_t Y);
  void SetViewOrigin(int32_t X, int32_t Y) {
    ViewX = X;
    ViewY = Y;
  }
  // Puts world point (X, Y) in the middle of the screen, held by the map's
  // edges.
  void CenterOn(int32_t X, int32_t Y);
  // Moves the view along with the local player's last step (StepX, StepY
  // pixels), taken at its screen position (ScreenX, ScreenY): 0 no change,
  // 1 ViewX changed, 2 ViewY changed, 3 both. The mover passes its own
  // fields, which the map does not know.
  int32_t ScrollWithPlayer(int32_t StepX, int32_t StepY, int32_t ScreenX, int32_t ScreenY);
  // The attribute byte of the cell under a world point, 0 outside the grid.
  uint8_t CellAt(int32_t X, int32_t Y) const;
  // The same cell for writing its bits, null outside the grid.
  uint8_t* CellRefAt(int32_t X, int32_t Y);
  // The first zone (1-based) holding the world cell (Column, Row), 0 when
  // none.
  int32_t ZoneAt(int32_t Column, int32_t Row) const;
  // The pieces with the light colour; the view handed to the ground objects.
  void Draw();
  // Whether the next Draw copies the kept ground over every pixel of the
  // frame buffer: the view stands on ground that fills the screen.
  bool GroundFillsFrame() const;
  // Each active ground object's picture index from its picture name.
  void ResolveGroundPictures();
  // The map's light colour as (R shl 16) or (G shl 8) or B.
  uint32_t LightColour() const;
  // The picture number of the first ground picture (the music choice reads
  // it). A map without ground pictures, or a name that is no number, counts
  // as 0: no special map.
  int32_t FirstPieceNumber() const;

  // The ground of the standing view, and the screen's parts each piece
  // covered this frame.
  TGroundPage GroundPage;
  std::vector<TRect> GroundCovered;
  // What the ground drawn now depends on; false when nothing is drawn into a
  // frame buffer.
  bool MakeGroundKey(TGroundKey& key) const;
  // Where piece i's picture has its corner on the screen.
  int32_t PieceScreenX(int32_t i) const { return Pieces[size_t(i)].X - ViewX + OffsetX; }
  int32_t PieceScreenY(int32_t i) const { return Pieces[size_t(i)].Y - ViewY + OffsetY; }

  void AddPiece(int32_t X, int32_t Y, int32_t Picture);
  void AddGroundObject(int32_t X, int32_t Y, uint32_t Wem, uint32_t Colour);
  void ClearPieceNames() { PieceNames.Clear(); }
  void LoadPiecePictures();
  void ReleaseGroundObjects(bool DeleteNames);
};

extern TMap* Map;
// The ground objects the map holds in slots 1.., within the table; 0 while there is no map.
int32_t MapGroundCount();
// The map's view on the world, (0, 0) while there is no map: what a world
// position is shifted by on the screen.
inline int32_t MapViewX() {
  return Map ? Map->ViewX : 0;
}
inline int32_t MapViewY() {
  return Map ? Map->ViewY : 0;
}
// The world's once-per-map flags (the first-walk notice, the first-draw
// notice and a third): cleared on entering a map, so that their one-time
// notices fire again there.
extern std::array<uint8_t, 3> MapOnceFlags;
