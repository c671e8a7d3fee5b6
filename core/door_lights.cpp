/*
 * Keeps a map's lights in slots 1 to Count, animates them and draws those standing inside the
 * view. AddLight fills the slots in order and Clear empties them, while DropLightAt takes only a
 * light's picture, so its slot and Count stay as they were. A light advances its frame inside its
 * own Draw, so one outside the view stands still.
 */
#include "core/door_lights.h"

#include <algorithm>

#include "core/main_window.h"
#include "core/time_helpers.h"
#include "games/sport_manage.h"
#include "media/picture_store.h"
#include "world/map/map.h"

THx_Door* Hx_Door = nullptr;

THx_Door::THx_Door() {
  Lights[0] = std::make_unique<THx_DoorLight>();
}

void THx_Door::AddLight(const std::string& pictureName, int32_t x, int32_t y, uint8_t level,
                        uint32_t frameTime, uint8_t frameCount) {
  if (Count >= MaxLights) return;
  ++Count;
  auto light = std::make_unique<THx_DoorLight>();
  light->X = x;
  light->Y = y;
  light->Level = level;
  light->FrameTime = frameTime;
  // The count comes from the map's data; a strip of no frames is one frame.
  light->FrameCount = frameCount == 0 ? 1 : frameCount;
  // Without the picture store Picture stays -1, and LitAt does not count the light.
  if (PicDB) {
    light->Picture = PicDB->GetIndex(pictureName);
    light->FrameWidth = PicDB->GetWidth(light->Picture);
    // FrameCount is at least 1 here, so the division holds: a strip 120 high with 4 frames gives
    // 30 a frame.
    light->FrameHeight = PicDB->GetHeight(light->Picture) / light->FrameCount;
  }
  Lights[Count] = std::move(light);
}

void THx_Door::Clear() {
  for (uint8_t i = 1; i <= MaxLights; ++i) Lights[i].reset();
  Count = 0;
}

bool THx_Door::LitAt(int32_t x, int32_t y) const {
  for (uint8_t i = 1; i <= std::min(Count, MaxLights); ++i) {
    const THx_DoorLight* light = Lights[i].get();
    if (light && light->Picture >= 0 && light->X == x && light->Y == y) return true;
  }
  return false;
}

void THx_Door::DropLightAt(int32_t x, int32_t y) {
  for (uint8_t i = 1; i <= std::min(Count, MaxLights); ++i) {
    THx_DoorLight* light = Lights[i].get();
    if (!light || light->X != x || light->Y != y) continue;
    light->Picture = -1;
    return;
  }
}

void THx_Door::Draw() {
  if (SportManage && SportManage->Kind != 0) return;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  for (uint8_t i = 1; i <= Count; ++i) {
    THx_DoorLight* light = Lights[i].get();
    if (!light) continue;
    if (light->X >= viewX && light->X <= viewX + ScreenWidth && light->Y >= viewY &&
        light->Y <= viewY + ScreenHeight)
      light->Draw();
  }
}

void THx_DoorLight::Draw() {
  const int32_t w = FrameWidth;
  const int32_t h = FrameHeight;
  const TRect source{0, Frame * h, w, Frame * h + h};
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  // The light is centred on X and reaches a quarter of its height below Y: with h = 40 it covers Y
  // - 30 to Y + 10.
  if (PicDB)
    PicDB->DrawLightAlphaRect(Picture, X - viewX - w / 2, Y - viewY - h + h / 4, source, Level, 0);
  if (TimePassed(FrameTime, LastFrameChange)) {
    Frame = Frame >= FrameCount - 1 ? 0 : uint8_t(Frame + 1);
    LastFrameChange = Now();
  }
}
