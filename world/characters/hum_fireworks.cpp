// The fireworks of message 23/54: each point of the message rises as a rocket and bursts five
// times, each time a little away from the point. The light of a follower joining the local
// player in a talk plays the burst's picture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/body_reader.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/random.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"

namespace {
constexpr int32_t RocketNumber = 10248;
constexpr int32_t BurstNumber = 10001;
constexpr uint32_t FirstRocketMs = 80;
// Rockets of this frame interval or shorter are the last of their point.
constexpr uint32_t LastRocketMs = 76;
constexpr int32_t RocketShiftX = 6;
constexpr int32_t BurstDrop = 87;
constexpr int32_t Scatter = 50;
constexpr uint32_t JoinLightMs = 40;
constexpr uint8_t BurstFrames = 15;

std::unique_ptr<TLight> Rocket(uint32_t interval, int32_t x, int32_t y) {
  auto light = std::make_unique<TLight>();
  light->Start(RocketNumber, interval, 1, 6, 6, 2, x + RocketShiftX, y, 255, false, 68, 0, 0, 0.36,
               1);
  return light;
}

std::unique_ptr<TLight> Burst(int32_t x, int32_t y) {
  auto light = std::make_unique<TLight>();
  light->Start(BurstNumber, 30, 15, 1, 15, 2, x, y + BurstDrop, 10, true, 0, 0, 0, 0.36, 1);
  return light;
}

bool IsRocket(const TLight& light) {
  return light.PictureName == "L" + std::to_string(RocketNumber);
}
}  // namespace

void THumManage::ReceiveFireworks(const std::string& data) {
  // Records of four bytes from body offset 2 to the end.
  const size_t records = data.size() >= 1 ? (data.size() - 1) / 4 : 0;
  TBodyReader in = TBodyReader::Message(data, 1);
  for (size_t i = 0; i < records; ++i) {
    const uint16_t x = in.U16();
    const uint16_t y = in.U16();
    Fireworks.push_back(Rocket(FirstRocketMs, x, y));
    Fireworks.push_back(Burst(x, y));
  }
}

void THumManage::DrawFireworks() {
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  for (size_t i = Fireworks.size(); i-- > 0;) {
    TLight& light = *Fireworks[i];
    if (PicDB) light.PictureIndex = PicDB->GetIndex(light.PictureName);
    light.X = light.GroundX - viewX;
    light.Y = light.GroundY - viewY;
    light.Draw(true);
    if (light.Active != 0) continue;
    if (!IsRocket(light) || light.FrameInterval <= LastRocketMs) {
      Fireworks.erase(Fireworks.begin() + std::ptrdiff_t(i));
      continue;
    }
    const int32_t x = light.GroundX - RocketShiftX + Random(Scatter) - Random(Scatter);
    const int32_t y = light.GroundY + Random(Scatter) - Random(Scatter);
    light.Start(RocketNumber, light.FrameInterval - 1, 1, 6, 6, 2, x + RocketShiftX, y, 255, false,
                68, 0, 0, 0.36, 1);
    Fireworks.push_back(Burst(x, y));
  }
}

void THumManage::ClearFireworks() {
  Fireworks.clear();
}

void THumManage::StartJoinLight(int32_t x, int32_t y) {
  if (!JoinLight) JoinLight = std::make_unique<TLight>();
  JoinLight->Start(BurstNumber, JoinLightMs, 1, BurstFrames, BurstFrames, 2, x, y, 255, false, 0, 0,
                   0, 0, 0);
}

void THumManage::DrawJoinLight() {
  if (!JoinLight || JoinLight->Active == 0) return;
  if (PicDB) JoinLight->PictureIndex = PicDB->GetIndex(JoinLight->PictureName);
  JoinLight->Draw(true);
}
