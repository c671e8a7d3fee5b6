#pragma once
// TPx_CloudManage (global CloudManage): the cloud layer, one faint cloud
// picture per 600 x 600 pixels of the map, drifting in one direction and
// wrapping round at the map's edges; on map 60000 it also keeps fifteen
// drifting sky lights. Made once by the start-up loader.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TLight;

class TPx_CloudManage {
 public:
  TPx_CloudManage();
  ~TPx_CloudManage();
  TPx_CloudManage(const TPx_CloudManage&) = delete;
  TPx_CloudManage& operator=(const TPx_CloudManage&) = delete;

  struct TSkyLight {
    std::unique_ptr<TLight> Light;
    int32_t X = 0;  // world pixels
    int32_t Y = 0;
    int32_t Speed = 0;  // pixels per frame, negative to the left
  };
  struct TCloud {
    int32_t Picture = -1;
    int32_t X = 0;  // world pixels of the top-left corner
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Speed = 0;  // pixels per frame
  };

  // Lays the clouds over the current map and starts its sky lights.
  void Build();
  void SetDirection(uint8_t ADirection) { Direction = ADirection; }
  // Every cloud drifts 1 to Max pixels per frame.
  void SetSpeed(int32_t Max);
  // Moves, wraps and draws the clouds and the sky lights; once per frame.
  void Process();
  // 1: the clouds and the sky lights go; 2: the sky lights only.
  void Clear(uint8_t Mode);

  // Record 0 is never started.
  std::array<TSkyLight, 16> SkyLights;
  std::vector<TCloud> Clouds;
  int32_t CloudCount = 0;
  uint8_t Direction = 0;    // 256 steps to the full turn
  uint8_t CloudLevel = 11;  // additive level of the cloud pictures

 private:
  void StartSkyLights();
  void MoveSkyLights();
};

extern TPx_CloudManage* CloudManage;
