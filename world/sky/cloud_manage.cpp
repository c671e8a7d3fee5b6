/*
 * Keeps a layer of drifting clouds over the map, and moving lights on one particular map. Build
 * lays out both from the current map's size, SetSpeed then gives the clouds their speeds, and
 * Process moves and draws everything frame by frame. Positions are world pixels and are turned
 * into screen positions only for drawing.
 */
#include "world/sky/cloud_manage.h"

#include <cmath>
#include <numbers>
#include <string>

#include "media/light.h"
#include "media/picture_store.h"
#include "platform/random.h"
#include "world/map/map.h"
#include "world/player/player.h"

TPx_CloudManage* CloudManage = nullptr;

namespace {

constexpr int32_t CloudArea = 600;
constexpr uint16_t SkyMap = 60000;

bool OnSkyMap() {
  return Player && Player->MapNo == SkyMap;
}

}  // namespace

TPx_CloudManage::TPx_CloudManage() : Direction(uint8_t(Random(256))) {}

// Defined here, where TLight is a complete type, because the unique_ptr members need that to
// delete their lights.
TPx_CloudManage::~TPx_CloudManage() = default;

void TPx_CloudManage::Build() {
  StartSkyLights();
  // Whole cells only: a map 1500 wide gets 2 columns, and one under 600 in either direction gets
  // no clouds.
  const int32_t columns = Map ? Map->Width / CloudArea : 0;
  const int32_t rows = Map ? Map->Height / CloudArea : 0;
  CloudCount = columns > 0 && rows > 0 ? columns * rows : 0;
  // The new clouds have speed 0, so they stand still until SetSpeed is called after this.
  Clouds.assign(size_t(CloudCount), TCloud{});
  CloudLevel = 11;
  for (int32_t c = 0; c < columns; ++c)
    for (int32_t r = 0; r < rows; ++r) {
      // Stored column by column: with 3 rows, column 2 and row 1 give index 7.
      TCloud& cloud = Clouds[size_t(c * rows + r)];
      // Shifts the cloud by -125 to 75 pixels from its cell's corner, so the grid does not show.
      cloud.X = 50 * Random(5) + CloudArea * c - 125;
      cloud.Y = 50 * Random(5) + CloudArea * r - 125;
      const std::string name = "cloud" + std::to_string(Random(5) + 1);
      cloud.Picture = PicDB ? PicDB->GetIndex(name) : -1;
      cloud.Width = PicDB ? PicDB->GetWidth(cloud.Picture) : 0;
      cloud.Height = PicDB ? PicDB->GetHeight(cloud.Picture) : 0;
    }
}

void TPx_CloudManage::StartSkyLights() {
  if (!OnSkyMap() || !Map) return;
  // Existing lights are kept and merely restarted by a later Build.
  for (TSkyLight& s : SkyLights)
    if (!s.Light) s.Light = std::make_unique<TLight>();
  static constexpr const char* Pictures[3] = {"L10579", "L10578", "L10581"};
  for (size_t i = 1; i < SkyLights.size(); ++i) {
    TSkyLight& s = SkyLights[i];
    const int32_t k = Random(3);
    s.Speed = Random(3) + 1;
    if (k == 1) s.Speed = -s.Speed;
    s.X = Random(Map->Width);
    s.Y = Random(Map->Height);
    s.Light->StartByName(Pictures[k], 300, 1, 4, 4, 1, s.X - Map->ViewX, s.Y - Map->ViewY, 255,
                         true, 0, 0, 0, 0.36, 1);
  }
}

void TPx_CloudManage::SetSpeed(int32_t Max) {
  for (TCloud& cloud : Clouds) cloud.Speed = Max - Random(Max);
}

void TPx_CloudManage::Clear(uint8_t Mode) {
  if (Mode == 1) {
    Clouds.clear();
    CloudCount = 0;
  }
  if (Mode == 1 || Mode == 2)
    for (TSkyLight& s : SkyLights) s.Light.reset();
}

void TPx_CloudManage::Process() {
  // Clouds belong to the open maps; in any other scene mode they are dropped.
  if (Player && Player->SceneMode != 0) {
    // Going back to scene mode 0 does not bring the clouds back; that takes another Build.
    Clear(1);
    return;
  }
  if (!Map) return;
  // Direction 0 drifts straight down the screen and 64, a quarter turn, to the right.
  const double angle = 2 * std::numbers::pi * Direction / 256;
  const double sx = std::sin(angle), cy = std::cos(angle);
  const int32_t mapW = Map->Width, mapH = Map->Height;
  const int32_t viewX = Map->ViewX, viewY = Map->ViewY;
  for (TCloud& cloud : Clouds) {
    const int32_t dx = int32_t(std::nearbyint(sx * cloud.Speed));
    const int32_t dy = int32_t(std::nearbyint(cy * cloud.Speed));
    cloud.X += dx;
    cloud.Y += dy;
    // Re-entering at minus its own width lets the cloud slide in from the left instead of popping
    // up.
    if (dx >= 0 && cloud.X >= mapW)
      cloud.X = -cloud.Width;
    else if (dx < 0 && cloud.X < 1)
      cloud.X = mapW;
    if (dy >= 0 && cloud.Y >= mapH)
      cloud.Y = -cloud.Height;
    else if (dy < 0 && cloud.Y < 1)
      cloud.Y = mapH;
    const int32_t x = cloud.X - viewX, y = cloud.Y - viewY;
    // Most clouds of a large map lie off the screen and cost no pixel work.
    if (x >= 800 || y >= 600 || x + cloud.Width <= 0 || y + cloud.Height <= 0) continue;
    if (PicDB) PicDB->DrawLightAlpha(cloud.Picture, x, y, CloudLevel);
  }
  if (!OnSkyMap()) {
    Clear(2);
    return;
  }
  MoveSkyLights();
}

// Needs a valid Map, which Process has checked before calling.
void TPx_CloudManage::MoveSkyLights() {
  const int32_t mapW = Map->Width, mapH = Map->Height;
  for (size_t i = 1; i < SkyLights.size(); ++i) {
    TSkyLight& s = SkyLights[i];
    // Empty when the sky map was entered without a Build.
    if (!s.Light) continue;
    s.X += s.Speed;
    // Wrapped on the map's own coordinates, so that the lights go round the whole map whatever
    // part of it the view shows.
    if (s.Speed > 0 && s.X >= mapW) {
      s.X = -s.Light->Width;
      s.Y = Random(mapH);
    } else if (s.Speed < 0 && s.X < 1) {
      s.X = mapW;
      s.Y = Random(mapH);
    }
    // Set anew each frame, since the view may have scrolled even where the light has hardly moved.
    s.Light->X = s.X - Map->ViewX;
    s.Light->Y = s.Y - Map->ViewY;
    s.Light->Update();
    s.Light->Draw(true);
  }
}
