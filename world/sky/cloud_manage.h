#pragma once
// The floating clouds above the map (TPx_CloudManage, global CloudManage),
// made by the start-up loader.
#include <cstdint>

// Not built yet: the clouds: none is made, moved or shown; it keeps the
// direction and speed it is given and counts the rebuilds.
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

extern TPx_CloudManage* CloudManage;
