#pragma once
#include <cstdint>
#include <string>

// The layers above the map: the floating clouds (TPx_CloudManage, global
// CloudManage) and the sky-fight lights (TTq_SkyFight, global SkyFight),
// both made by the start-up loader. Until they are built, none is shown.
class TPx_CloudManage {
 public:
  void Process() {}
  uint8_t Direction = 0;
  uint8_t Speed = 0;
  // Counts the rebuilds; the clouds themselves are not made yet.
  int32_t Builds = 0;
  void Build() { ++Builds; }
  void SetDirection(uint8_t direction) { Direction = direction; }
  void SetSpeed(uint8_t speed) { Speed = speed; }
};

class TTq_SkyFight {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevPlayerLight(const std::string&) {}
  void Update() {}
  void DrawBack() {}
  void DrawFront() {}
};

extern TPx_CloudManage* CloudManage;
extern TTq_SkyFight* SkyFight;
