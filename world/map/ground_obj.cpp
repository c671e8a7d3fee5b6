#include "world/map/ground_obj.h"

#include <algorithm>
#include <climits>
#include <span>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "media/bmp_decoder.h"
#include "media/picture_store.h"
#include "media/wmg_data.h"
#include "platform/files.h"
#include "platform/random.h"
#include "spriteblit/spriteblit.h"
#include "world/map/map.h"

namespace {

// The RGB555 form of an RGB565 pixel: red and green move down one bit and
// green loses its lowest. The key 0 and the near-black 1 stay as they are.
uint16_t To555(uint16_t v) {
  return uint16_t(((v & 0xFFC0) >> 1) | (v & 0x001F));
}

}  // namespace

TGroundObj::TGroundObj() : TPx_GrBasic(nullptr) {
  Name = "TGroundObj";
}

void TGroundObj::LoadWem(const std::string& Path, uint32_t LightColour) {
  LoadWem(ExtractFilePath(Path), ExtractFileName(Path), LightColour);
}

void TGroundObj::LoadWem(const std::string& Folder, const std::string& Entry,
                         uint32_t LightColour) {
  Loaded = false;
  // A picture left from the map before must not show for this record.
  FreePixels();
  // An entry the directory does not list would read the package's first
  // record as this object's: it is left out instead.
  if (!WemMmg || WemMmg->Names.IndexOf(Entry) < 0) return;
  const FileReader file(Folder + "Wem.MMG");
  uint8_t record[WemRecordSize] = {};
  if (file.ReadAt(WemMmg->GetOffset(Entry), record, sizeof record) != sizeof record) return;

  TBodyReader in(record, sizeof record);
  PictureName = std::to_string(in.U32());
  ValueC = int32_t(in.U32());
  Baseline = int32_t(in.U32());
  FrameCount = in.U8();
  FrameInterval = in.U16();
  CurrentFrame = FrameCount <= 1 ? 0 : uint8_t(Random(FrameCount == 2 ? 2 : 3));
  Width = in.U16();
  Height = in.U16();
  Alpha = in.U8();
  Layer = in.U8();
  Baseline = int32_t(uint32_t(Baseline) * 20u);

  LoadPicture(PictureName, LightColour);
  if (FrameCount == 0) return;
  SrcLeft = 0;
  SrcTop = 0;
  SrcHeight = Height / FrameCount;
  SrcWidth = Width;
  Loaded = true;
}

void TGroundObj::LoadPicture(const std::string& PicName, uint32_t LightColour) {
  if (!PicDB) return;
  std::vector<uint8_t> file;
  bool found = false;
  try {
    found = PicDB->BitmapPacks.Search(PicName, file);
  } catch (const EReaderError&) {
    found = false;  // a member past the end of its pack: no picture
  }
  if (!found) return;
  TBmpImage image;
  // Only 8- and 24-bit pictures are read; any other depth would be an
  // unfilled buffer, so such an object stays invisible.
  if (!DecodeBmp(std::span<const uint8_t>(file), LightColour, image)) return;
  if (image.BitCount != 8 && image.BitCount != 24) return;
  if (Rgb555Display == 1)
    for (uint16_t& p : image.Pixels) p = To555(p);
  Pixels = std::move(image.Pixels);
  PixelWidth = image.Width;
  PixelHeight = image.Height;
  Width = image.Width;
  Height = image.Height;
  HasPixels = true;
}

void TGroundObj::Draw() {
  if (HasPixels && Loaded && PicDB && PicDB->TargetBuffer && PicDB->DXDraw) {
    const int32_t dw = PicDB->DXDraw->SurfaceWidth(), dh = PicDB->DXDraw->SurfaceHeight();
    // The frame must lie inside the buffer: a record's sizes may claim more
    // than the picture holds.
    const int32_t top = int32_t(CurrentFrame) * SrcHeight;
    const int32_t w = std::min(SrcWidth, PixelWidth);
    const int32_t bottom = std::min(top + SrcHeight, PixelHeight);
    if (dw > 0 && dh > 0 && w > 0 && bottom > top) {
      const int32_t x = Left - ViewX + (Map ? Map->OffsetX : 0);
      const int32_t y = Top - ViewY + (Map ? Map->OffsetY : 0);
      const fv_Rect frame{0, top, w, bottom};
      if (Alpha == 255)
        fv_Clipper_ColorKey_Blt(dw, dh, PicDB->TargetBuffer, Pixels.data(), dw * 2, PixelWidth * 2,
                                x, y, &frame);
      else
        fv_Clipper_LightAlpha_ColorKey_Blt(dw, dh, PicDB->TargetBuffer, Pixels.data(), dw * 2,
                                           PixelWidth * 2, x, y, &frame, Alpha);
    }
  }
  if (FrameCount >= 2 && FrameTick + uint32_t(FrameInterval) < FrameTime) {
    CurrentFrame = CurrentFrame + 1 >= FrameCount ? 0 : uint8_t(CurrentFrame + 1);
    FrameTick = FrameTime;
  }
}

int32_t TGroundObj::DepthKey(int32_t MapViewY) const {
  // A record's baseline may be any number; the key stays a number.
  const int64_t key = int64_t(Top) - MapViewY + Baseline;
  return int32_t(std::clamp<int64_t>(key, INT32_MIN, INT32_MAX));
}

void TGroundObj::Reset() {
  FrameCount = 0;
  CurrentFrame = 0;
  FrameTick = 0;
  FrameInterval = 0;
  ViewX = 0;
  ViewY = 0;
  ValueC = 0;
  Baseline = 0;
}

void TGroundObj::FreePixels() {
  Pixels = {};
  HasPixels = false;
}
