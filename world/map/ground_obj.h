#pragma once
// TGroundObj: an animated picture fixed on the map (a fountain, a torch),
// read from its 21-byte .wem record of Data\Wem.MMG. The picture is
// converted once, at load, into the object's own 16-bit buffer with the
// map's light already added; a frame is one clipped blit from that buffer.
// The character managers draw the objects in three layers: under the
// characters (Layer below 3), sorted among them (3) or over them (above 3).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/gr_basic.h"

constexpr int32_t WemRecordSize = 21;
constexpr int32_t GroundPickIdBase = 904;
constexpr uint8_t GroundLayerSorted = 3;

class TGroundObj : public TPx_GrBasic {
 public:
  TGroundObj();

  std::string PictureName;  // the picture number as decimal text
  int32_t PickId = 0;       // 904 + the map's slot number
  int32_t ViewX = 0;        // the map's view, handed over every frame
  int32_t ViewY = 0;
  uint8_t FrameCount = 0;  // frames stacked vertically in the picture
  uint8_t CurrentFrame = 0;
  uint32_t FrameTick = 0;  // frame time of the last frame change
  int32_t FrameInterval = 0;
  uint8_t Alpha = 255;  // 255 colour key only, else additive light at that level
  uint8_t Layer = 0;
  int32_t ValueC = 0;    // kept; nothing reads it
  int32_t Baseline = 0;  // pixels added to Top for the depth key of a sorted object
  // PixelWidth x PixelHeight pixels, top row first; 0 is transparent.
  std::vector<uint16_t> Pixels;
  int32_t PixelHeight = 0;
  int32_t PixelWidth = 0;
  bool HasPixels = false;
  bool Loaded = false;

  // Reads the record named by the file-name part of Path ("7.wem") and its
  // picture with the light colour (R shl 16) or (G shl 8) or B.
  void LoadWem(const std::string& Path, uint32_t LightColour);
  // The same for the record Entry ("7.wem") of Wem.MMG in Folder (with its
  // trailing separator).
  void LoadWem(const std::string& Folder, const std::string& Entry, uint32_t LightColour);
  // Finds the picture in the bitmap packs and converts it into Pixels; a
  // picture no pack holds, or of a depth other than 8 or 24 bits, leaves
  // the object invisible.
  void LoadPicture(const std::string& Name, uint32_t LightColour);
  void SetView(int32_t X, int32_t Y) {
    ViewX = X;
    ViewY = Y;
  }
  // The current frame into the picture store's target buffer, then the
  // animation step on the frame time.
  void Draw() override;
  void Reset();
  void FreePixels();
  // The depth key of a sorted object among the characters.
  int32_t DepthKey(int32_t MapViewY) const;
};
