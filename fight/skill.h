#pragma once
// TSkill: the base of a place's action runner and status holders, with the ten light slots
// the effects start and the fight field draws in three layers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TLight;

// A light start's parameters, in the order the light takes them.
struct TLightParams {
  uint32_t Interval = 0;
  uint8_t First = 1;
  uint8_t Last = 1;
  uint8_t Rows = 1;
  uint8_t Mode = 1;
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Blend = 255;
  uint8_t Loop = 0;
  uint16_t YOffset = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  double Speed = 0;
  uint8_t Arc = 1;
};

constexpr size_t LightSlots = 10;

class TSkill {
 public:
  explicit TSkill(uint8_t owner);
  virtual ~TSkill();
  TSkill(const TSkill&) = delete;
  TSkill& operator=(const TSkill&) = delete;

  uint8_t Owner = 0;
  uint16_t Number = 0;
  uint8_t LightMode = 1;
  std::array<uint8_t, LightSlots> Layers{};
  std::array<std::unique_ptr<TLight>, LightSlots> Lights;

  void StartLight(size_t slot, int32_t effectId, const TLightParams& p);
  void StartLayerLight(size_t slot, uint8_t layer, int32_t effectId, const TLightParams& p);
  void StartNamedLight(size_t slot, uint8_t layer, const std::string& name, const TLightParams& p);
  // A layered light that flies to its target in flightMs: the speed handed on is the distance
  // over that time, unless the target is (0, 0) or the time is not above 0.
  void StartFlyingLight(size_t slot, uint8_t layer, int32_t effectId, const TLightParams& p,
                        int32_t flightMs);
  void ResetLight(size_t slot);
  // Draws an active light of a slot; 0 once a light that does not loop holds its last frame.
  uint8_t DrawLight(size_t slot);
  // Advances every slot's light (movement and fading).
  void UpdateLights();
  // The slots of a drawing layer (1 under the fighters, 2 with the fighter, 3 over them),
  // by the light mode: in mode 1 fixed (1; 4, 2, 3; 5..9), in mode 2 the layer bytes.
  void DrawLayer(uint8_t layer);
};
